#include "ui/desktop/lock/EnforcedLockSettingsBox.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/ToggleSwitch.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary {

using models::MasterPasswordAction;
using models::SettingLockingOptions;

QList<std::pair<QString, int>> autoLockDelayChoices() {
    return {{QStringLiteral("ApplicationLockTimerSetting_ThirtySeconds"), 30},
            {QStringLiteral("ApplicationLockTimerSetting_OneMinute"), 60},
            {QStringLiteral("ApplicationLockTimerSetting_TwoMinutes"), 120},
            {QStringLiteral("InactivityLogoutTime_ThreeMinutes"), 180},
            {QStringLiteral("InactivityLogoutTime_FourMinutes"), 240},
            {QStringLiteral("ApplicationLockTimerSetting_FiveMinutes"), 300}};
}

EnforcedLockSettingsBox::EnforcedLockSettingsBox(GlobalSettingsController& settings, Variant variant,
                                                 std::function<std::int64_t()> forcedIdleSeconds, QWidget* parent)
    : QWidget(parent), settings_(settings), variant_(variant), forcedIdleSeconds_(std::move(forcedIdleSeconds)) {
    setObjectName(QStringLiteral("enforcedLockSettingsBox"));
    auto* column = new QVBoxLayout(this);
    if (variant == Variant::Setup) {
        setFixedWidth(500);
        column->setContentsMargins(16, 4, 16, 4);
    } else {
        column->setContentsMargins(20, 10, 0, 10);
        auto* change = kit::makeButton(QStringLiteral("lblChangeMasterPassword"), kit::ButtonVariant::Outlined,
                                       kit::ButtonSize::Medium, this);
        change->setObjectName(QStringLiteral("changeMasterPassword"));
        connect(change, &QPushButton::clicked, this,
                [this] { settings_.showMasterPasswordDialog(MasterPasswordAction::Change); });
        changePassword_ = change;
        column->addWidget(change, 0, Qt::AlignLeft);
    }
    column->addWidget(
        switchRow(QStringLiteral("lblAutoLock"), QStringLiteral("lblAutoLockAppWhenInactive"), autoLock_));
    QList<kit::DropdownEntry> entries;
    for (const auto& [key, seconds] : autoLockDelayChoices())
        entries.append({QString::number(seconds), key});
    delay_ = new kit::Dropdown(entries, {}, this);
    delay_->setObjectName(QStringLiteral("autoLockDelay"));
    delay_->setFixedWidth(175);
    column->addWidget(delay_);
    column->addWidget(switchRow(QStringLiteral("lblBackgroundLock"), QStringLiteral("LockAppWhenMinimizedOrSentToTray"),
                                background_));

    connect(autoLock_, &QAbstractButton::toggled, this, [this](bool on) {
        if (!refreshing_)
            settings_.saveAutoLock(on);
    });
    connect(background_, &QAbstractButton::toggled, this, [this](bool on) {
        if (!refreshing_)
            settings_.saveBackgroundLock(on);
    });
    connect(delay_, &kit::Dropdown::changed, this, [this](const QVariant& value) {
        if (!refreshing_)
            settings_.setInactivityLockTime(value.toString());
    });
    connect(&settings_, &GlobalSettingsController::changed, this, &EnforcedLockSettingsBox::refresh);
    refresh();
}

QWidget* EnforcedLockSettingsBox::switchRow(const QString& titleKey, const QString& subtitleKey,
                                            kit::ToggleSwitch*& toggle) {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(kit::makeTextLabel(translate(titleKey), 15, 600, kit::TextTone::Strong, row));
    texts->addWidget(kit::makeTextLabel(translate(subtitleKey), 12, 400, kit::TextTone::Muted, row));
    layout->addLayout(texts, 1);
    toggle = new kit::ToggleSwitch(row);
    toggle->setObjectName(titleKey + QStringLiteral("Switch"));
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

double EnforcedLockSettingsBox::opacity() const {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void EnforcedLockSettingsBox::refresh() {
    refreshing_ = true;
    const bool method = settings_.lockMethodOn();
    const bool forced = forcedIdleSeconds_ && forcedIdleSeconds_() > 0;
    autoLock_->setChecked(settings_.useAutoLock);
    background_->setChecked(settings_.useBackgroundLock);
    delay_->setValue(QString::number(settings_.inactivityLockTimeInSeconds));
    if (variant_ == Variant::Setup) {
        // Without a lock method nothing here can take effect: dimmed and inert.
        autoLock_->setEnabled(method);
        delay_->setEnabled(method && settings_.useAutoLock);
        background_->setEnabled(method);
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(method ? 1.0 : 0.5);
        setGraphicsEffect(effect);
    } else {
        changePassword_->setVisible(settings_.lockingOption == SettingLockingOptions::UseMasterPassword);
        autoLock_->setEnabled(!forced);
        delay_->setVisible(settings_.useAutoLock);
        delay_->setEnabled(!forced);
        background_->setEnabled(true);
    }
    refreshing_ = false;
}

}  // namespace tessary
