#include "ui/mobile/kit/MobileTiles.h"

#include "core/i18n/Translate.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/KitHooks.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileTitle.h"
#include "ui/kit/ToggleSwitch.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tessary::mobile {

using namespace tessary::kit;

MobileTextFieldTile::MobileTextFieldTile(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), debouncer_(500, options_.scheduler) {
    const Theme& theme = Theme::of(parent);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(options_.contentPadding);
    column->setSpacing(8);
    if (!options_.label.isNull()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(2, 0, 0, 0);
        auto* label = new QLabel(translate(options_.label), this);
        label->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;")
                                 .arg(theme.color(Pair::getPlatformSubtitleColor).name(QColor::HexArgb)));
        row->addWidget(label);
        if (options_.validator) {
            auto* marker = new QLabel(this);
            marker->setObjectName(QStringLiteral("requiredMarker"));
            marker->setPixmap(Icons::pixmap(qIcon(60671), 8, QColor::fromRgba(0xFFEB7800)));
            marker->setToolTip(translate(QStringLiteral("ThisValueIsRequired")));
            marker->setFixedWidth(18);
            marker->setAlignment(Qt::AlignCenter);
            row->addWidget(marker);
        }
        if (options_.showOptional) {
            auto* optional = new QLabel(QStringLiteral(" - ") + translate(QStringLiteral("Optional")), this);
            optional->setProperty("kitRole", QStringLiteral("optional"));
            row->addWidget(optional);
        }
        row->addStretch(1);
        column->addLayout(row);
    }
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("mobileField"));
    field_->setAccessibleName(translate(options_.label.isNull() ? options_.hint : options_.label));
    field_->setPlaceholderText(translate(options_.hint));
    field_->setReadOnly(options_.readOnly);
    field_->setMinimumHeight(44);
    if (options_.obscure)
        field_->setEchoMode(QLineEdit::Password);
    // The phone decoration: radius 5, the divider colour at rest and the fixed brand blue when focused.
    field_->setStyleSheet(
        QStringLiteral("QLineEdit { border-radius: 5px; border: 1px solid %1; background: %2; color: %3; }"
                       "QLineEdit:focus { border: 1px solid #FF0068C3; }")
            .arg(theme.color(Token::borderDivider).name(QColor::HexArgb),
                 theme.color(Token::fill200).name(QColor::HexArgb),
                 (options_.readOnly ? theme.color(Pair::getPlatformSubtitleColor)
                                    : theme.color(Pair::getPlatformTextThemeColor))
                     .name(QColor::HexArgb)));
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(field_, 1);
    if (options_.suffix)
        fieldRow->addWidget(options_.suffix);
    column->addLayout(fieldRow);
    connect(field_, &QLineEdit::textEdited, this, [this] {
        debouncer_.run([this] {
            KitHooks::userActive();
            Q_EMIT changed(field_->text());
        });
    });
}

QString MobileTextFieldTile::text() const {
    return field_->text();
}

void MobileTextFieldTile::setText(const QString& text) {
    field_->setText(text);
}

MobilePortTile::MobilePortTile(const QString& labelKey, const QString& defaultPort, QWidget* parent,
                               kit::Scheduler* scheduler)
    : QWidget(parent), default_(defaultPort) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    MobileTextFieldTile::Options options;
    options.label = labelKey;
    options.scheduler = scheduler;
    field_ = new MobileTextFieldTile(options, this);
    field_->field()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field_->field()));
    row->addWidget(field_, 1);
    QPushButton* reset = makeButton(QStringLiteral("lblDefault"), ButtonVariant::Outlined, ButtonSize::Medium, this);
    row->addWidget(reset, 0, Qt::AlignBottom);
    connect(reset, &QPushButton::clicked, this, &MobilePortTile::restoreDefault);
    connect(field_, &MobileTextFieldTile::changed, this, &MobilePortTile::changed);
}

void MobilePortTile::restoreDefault() {
    if (field_->text() != default_)
        field_->setText(default_);
    field_->field()->end(false);
}

