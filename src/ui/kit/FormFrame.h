#pragma once

#include <QFuture>
#include <QWidget>

#include <functional>

class QPushButton;

namespace tessary::kit {

// An asynchronous action of a dialog button; it finishes when the work is done.
using AsyncAction = std::function<QFuture<void>()>;

// Title row of an overlay form dialog: optional leading icon, the translated title, optional extra
// actions and a close button that closes the topmost dialog of the window.
class FormHeader : public QWidget {
    Q_OBJECT
public:
    FormHeader(const QString& titleKey, QWidget* parent = nullptr, QWidget* leadingIcon = nullptr,
               QWidget* leadingActions = nullptr);
};

// The divider between header, body and buttons: the theme's divider with 10 px above and below.
QWidget* makeFormDivider(QWidget* parent);
QWidget* makeDivider(QWidget* parent, bool vertical = false);

// The close and primary buttons of an overlay form dialog, in desktop order (close at the right edge).
// The primary button is enabled only with an action and while the enabled flag holds.
class FormButtons : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString buttonLabel = QStringLiteral("lblOk");
        QString closeLabel = QStringLiteral("lblClose");
        QString tag;
        AsyncAction primary;
        AsyncAction dismiss;  // when given, runs instead of closing
        bool autoCloseOnPrimary = true;
        bool showCloseOnly = false;
    };
    explicit FormButtons(Options options, QWidget* parent = nullptr);

    QPushButton* primaryButton() const { return primary_; }
    QPushButton* closeButton() const { return close_; }
    void setPrimaryEnabled(bool enabled);
    bool primaryEnabled() const;

    // What the primary button does: awaits the action, then closes the dialog when asked to. Does
    // nothing while the button is disabled.
    void runPrimary();

private:
    Options options_;
    QPushButton* close_ = nullptr;
    QPushButton* primary_ = nullptr;
    bool enabledFlag_ = true;
};

// One button of a multi-page sheet's bottom bar, as the sheet's flow publishes it.
struct FormButtonState {
    QString label;  // text key
    std::function<void()> onPressed;
    bool enabled = true;
};

// The button bar of multi-page sheets (secure send): Cancel, then one filled button per state, in desktop
// order; Cancel runs its action (the sheet closes and its flow starts again next time).
class FormBottomBar : public QWidget {
    Q_OBJECT
public:
    FormBottomBar(const QList<FormButtonState>& buttons, std::function<void()> onCancel, QWidget* parent = nullptr);
    void setButtons(const QList<FormButtonState>& buttons);

private:
    std::function<void()> onCancel_;
};

}  // namespace tessary::kit
