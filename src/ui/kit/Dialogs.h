#pragma once

#include "ui/kit/FormFrame.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace tessary::kit {

class ModalLayer;

// The application's standard message dialog: product icon, message, Cancel / OK. Completes with true
// after OK, false after Cancel and also when it closes without a value (barrier, Escape).
struct MessageDialogOptions {
    QString title;    // text key, the message when there is no content
    QString content;  // text key
    QWidget* contentWidget = nullptr;
    QList<QWidget*> customActions;  // replace Cancel and OK
    bool dismissible = true;
    bool showCancel = true;
    QString cancelLabel = QStringLiteral("lblCancel");
    QString okLabel = QStringLiteral("lblOk");
    bool destructive = false;
    std::function<void()> onOk;
    int width = 350;
};
QFuture<bool> showMessageDialog(QWidget* window, MessageDialogOptions options);

// A desktop form: a card with a title bar, a body, an optional button bar and an optional bottom bar;
// 65 % of the window in each direction unless a size is given. Completes when it closes.
struct FormOptions {
    QWidget* backButton = nullptr;
    bool barrierDismissible = true;
    QMargins bodyPadding{15, 0, 15, 0};
    QWidget* bottomWidget = nullptr;
    std::optional<QList<QWidget*>> buttons;
    std::function<void()> closeFunction;
    std::function<void()> dismissedFunction;
    std::optional<double> height;
    std::optional<double> width;
    bool removePadding = false;
    bool showClose = false;
    bool showTopClose = true;
    QWidget* titleIcon = nullptr;
    QWidget* titleWidget = nullptr;
};
QFuture<QVariant> showForm(QWidget* window, const QString& titleKey, QWidget* content, FormOptions options = {});

// The size of a form of showForm in a window of the given size.
QSizeF formSize(const QSizeF& available, std::optional<double> width, std::optional<double> height);

// A dialog whose height follows its content between a minimum and 90 % of the window.
struct DynamicFormOptions {
    QWidget* backButton = nullptr;
    bool barrierDismissible = true;
    std::optional<QList<QWidget*>> buttons;
    std::function<void()> closeFunction;
    int minHeight = 150;
    bool removePadding = false;
    bool showClose = false;
    bool showTopClose = true;
    int width = 650;
};
QFuture<QVariant> showFormDynamic(QWidget* window, const QString& titleKey, QWidget* content,
                                  DynamicFormOptions options = {});

// Title, body and a Cancel / primary pair: true after the primary button, false after Cancel or the close
// button, no value after the barrier or Escape.
struct OkCancelOptions {
    bool autoPopOnPrimary = true;
    std::function<void()> cancelCallback;
    QString cancelLabel = QStringLiteral("lblCancel");
    AsyncAction primaryCallback;
    QString primaryLabel = QStringLiteral("lblOk");
    QList<QWidget*> secondaryActions;
    bool showTopClose = false;
};
QFuture<std::optional<bool>> showOkCancelForm(QWidget* window, const QString& titleKey, QWidget* content, int height,
                                              int width, OkCancelOptions options = {});

// A full-height panel flush with the left or right edge of the window.
struct DrawerOptions {
    bool rightEdge = false;
    bool isMenu = true;
    std::optional<int> staticSize;
    double widthMultiplier = 0.25;
};
QFuture<QVariant> showMenuDrawer(QWidget* window, QWidget* content, DrawerOptions options = {});
int drawerWidth(int windowWidth, const DrawerOptions& options);

// Overlay form dialogs: header, divider, content and the form buttons. Enter runs the primary action
// when the primary button is enabled, then closes the dialog unless told not to.
struct EditDynamicOptions {
    bool autoCloseOnPrimary = true;
    bool barrierDismissible = true;
    QString buttonLabel = QStringLiteral("OK");
    QString closeLabel = QStringLiteral("lblClose");
    AsyncAction dismiss;
    QWidget* footer = nullptr;
    QWidget* leadingActions = nullptr;
    QWidget* leadingIcon = nullptr;
    std::optional<int> maxHeight;
    AsyncAction primary;
    bool showCloseOnly = false;
    QString tag;
    bool useBodyButtons = true;
    int width = 650;
};
QFuture<QVariant> showEditDynamic(QWidget* window, const QString& titleKey, QWidget* content,
                                  EditDynamicOptions options = {});

// The overlay dialog of a fixed size with the form buttons ("lblOk"), or a bottom bar of the caller's.
struct OverlayOptions {
    QString buttonLabel = QStringLiteral("lblOk");
    AsyncAction dismiss;
    QWidget* bottomBar = nullptr;
    AsyncAction primary;
    bool useFormButtons = true;
};
QFuture<QVariant> showOverlay(QWidget* window, const QString& titleKey, QWidget* content, int height, int width,
                              OverlayOptions options = {});

// A 700-wide dialog without buttons whose content closes it with its result (DialogHost::close).
QFuture<QVariant> showWithResult(QWidget* window, const QString& titleKey, QWidget* content, int height,
                                 const QString& tag = {});

// The Enter rule of the overlay dialogs, on its own for tests: runs the primary action only when one is
// given and the primary button is enabled.
bool enterRunsPrimary(bool hasPrimary, bool primaryEnabled);

}  // namespace tessary::kit
