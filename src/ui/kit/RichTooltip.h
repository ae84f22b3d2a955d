#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QFrame;
class QPushButton;
class QAction;

namespace tessary::kit {

// A rich tooltip whose content is a column of controls, shown 500 ms after the pointer enters its target,
// beside it (on its left when less than 270 px remain on the right). The pointer may move into the bubble
// without closing it; the bubble hides 100 ms after the pointer left both, and scrolls beyond 200 x 200.
class RichTooltip : public QObject {
    Q_OBJECT
public:
    RichTooltip(QWidget* target, QWidget* content, int showDelayMs = 500);

    bool isVisible() const;
    QFrame* bubble() const { return bubble_; }
    // Where the bubble goes: right of the target unless fewer than 270 px remain to the window's edge.
    static bool placeOnLeft(int targetRight, int windowWidth) { return windowWidth - targetRight < 270; }

    void scheduleShow();
    void scheduleHide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNow();

    QPointer<QWidget> target_;
    QFrame* bubble_;
    QTimer show_;
    QTimer hide_;
    bool overBubble_ = false;
};

// A filled button split into a main action and a drop-down menu of further actions.
class SplitFilledButton : public QWidget {
    Q_OBJECT
public:
    SplitFilledButton(const QString& labelKey, const QList<QAction*>& menuActions, QWidget* parent = nullptr);
    QPushButton* mainButton() const { return main_; }
    QPushButton* menuButton() const { return menu_; }

Q_SIGNALS:
    void pressed();

private:
    QPushButton* main_;
    QPushButton* menu_;
};

// A compact chip naming one keyboard key ("CTRL", "SHIFT", "K"); rows of them show shortcuts.
QWidget* makeKeyChip(const QString& key, QWidget* parent);

}  // namespace tessary::kit
