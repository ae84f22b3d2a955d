#pragma once

#include "core/models/enums/ToolEnums.h"

#include <QFrame>
#include <QFuture>
#include <QVariant>

#include <functional>

class QStackedWidget;
class QToolButton;

namespace tessary::services {
class EmergencyKeyNotifier;
}

namespace tessary::ui {

class DialogTile;
class EmergencyKeyBottomBar;
class ValidateEmergencyKeyPage;

// The emergency-key dialog of a Kestrin Business space: a two-page sheet. The first page ("main") offers
// to test the kit, to generate a new one, or to confirm a valid kit exists; the second ("validateKit")
// tests a typed key. While a reset runs, the close button, Escape and the page switch do nothing.
class BusinessDialogEmergencyKey : public QFrame {
    Q_OBJECT
public:
    static constexpr bool isDesktop = true;

    explicit BusinessDialogEmergencyKey(services::EmergencyKeyNotifier& notifier, QWidget* parent = nullptr);

    // "main" or "validateKit".
    QString currentPageId() const;
    void showPageId(const QString& pageId);
    ValidateEmergencyKeyPage* validatePage() const { return validate_; }
    EmergencyKeyBottomBar* mainBottomBar() const { return mainBar_; }
    QToolButton* closeButton() const { return close_; }

    // Runs an action of the sheet; the dialog closes when it was accepted.
    QFuture<void> doAction(models::BusinessDialogEmergencyKeyActions action);
    // Closes unless a reset runs.
    void requestClose();

Q_SIGNALS:
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildTopBar(const QString& titleKey);
    QWidget* buildMainPage();

    services::EmergencyKeyNotifier& notifier_;
    QStackedWidget* pages_;
    QToolButton* close_;
    EmergencyKeyBottomBar* mainBar_ = nullptr;
    ValidateEmergencyKeyPage* validate_ = nullptr;
};

// Shows the dialog over the window as a modal sheet, 650 wide (at least 300) and at most 80 % of the
// window's height. When it closes, `afterClose` runs (the space hides its emergency-key message) and the
// emergency-key state returns to its first state. Completes when it closes.
QFuture<QVariant> showEmergencyKeyDialog(QWidget* window, services::EmergencyKeyNotifier& notifier,
                                         std::function<void()> afterClose = {});

}  // namespace tessary::ui
