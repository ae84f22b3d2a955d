#include "ui/desktop/lock/ForcedLockOnIdleRow.h"

#include "core/i18n/Translate.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ToggleSwitch.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tessary {

ForcedLockOnIdleRow::ForcedLockOnIdleRow(GlobalSettingsController& settings,
                                         std::function<std::int64_t()> forcedSeconds, QWidget* parent)
    : QWidget(parent), settings_(settings), forcedSeconds_(std::move(forcedSeconds)) {
    setObjectName(QStringLiteral("forcedLockOnIdleRow"));
    setFixedSize(500, 100);
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("forcedLockBox"));
    box_->setAttribute(Qt::WA_StyledBackground);
    box_->setGeometry(rect());
    auto* row = new QHBoxLayout(box_);
    row->setContentsMargins(16, 4, 16, 4);
    auto* texts = new QVBoxLayout;
    title_ = kit::makeTextLabel(QString(), 14, 600, kit::TextTone::Strong, box_);
    title_->setObjectName(QStringLiteral("forcedLockTitle"));
    texts->addWidget(title_);
    texts->addWidget(kit::makeTextLabel(translate(QStringLiteral("lblAutoLockAppWhenInactive")), 12, 400,
                                        kit::TextTone::Muted, box_));
    row->addLayout(texts, 1);
    switch_ = new kit::ToggleSwitch(box_);
    switch_->setObjectName(QStringLiteral("forcedLockSwitch"));
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    auto* dim = new QGraphicsOpacityEffect(box_);
    dim->setOpacity(0.8);
    box_->setGraphicsEffect(dim);
    connect(switch_, &QAbstractButton::toggled, this, [this](bool on) { settings_.saveAutoLock(on); });

    // The whole box is covered: the policy decides, not the user.
    cover_ = new QWidget(this);
    cover_->setObjectName(QStringLiteral("policyCover"));
    cover_->setAttribute(Qt::WA_StyledBackground);
    cover_->setStyleSheet(QStringLiteral("#policyCover { background: rgba(0, 0, 0, 179); border-radius: 8px; }"));
    auto* coverColumn = new QVBoxLayout(cover_);
    coverColumn->setContentsMargins(8, 0, 8, 10);
    coverColumn->addStretch(1);
    auto* notice =
        new QLabel(translate(QStringLiteral("SomeSettingsCantBeChangedBecauseTheyAreManagedByAPolicy")), cover_);
    notice->setObjectName(QStringLiteral("policyNotice"));
    notice->setStyleSheet(QStringLiteral("color: white; font-weight: 700;"));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    coverColumn->addWidget(notice);
    cover_->setGeometry(rect());
    cover_->raise();

    kit::Theme::follow(box_, [this](const kit::Theme& theme) {
        const QString sheet = QStringLiteral("#forcedLockBox { background: %1; border-radius: 8px; }")
                                  .arg(theme.color(kit::Token::fill300).name());
        if (box_->styleSheet() != sheet)
            box_->setStyleSheet(sheet);
    });
    connect(&settings_, &GlobalSettingsController::changed, this, &ForcedLockOnIdleRow::refresh);
    refresh();
}

void ForcedLockOnIdleRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    box_->setGeometry(rect());
    cover_->setGeometry(rect());
}

void ForcedLockOnIdleRow::refresh() {
    const std::int64_t seconds = forcedSeconds_ ? forcedSeconds_() : 0;
    box_->setVisible(settings_.lockMethodOn());
    cover_->setVisible(settings_.lockMethodOn());
    title_->setText(translate(QStringLiteral("lblAutoLock")) + QStringLiteral(" (") + QString::number(seconds) +
                    QStringLiteral(" ") + translate(QStringLiteral("lblSeconds")) + QStringLiteral(")"));
    const QSignalBlocker quiet(switch_);
    switch_->setChecked(seconds > 0);
}

}  // namespace tessary
