#include "ui/desktop/lock/LockMethodControl.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPushButton>

namespace tessary {

using models::SettingLockingOptions;

LockMethodControl::LockMethodControl(GlobalSettingsController& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("lockMethodControl"));
    setFixedSize(500, 60);
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(4);
    const std::pair<SettingLockingOptions, const char*> table[] = {
        {SettingLockingOptions::None, "lblNone"},
        {SettingLockingOptions::UseMasterPassword, "lblUseMasterPassword"},
        {SettingLockingOptions::UseBiometricLock, "lblUseBiometricLock"},
    };
    for (const auto& [option, key] : table) {
        auto* button = new QPushButton(translate(QString::fromUtf8(key)), this);
        button->setObjectName(QStringLiteral("segment_") + QString::fromUtf8(key));
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, [this, choice = option] {
            settings_.chooseLockMethod(choice);
            refresh();  // the segment follows the controller, not the click
        });
        row->addWidget(button);
        segments_.append({option, button});
    }
    connect(&settings_, &GlobalSettingsController::changed, this, &LockMethodControl::refresh);
    kit::Theme::follow(this, [this](const kit::Theme& theme) {
        const QString sheet = QStringLiteral(
                                  "#lockMethodControl { background: %1; border-radius: 10px; }"
                                  "QPushButton { border: none; border-radius: 8px; font-size: 13px; "
                                  "font-weight: 500; color: %2; background: transparent; }"
                                  "QPushButton:checked { background: %3; color: white; }")
                                  .arg(theme.color(kit::Token::fill400).name(), theme.color(kit::Token::icon200).name(),
                                       theme.color(kit::Token::accentPrimary).name());
        // Setting a style sheet re-announces the style: only a changed one, or it never settles.
        if (styleSheet() != sheet)
            setStyleSheet(sheet);
    });
    refresh();
}

QPushButton* LockMethodControl::segment(SettingLockingOptions option) const {
    for (const auto& [value, button] : segments_) {
        if (value == option)
            return button;
    }
    return nullptr;
}

void LockMethodControl::refresh() {
    for (const auto& [option, button] : segments_) {
        button->setChecked(option == settings_.lockingOption);
        if (option == SettingLockingOptions::UseBiometricLock) {
            auto* effect = new QGraphicsOpacityEffect(button);
            effect->setOpacity(settings_.canUseBiometric ? 1.0 : 0.3);
            button->setGraphicsEffect(effect);
        }
    }
}

}  // namespace tessary
