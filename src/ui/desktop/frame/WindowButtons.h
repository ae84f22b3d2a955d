#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace tessary {

class MainWindowEvents;
class SharedPreferences;
namespace state {
class ApplicationNotifier;
}

// One button of the title bar's window controls, drawn by us: a white glyph on a background that shows
// hover and press (white veils for the window buttons, red for close).
class WindowButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { Minimize, Maximize, Restore, Close };
    WindowButton(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // The background for a state; transparent at rest.
    static QColor background(Kind kind, bool hovered, bool pressed);

    QSize sizeHint() const override { return {46, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Kind kind_;
    bool hovered_ = false;
};

// Minimise, maximise or restore, and close, 40 high at the right end of the title bar. The middle button
// follows the window's maximised flag, whoever changed it.
class WindowButtons : public QWidget {
    Q_OBJECT
public:
    WindowButtons(state::ApplicationNotifier& application, MainWindowEvents& events, SharedPreferences& preferences,
                  QWidget* parent = nullptr);

    WindowButton* minimizeButton() const { return minimize_; }
    WindowButton* maximizeButton() const { return maximize_; }
    WindowButton* closeButton() const { return close_; }

    void minimize();
    void toggleMaximized();
    void close();

private:
    void follow();

    state::ApplicationNotifier& application_;
    MainWindowEvents& events_;
    SharedPreferences& preferences_;
    WindowButton* minimize_;
    WindowButton* maximize_;
    WindowButton* close_;
};

}  // namespace tessary
