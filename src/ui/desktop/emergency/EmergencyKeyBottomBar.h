#pragma once

#include "core/models/enums/ToolEnums.h"

#include <QFuture>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;

namespace tessary::services {
class EmergencyKeyNotifier;
}

namespace tessary::ui {

// The bottom bar of the emergency-key dialog's pages. On the first page: "remind me later" at the right.
// On the key test page: "done" after a successful test, else "generate a new kit", with "remind me later"
// at the left after a failed test. Each button closes the dialog when the instance accepted its action.
class EmergencyKeyBottomBar : public QWidget {
    Q_OBJECT
public:
    EmergencyKeyBottomBar(models::BusinessDialogEmergencyKeyActions action, services::EmergencyKeyNotifier& notifier,
                          QWidget* parent = nullptr);

    // The text keys of the buttons shown, left to right.
    QStringList buttonKeys() const;

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    QPushButton* addButton(const QString& key, bool filled, std::function<QFuture<bool>()> run);

    models::BusinessDialogEmergencyKeyActions action_;
    services::EmergencyKeyNotifier& notifier_;
    QHBoxLayout* row_;
    QList<QPushButton*> buttons_;
};

}  // namespace tessary::ui