MobileDropdown::MobileDropdown(const QString& labelKey, const QList<kit::DropdownValue>& items,
                               const std::optional<QString>& value, const QString& hint, bool enabled, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 0);
    if (!labelKey.isNull()) {
        auto* label = new QLabel(translate(labelKey), this);
        label->setStyleSheet(QStringLiteral("font-size: 12px;"));
        label->setProperty("kitRole", QStringLiteral("subtitle"));
        column->addWidget(label);
    }
    box_ = new QComboBox(this);
    box_->setObjectName(QStringLiteral("mobileDropdown"));
    box_->setAccessibleName(translate(labelKey));
    box_->setEnabled(enabled);
    box_->setPlaceholderText(hint);
    if (items.isEmpty()) {
        box_->addItem(translate(QStringLiteral("lblNoResultsFound")));
        box_->setItemData(0, false, Qt::UserRole - 1);  // the item cannot be chosen
        box_->setCurrentIndex(-1);
    }
    for (const kit::DropdownValue& item : items) {
        box_->addItem(translate(item.name), item.value);
        if (item.struckThrough) {
            QFont struck = box_->font();
            struck.setStrikeOut(true);
            box_->setItemData(box_->count() - 1, struck, Qt::FontRole);
        }
    }
    const auto shown = kit::shownDropdownValue(items, value, !hint.isEmpty());
    box_->setCurrentIndex(shown ? box_->findData(*shown) : -1);
    column->addWidget(box_);
    connect(box_, &QComboBox::activated, this, [this](int index) {
        const QVariant data = box_->itemData(index);
        if (data.isValid())
            Q_EMIT changed(data.toString());
    });
}

MobileSwitchTile::MobileSwitchTile(const QString& labelKey, bool value, const QString& subtitleKey, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 5, 10, 0);
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(translate(labelKey), this);
    title->setProperty("kitRole", QStringLiteral("message"));
    column->addWidget(title);
    if (!subtitleKey.isEmpty()) {
        auto* subtitle = new QLabel(translate(subtitleKey), this);
        subtitle->setWordWrap(true);
        subtitle->setProperty("kitRole", QStringLiteral("subtitle"));
        column->addWidget(subtitle);
    }
    row->addLayout(column, 1);
    switch_ = new ToggleSwitch(this);
    switch_->setChecked(value);
    switch_->setAccessibleName(translate(labelKey));
    row->addWidget(switch_);
    connect(switch_, &QAbstractButton::toggled, this, &MobileSwitchTile::toggled);
}

double SpinLogic::step(double value, double delta, double min, double max) {
    return std::clamp(value + delta, min, max);
}

MobileSpinBox::MobileSpinBox(const QString& labelKey, double value, double min, double max, QWidget* parent)
    : QWidget(parent), value_(std::clamp(value, min, max)), min_(min), max_(max) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 5);
    if (!labelKey.isEmpty())
        column->addWidget(new TileTitle(labelKey, false, nullptr, this));
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("spinBox"));
    box->setStyleSheet(QStringLiteral("#spinBox { border: 1px solid %1; border-radius: 8px; }")
                           .arg(Theme::of(parent).color(Token::borderDefault).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(box);
    auto* minus = new IconButton(materialIcon(0xE15B), QStringLiteral("minus"), box, 18);
    minus->setObjectName(QStringLiteral("minus"));
    auto* plus = new IconButton(materialIcon(0xE145), QStringLiteral("plus"), box, 18);
    plus->setObjectName(QStringLiteral("plus"));
    text_ = new QLabel(QString::number(value_), box);
    text_->setAlignment(Qt::AlignCenter);
    row->addWidget(minus);
    row->addWidget(text_, 1);
    row->addWidget(plus);
    column->addWidget(box);
    connect(minus, &QPushButton::clicked, this, [this] { stepBy(-1); });
    connect(plus, &QPushButton::clicked, this, [this] { stepBy(1); });
}

void MobileSpinBox::stepBy(double delta) {
    const double next = SpinLogic::step(value_, delta, min_, max_);
    if (next == value_)
        return;
    value_ = next;
    text_->setText(QString::number(value_));
    Q_EMIT valueChanged(value_);
}

MobileMenuItem::MobileMenuItem(const QString& titleKey, Options options, QWidget* parent)
    : QWidget(parent), title_(translate(titleKey)), options_(std::move(options)) {
    setAccessibleName(title_);
    setMinimumHeight(65);
    setCursor(options_.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (options_.loading) {
        auto* busy = new BusyIndicator(18, this);
        busy->move(width() - 40, 24);
    }
}

void MobileMenuItem::mouseReleaseEvent(QMouseEvent* event) {
    if (options_.enabled && !options_.loading && event->button() == Qt::LeftButton)
        Q_EMIT tapped();
}

void MobileMenuItem::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), options_.selected ? theme.color(Token::fillBrand400) : theme.color(Token::fillTile));
    if (options_.selected)
        p.fillRect(QRect(0, 0, 4, height()), QColor::fromRgba(0xFF0A7FE6));
    const QColor fg = options_.enabled ? theme.color(Token::text300) : theme.color(Token::textDisabled);
    int x = 16;
    if (!options_.icon.isNull()) {
        p.drawPixmap(x, (height() - 24) / 2, Icons::pixmap(options_.icon, 24, fg, devicePixelRatioF()));
        x += 40;
    }
    const int right = width() - (options_.showTrailing ? 44 : 16);
    p.setPen(fg);
    p.setFont(kitFont(TextRole::Label));
    if (options_.subtitle.isEmpty()) {
        p.drawText(QRect(x, 0, right - x, height()), Qt::AlignVCenter, title_);
    } else {
        p.drawText(QRect(x, 12, right - x, 20), Qt::AlignVCenter, title_);
        p.setPen(theme.color(Token::text200));
        p.setFont(kitFont(TextRole::BodySmall));
        p.drawText(QRect(x, 34, right - x, 18), Qt::AlignVCenter, options_.subtitle);
    }
    if (options_.showTrailing && !options_.loading)
        p.drawPixmap(width() - 36, (height() - 20) / 2, Icons::pixmap(qIcon(59680), 20, fg, devicePixelRatioF()));
}

