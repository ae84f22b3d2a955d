#include "ui/kit/Feedback.h"

#include "core/i18n/Translate.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tessary::kit {

EmptyData::EmptyData(const QString& message, QWidget* parent, int iconSize, int fontSize, double scale)
    : QWidget(parent) {
    setObjectName(QStringLiteral("emptyData"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(this);
    Theme::follow(icon, [icon, size = int(iconSize * scale)](const Theme& theme) {
        const QColor faint = QColor::fromRgba(ColorMath::withOpacity(theme.color(Token::text300).rgba(), 0.1));
        icon->setPixmap(Icons::pixmap(qIcon(60791), size, faint, icon->devicePixelRatioF()));
    });
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("emptyMessage"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setFont(kitFont(int(fontSize * scale), 600));
    text->setProperty("kitRole", QStringLiteral("platformSubtitle"));
    column->addWidget(text);
}

BannerMessage::BannerMessage(const QString& messageKey, Options options, QWidget* parent)
    : QFrame(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("banner"));
    setMaximumWidth(640);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    icon_ = new QLabel(this);
    QLabel* icon = icon_;
    Theme::follow(icon, [this](const Theme&) { paintIcon(); });
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* text = new QLabel(translate(messageKey), this);
    text->setWordWrap(true);
    text->setProperty("kitRole", QStringLiteral("message"));
    row->addWidget(text, 1);
    if (options_.trailing)
        row->addWidget(options_.trailing);
}

void BannerMessage::setColors(std::optional<QColor> accent, std::optional<QColor> background) {
    options_.accent = accent;
    options_.background = background;
    paintIcon();
    update();
}

void BannerMessage::paintIcon() {
    const QColor accent = options_.accent.value_or(Theme::of(this).color(Token::borderActive));
    icon_->setPixmap(Icons::pixmap(options_.icon, 20, accent, devicePixelRatioF()));
}

void BannerMessage::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    const QColor accent = options_.accent.value_or(theme.color(Token::borderActive));
    const QColor background = options_.background.value_or(theme.color(Token::fillBrand200));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // A hard-edged fill: the accent up to the stop (at least 4 px), the background from there on.
    const double stripe = qMax(4.0, width() * options_.gradientStop);
    p.fillPath(shape, background);
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, stripe, height()), accent);
    p.setClipping(false);
    p.setPen(QPen(accent, 1));
    p.drawPath(shape);
}

LoadingWidget::LoadingWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("loadingWidget"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(new BusyIndicator(28, this), 0, Qt::AlignHCenter);
    column->addSpacing(15);
    auto* text = new QLabel(translate(QStringLiteral("lblPleaseWait")), this);
    text->setFont(kitFont(16));
    column->addWidget(text, 0, Qt::AlignHCenter);
}

ListTileShimmer::ListTileShimmer(bool showAvatar, int avatarSize, QWidget* parent)
    : QWidget(parent), showAvatar_(showAvatar), avatarSize_(avatarSize), sweep_(new QVariantAnimation(this)) {
    setMinimumHeight(qMax(avatarSize + 10, 54));
    sweep_->setStartValue(0.0);
    sweep_->setEndValue(1.0);
    sweep_->setDuration(1400);
    sweep_->setLoopCount(-1);
    connect(sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        phase_ = v.toDouble();
        update();
    });
    sweep_->start();
}

void ListTileShimmer::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shimmer(width() * (phase_ - 0.5), 0, width() * (phase_ + 0.5), 0);
    shimmer.setColorAt(0, theme.color(Token::fillBrand300));
    shimmer.setColorAt(0.5, theme.color(Token::fillBrand500));
    shimmer.setColorAt(1, theme.color(Token::fillBrand300));
    p.setPen(Qt::NoPen);
    p.setBrush(shimmer);
    int x = 15;
    if (showAvatar_) {
        p.drawRoundedRect(QRectF(x, (height() - avatarSize_) / 2.0, avatarSize_, avatarSize_), avatarSize_ / 2.0,
                          avatarSize_ / 2.0);
        x += avatarSize_ + 12;
    }
    const int right = width() - 15 - 30 - 12;
    const int top = (height() - 36) / 2;
    p.drawRoundedRect(QRectF(x, top, right - x, 8), 2, 2);
    p.drawRoundedRect(QRectF(x, top + 14, right - x, 8), 2, 2);
    p.drawRoundedRect(QRectF(x, top + 28, (right - x) / 2.7, 8), 2, 2);
    p.drawRoundedRect(QRectF(width() - 15 - 30, (height() - 15) / 2.0, 30, 15), 7.5, 7.5);
}

ProductLoadingWidget::ProductLoadingWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("productLoading"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* box = new QWidget(this);
    box->setFixedSize(70, 70);
    auto* ring = new BusyIndicator(70, box);
    ring->move(0, 0);
    auto* icon = new QLabel(box);
    icon->setPixmap(AssetManager::svg(QStringLiteral("tessary_icon_shadow.png"), 50, 50));
    icon->setGeometry(10, 10, 50, 50);
    column->addWidget(box);
}

namespace {
// The tile's fixed light blue (border, idle icon and busy ring) is the same in both themes.
constexpr QRgb tileBlue = 0xFF88C8FF;
constexpr int tileIcon = 30;
constexpr int tileArrow = 24;
}  // namespace

