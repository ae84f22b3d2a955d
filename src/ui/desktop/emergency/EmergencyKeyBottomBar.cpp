#include "ui/desktop/emergency/EmergencyKeyBottomBar.h"

#include "core/services/business/EmergencyKeyNotifier.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

namespace tessary::ui {

using models::BusinessDialogEmergencyKeyActions;

EmergencyKeyBottomBar::EmergencyKeyBottomBar(BusinessDialogEmergencyKeyActions action,
                                             services::EmergencyKeyNotifier& notifier, QWidget* parent)
    : QWidget(parent), action_(action), notifier_(notifier) {
    setObjectName(QStringLiteral("emergencyKeyBottomBar"));
    setFixedHeight(60);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(25, 10, 25, 10);
    row_->setSpacing(8);
    connect(&notifier_, &services::EmergencyKeyNotifier::changed, this, &EmergencyKeyBottomBar::rebuild);
    rebuild();
}

QPushButton* EmergencyKeyBottomBar::addButton(const QString& key, bool filled, std::function<QFuture<bool>()> run) {
    QPushButton* button = kit::makeButton(key, filled ? kit::ButtonVariant::Filled : kit::ButtonVariant::Outlined,
                                          kit::ButtonSize::Medium, this);
    connect(button, &QPushButton::clicked, this, [this, run] {
        run().then(this, [this](bool accepted) {
            if (accepted)
                Q_EMIT closeRequested();
        });
    });
    buttons_.append(button);
    return button;
}

void EmergencyKeyBottomBar::rebuild() {
    // Deletion waits for the event loop; hidden at once, an old button never shows beside its successor.
    for (QPushButton* button : std::as_const(buttons_)) {
        button->hide();
        button->deleteLater();
    }
    buttons_.clear();
    while (QLayoutItem* item = row_->takeAt(0))
        delete item;

    services::EmergencyKeyNotifier* notifier = &notifier_;
    auto remindLater = [notifier] { return notifier->resetEmergencyKeyNotifications(true); };
    if (action_ == BusinessDialogEmergencyKeyActions::main) {
        row_->addStretch(1);
        row_->addWidget(addButton(QStringLiteral("UpdateAction_RemindMeLater"), false, remindLater));
        return;
    }
    const auto valid = notifier_.state().isKeyValid;
    if (valid == false)
        row_->addWidget(addButton(QStringLiteral("UpdateAction_RemindMeLater"), false, remindLater));
    row_->addStretch(1);
    if (valid == true)
        row_->addWidget(addButton(QStringLiteral("lblDone"), true,
                                  [notifier] { return notifier->resetEmergencyKeyNotifications(false); }));
    else
        row_->addWidget(
            addButton(QStringLiteral("lblGenerateNewKit"), true, [notifier] { return notifier->resetEmergencyKey(); }));
}

QStringList EmergencyKeyBottomBar::buttonKeys() const {
    QList<std::pair<int, QString>> shown;
    for (QPushButton* button : buttons_)
        shown.append({row_->indexOf(button), button->objectName()});
    std::sort(shown.begin(), shown.end());
    QStringList keys;
    for (const auto& [index, name] : shown)
        keys.append(name.startsWith(QStringLiteral("button_")) ? name.mid(7) : name);
    return keys;
}

void EmergencyKeyBottomBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(kit::Theme::of(this).color(kit::Token::borderDivider), 1));
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
}

}  // namespace tessary::ui