MobileScaffold::MobileScaffold(const QString& title, QWidget* body, Leading leading, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("mobileScaffold"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("appBar"));
    bar->setFixedHeight(56);
    bar->setStyleSheet(QStringLiteral("#appBar { background: %1; border-bottom: 1px solid %2; }")
                           .arg(Theme::of(parent).color(Token::fillSurface).name(QColor::HexArgb),
                                Theme::of(parent).color(Token::borderSection).name(QColor::HexArgb)));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    if (leading == Leading::Drawer) {
        auto* menu = new IconButton(qIcon(59980), QStringLiteral("menu"), bar, 22);
        menu->setObjectName(QStringLiteral("drawerButton"));
        connect(menu, &QPushButton::clicked, this, &MobileScaffold::drawerToggled);
        row->addWidget(menu);
    } else if (leading == Leading::Back) {
        auto* back = new IconButton(qIcon(59688), translate(QStringLiteral("lblBack")), bar, 22);
        back->setObjectName(QStringLiteral("backButton"));
        connect(back, &QPushButton::clicked, this, &MobileScaffold::back);
        row->addWidget(back);
    }
    auto* heading = new QLabel(title, bar);
    heading->setFont(kitFont(18, 600));
    row->addWidget(heading, 1);
    column->addWidget(bar);
    column->addWidget(body, 1);
}

QFuture<QVariant> showBottomSheet(QWidget* window, const QString& titleKey, QWidget* content,
                                  BottomSheetOptions options) {
    QWidget* top = window->window();
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("bottomSheet"));
    card->setStyleSheet(QStringLiteral("#bottomSheet { background: %1; border-top-left-radius: 16px; "
                                       "border-top-right-radius: 16px; }")
                            .arg(Theme::of(top).color(Token::fillApp).name(QColor::HexArgb)));
    card->setFixedSize(top->width(), qMin(top->height() - 25, int(top->height() * options.heightRatio)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    IconButton* close = nullptr;
    IconButton* save = nullptr;
    if (!options.hideTitle) {
        auto* bar = new QWidget(card);
        bar->setFixedHeight(50);
        auto* row = new QHBoxLayout(bar);
        close = new IconButton(qIcon(59710), translate(QStringLiteral("lblClose")), bar, 20);
        close->setObjectName(QStringLiteral("sheetClose"));
        row->addWidget(close);
        auto* title = new QLabel(translate(titleKey), bar);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(kitFont(16, 600));
        row->addWidget(title, 1);
        if (options.save) {
            save = new IconButton(qIcon(60075), translate(QStringLiteral("lblSave")), bar, 20);
            save->setObjectName(QStringLiteral("sheetSave"));
            row->addWidget(save);
        } else {
            row->addSpacing(close->width());
        }
        column->addWidget(bar);
        column->addWidget(makeDivider(card));
        column->addSpacing(15);
    }
    auto* scroll = new QScrollArea(card);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    ModalLayer* layer = DialogHost::of(top).show(card, {}, options.dismissible, ModalLayer::Placement::Bottom);
    if (close)
        QObject::connect(close, &QPushButton::clicked, layer, [layer] { layer->finish(QVariant()); });
    if (save) {
        QObject::connect(save, &QPushButton::clicked, layer, [layer, fn = options.save, pop = options.popAfterSave] {
            fn();
            if (pop)
                layer->finish(QVariant());
        });
    }
    return layer->future();
}

}  // namespace tessary::mobile