DialogTile::DialogTile(Icon icon, const QString& titleKey, const QString& subtitleKey, bool showLoading,
                       std::function<QFuture<void>()> onTap, QWidget* parent)
    : TapTile(translate(titleKey), parent), showLoading_(showLoading), onTap_(std::move(onTap)), glyph_(icon) {
    setObjectName(QStringLiteral("tile_") + titleKey);
    // Icon and arrow are painted at paint time in the margins; the texts are labels the sheet colours.
    auto* texts = new QVBoxLayout(this);
    texts->setContentsMargins(20 + tileIcon + 16, 10, 10 + tileArrow + 16, 10);
    texts->setSpacing(2);
    auto* title = new QLabel(translate(titleKey), this);
    title->setObjectName(QStringLiteral("tileTitle"));
    title->setProperty("kitRole", QStringLiteral("dialogTileTitle"));
    title->setWordWrap(true);
    texts->addWidget(title);
    if (!subtitleKey.isEmpty()) {
        auto* subtitle = new QLabel(translate(subtitleKey), this);
        subtitle->setObjectName(QStringLiteral("tileSubtitle"));
        subtitle->setProperty("kitRole", QStringLiteral("dialogTileSubtitle"));
        subtitle->setWordWrap(true);
        // At most two lines.
        subtitle->setMaximumHeight(subtitle->fontMetrics().lineSpacing() * 2 + 2);
        texts->addWidget(subtitle);
    }
    setMinimumHeight(tileIcon + 20);
    spinner_ = new BusyIndicator(tileIcon, this, QColor::fromRgba(tileBlue));
    spinner_->setObjectName(QStringLiteral("tileSpinner"));
    spinner_->hide();
}

void DialogTile::setBusy(bool busy) {
    running_ = busy;
    if (!showLoading_)
        return;
    busy_ = busy;
    spinner_->move(20, (height() - tileIcon) / 2);
    spinner_->setVisible(busy);
    update();
}

void DialogTile::activate() {
    if (running_ || !onTap_)
        return;
    setBusy(true);
    QPointer<DialogTile> self(this);
    onTap_().then(this, [self] {
        if (self)
            self->setBusy(false);
    });
}

void DialogTile::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    if (isHovered() && !busy_)
        p.fillPath(box, theme.color(Pair::getDesktopNewTileColor));
    p.setPen(QPen(QColor::fromRgba(ColorMath::withOpacity(tileBlue, 0.6)), 0.5));
    p.drawPath(box);
    const QColor accent = theme.color(Pair::getMessageSectionAccentColor);
    if (!busy_) {
        const QColor iconColor = isHovered() ? accent : QColor::fromRgba(tileBlue);
        p.drawPixmap(QPointF(20, (height() - tileIcon) / 2.0),
                     Icons::pixmap(glyph_, tileIcon, iconColor, devicePixelRatioF()));
    }
    p.drawPixmap(QPointF(width() - 10 - tileArrow, (height() - tileArrow) / 2.0),
                 Icons::pixmap(materialIcon(58824), tileArrow, accent, devicePixelRatioF()));
    drawFocusRing(p, this, rect(), 10);
}

QString offlineBannerKey(bool forcedOffline, bool spaceUnreachable) {
    if (forcedOffline && !spaceUnreachable)
        return QStringLiteral("lblOfflineModeEnabled");
    if (spaceUnreachable && !forcedOffline)
        return QStringLiteral("CurrentDataSourceIsUnreachable");
    return QStringLiteral("NoInternetDetected");
}

OfflineBanner::OfflineBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("offlineBanner"));
    setProperty("kitRole", QStringLiteral("offlineBanner"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(5);
    row->addStretch(1);
    auto* icon = new QLabel(this);
    Theme::follow(icon, [icon](const Theme& theme) {
        icon->setPixmap(
            Icons::pixmap(communityIcon(983396), 13, theme.color(Token::text300), icon->devicePixelRatioF()));
    });
    row->addWidget(icon);
    text_ = new QLabel(this);
    text_->setFont(kitFont(11));
    row->addWidget(text_);
    row->addStretch(1);
    hide();
}

void OfflineBanner::setState(bool offline, bool forcedOffline, bool spaceUnreachable) {
    key_ = offlineBannerKey(forcedOffline, spaceUnreachable);
    text_->setText(translate(key_));
    setVisible(offline);
}

QString loadingLogoFile(LoadingProduct product, bool personal, bool free, bool dark) {
    const QString shade = dark ? QStringLiteral("dark") : QStringLiteral("light");
    switch (product) {
        case LoadingProduct::Tessary:
        case LoadingProduct::Tools:
            return QStringLiteral("svg/logo_tessary_2025_") + shade + QStringLiteral(".svg");
        case LoadingProduct::KestrinBusiness:
            if (personal)
                return QStringLiteral("svg/logo_personal_2025_") + shade + QStringLiteral(".svg");
            if (free)
                return QStringLiteral("svg/logo_business_free_2025_") + shade + QStringLiteral(".svg");
            return QStringLiteral("svg/logo_business_2025_") + shade + QStringLiteral(".svg");
        case LoadingProduct::Draevo:
            break;
    }
    return QStringLiteral("svg/logo_server_2025_") + shade + QStringLiteral(".svg");
}

DesktopLoadingView::DesktopLoadingView(LoadingProduct product, bool personal, bool free, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("desktopLoadingView"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* logo = new QLabel(this);
    // The logo has a light and a dark file; a theme switch swaps them.
    Theme::follow(logo, [this, logo, product, personal, free](const Theme& theme) {
        logo_ = loadingLogoFile(product, personal, free, theme.isDark());
        logo->setPixmap(AssetManager::svg(logo_, 0, 320));
    });
    logo->setAlignment(Qt::AlignCenter);
    column->addWidget(logo);
    auto* text = new QLabel(translate(QStringLiteral("Loading")), this);
    text->setAlignment(Qt::AlignCenter);
    column->addSpacing(10);
    column->addWidget(text);
    column->addSpacing(10);
    column->addWidget(new BusyIndicator(24, this), 0, Qt::AlignHCenter);
    column->addSpacing(80);
}

}  // namespace tessary::kit
