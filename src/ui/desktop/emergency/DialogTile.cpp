#include "ui/desktop/emergency/DialogTile.h"

#include "core/i18n/Translate.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tessary::ui {
namespace {

constexpr int kIconSize = 30;
const kit::Icon kArrow = kit::materialIcon(0xe5c8);  // arrow_forward

}  // namespace

DialogTile::DialogTile(const QString& titleKey, const QString& subtitleKey, kit::Icon icon,
                       std::function<QFuture<void>()> onTap, bool showLoading, QWidget* parent)
    : QWidget(parent), icon_(icon), onTap_(std::move(onTap)), showLoading_(showLoading) {
    setObjectName(QStringLiteral("tile_") + titleKey);
    setAccessibleName(translate(titleKey));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(16);
    iconLabel_ = new QLabel(this);
    iconLabel_->setFixedSize(kIconSize, kIconSize);
    spinner_ = new kit::BusyIndicator(kIconSize, this);
    spinner_->setObjectName(QStringLiteral("tileSpinner"));
    spinner_->hide();
    row->addWidget(iconLabel_, 0, Qt::AlignVCenter);
    row->addWidget(spinner_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(translate(titleKey), this);
    title_->setObjectName(QStringLiteral("tileTitle"));
    title_->setFont(kit::kitFont(16, 600));
    title_->setWordWrap(true);
    texts->addWidget(title_);
    if (!subtitleKey.isEmpty()) {
        subtitle_ = new QLabel(translate(subtitleKey), this);
        subtitle_->setObjectName(QStringLiteral("tileSubtitle"));
        subtitle_->setFont(kit::kitFont(14));
        subtitle_->setWordWrap(true);
        // At most two lines.
        subtitle_->setMaximumHeight(QFontMetrics(subtitle_->font()).lineSpacing() * 2 + 2);
        texts->addWidget(subtitle_);
    }
    row->addLayout(texts, 1);
    row->setAlignment(texts, Qt::AlignVCenter);
    arrow_ = new QLabel(this);
    arrow_->setFixedSize(20, 20);
    row->addWidget(arrow_, 0, Qt::AlignVCenter);
    refresh();
}

void DialogTile::refresh() {
    const kit::Theme& theme = kit::Theme::of(this);
    const QColor accent = theme.color(kit::Token::textBrand);
    const QColor lightBlue = theme.color(kit::Token::accentInformation300);
    iconLabel_->setPixmap(
        kit::Icons::pixmap(icon_, kIconSize, hovered_ && !loading_ ? accent : lightBlue, devicePixelRatioF()));
    arrow_->setPixmap(kit::Icons::pixmap(kArrow, 20, accent, devicePixelRatioF()));
    iconLabel_->setVisible(!loading_);
    spinner_->setVisible(loading_);
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, accent);
    title_->setPalette(titlePalette);
    if (subtitle_) {
        QPalette subtitlePalette = subtitle_->palette();
        subtitlePalette.setColor(QPalette::WindowText, theme.color(kit::Token::text200));
        subtitle_->setPalette(subtitlePalette);
    }
    update();
}

void DialogTile::setLoading(bool loading) {
    if (!showLoading_ || loading_ == loading)
        return;
    loading_ = loading;
    refresh();
}

void DialogTile::tap() {
    if (running_ || !onTap_)
        return;
    running_ = true;
    setLoading(true);
    onTap_().then(this, [this] {
        running_ = false;
        setLoading(false);
    });
}

void DialogTile::paintEvent(QPaintEvent*) {
    const kit::Theme& theme = kit::Theme::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    if (hovered_ && !loading_)
        painter.fillPath(box, theme.color(kit::Pair::getDesktopHoverTileColor));
    QColor border = theme.color(kit::Token::accentInformation200);
    if (hasFocus())
        border = theme.color(kit::Token::borderFocus);
    painter.setPen(QPen(border, 1));
    painter.drawPath(box);
}

void DialogTile::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    refresh();
    QWidget::enterEvent(event);
}

void DialogTile::leaveEvent(QEvent* event) {
    hovered_ = false;
    refresh();
    QWidget::leaveEvent(event);
}

void DialogTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
    QWidget::mouseReleaseEvent(event);
}

void DialogTile::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DialogTile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        refresh();
    QWidget::changeEvent(event);
}

}  // namespace tessary::ui
