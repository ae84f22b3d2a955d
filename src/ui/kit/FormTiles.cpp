#include "ui/kit/FormTiles.h"

#include "core/i18n/Translate.h"
#include "ui/kit/NumberFieldTile.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ToggleSwitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessary::kit {

SwitchTile::SwitchTile(const QString& labelKey, bool value, QWidget* parent, const QString& subLabel,
                       bool switchBeforeText)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* label = new QLabel(translate(labelKey), this);
    label->setWordWrap(true);
    label->setProperty("kitRole", QStringLiteral("message"));
    column->addWidget(label);
    if (!subLabel.isEmpty()) {
        auto* sub = new QLabel(translate(subLabel), this);
        sub->setWordWrap(true);
        sub->setProperty("kitRole", QStringLiteral("subtitle"));
        column->addWidget(sub);
    }
    switch_ = new ToggleSwitch(this);
    switch_->setChecked(value);
    switch_->setObjectName(QStringLiteral("switch"));
    switch_->setAccessibleName(translate(labelKey));
    if (switchBeforeText) {
        row->addWidget(switch_);
        row->addLayout(column, 1);
    } else {
        row->addLayout(column, 1);
        row->addWidget(switch_);
    }
    connect(switch_, &QAbstractButton::toggled, this, &SwitchTile::toggled);
}

void SwitchTile::setValue(bool value) {
    const QSignalBlocker block(switch_);
    switch_->setChecked(value);
}

CheckboxField::CheckboxField(const QString& labelKey, bool value, Options options, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(options.padding);
    row->setSpacing(8);
    box_ = new QCheckBox(this);
    box_->setChecked(value);
    box_->setEnabled(options.isActive);
    box_->setObjectName(QStringLiteral("checkbox"));
    box_->setAccessibleName(translate(labelKey));
    row->addWidget(box_, 0, Qt::AlignTop);
    if (options.prefix)
        row->addWidget(options.prefix);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* label = new QLabel(translate(labelKey), this);
    label->setWordWrap(true);
    label->setProperty("kitRole", options.isActive ? QStringLiteral("message") : QStringLiteral("faint"));
    column->addWidget(label);
    if (!options.subtitle.isEmpty()) {
        auto* sub = new QLabel(translate(options.subtitle), this);
        sub->setProperty("kitRole", QStringLiteral("faint"));
        column->addWidget(sub);
    }
    row->addLayout(column, 1);
    if (options.suffix)
        row->addWidget(options.suffix);
    connect(box_, &QCheckBox::toggled, this, &CheckboxField::toggled);
}

void CheckboxField::setValue(bool value) {
    const QSignalBlocker block(box_);
    box_->setChecked(value);
}

FormExpansionTile::FormExpansionTile(const QString& titleKey, const QList<QWidget*>& children, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(QStringLiteral("expansionHeader"));
    toggle->setAccessibleName(translate(titleKey));
    toggle->setText(translate(titleKey));
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setProperty("kitRole", QStringLiteral("sectionToggle"));
    const auto setArrow = [toggle](bool open) {
        toggle->setIcon(
            Icons::icon(materialIcon(open ? 0xE5CF : 0xE5CC), 18, Theme::of(toggle).color(Pair::getPrimaryColor)));
    };
    Theme::follow(toggle, [toggle, setArrow](const Theme&) { setArrow(toggle->isChecked()); });
    header_ = toggle;
    column->addWidget(toggle);
    content_ = new QWidget(this);
    auto* inner = new QVBoxLayout(content_);
    inner->setContentsMargins(0, 0, 0, 0);
    for (QWidget* child : children)
        inner->addWidget(child);
    column->addWidget(content_);
    connect(toggle, &QToolButton::toggled, this, [this, setArrow](bool open) {
        content_->setVisible(open);
        setArrow(open);
    });
}

bool FormExpansionTile::isExpanded() const {
    return !content_->isHidden();
}

void FormExpansionTile::setExpanded(bool expanded) {
    static_cast<QToolButton*>(header_)->setChecked(expanded);
}

EntryFormMenuTile::EntryFormMenuTile(Icon icon, const QString& labelKey, bool selected, QWidget* parent)
    : TapTile(translate(labelKey), parent), icon_(icon), label_(translate(labelKey)), selected_(selected) {
    setMinimumHeight(36);
}

void EntryFormMenuTile::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (selected_ || isHovered()) {
        p.setPen(Qt::NoPen);
        p.setBrush(selected_ ? theme.color(Token::fillBrand300) : theme.color(Token::overlayHover));
        p.drawRoundedRect(rect(), 4, 4);
    }
    drawFocusRing(p, this, rect(), 4);
    const QColor fg = selected_ ? theme.color(Token::text400) : theme.color(Token::icon300);
    p.drawPixmap(16, (height() - 18) / 2, Icons::pixmap(icon_, 18, fg, devicePixelRatioF()));
    p.setPen(fg);
    p.setFont(kitFont(12, selected_ ? 600 : 400));
    p.drawText(rect().adjusted(44, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(label_, Qt::ElideRight, width() - 52));
}

PasswordGeneratorParameter::PasswordGeneratorParameter(const QString& label, bool checked, bool enabled,
                                                       QWidget* parent, Scheduler* scheduler)
    : QWidget(parent), enabled_(enabled), debouncer_(450, scheduler) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget(this);
    left->setFixedWidth(120);
    auto* leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    box_ = new QCheckBox(label, left);
    box_->setChecked(checked);
    box_->setEnabled(enabled);
    box_->setObjectName(QStringLiteral("classCheckbox"));
    box_->setAccessibleName(label);
    leftRow->addWidget(box_);
    row->addWidget(left);
    row->addStretch(1);
    auto* atLeast = new QLabel(translate(QStringLiteral("lblAtLeast")) + QLatin1Char(':'), this);
    atLeast->setProperty("kitRole", QStringLiteral("subtitle"));
    row->addWidget(atLeast);
    TextFieldTile::Options options;
    options.contentPadding = QMargins();
    options.label = QString();
    options.scheduler = scheduler;
    count_ = new NumberFieldTile(options, {0, 99}, {}, this);
    count_->setFixedWidth(80);
    count_->setText(QStringLiteral("0"));
    row->addWidget(count_);
    updateEditable();

    connect(count_, &NumberFieldTile::valueChanged, this, [this](const QString& text) {
        debouncer_.run([this, text] {
            bool ok = false;
            const int value = text.toInt(&ok);
            Q_EMIT countChanged(ok ? value : 0);
        });
    });
    connect(box_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) {
            count_->setText(QStringLiteral("0"));
            Q_EMIT countChanged(0);
        }
        updateEditable();
        Q_EMIT checkedChanged(on);
    });
}

void PasswordGeneratorParameter::updateEditable() {
    count_->setReadOnly(!(box_->isChecked() && enabled_));
}

}  // namespace tessary::kit
