#include "ui/kit/ListTile.h"

#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tessary::kit {

ListTile::ListTile(const QString& title, Options options, QWidget* parent)
    : TapTile(title, parent), title_(title), options_(std::move(options)) {
    setTapEnabled(options_.enabled);
    setMinimumHeight(sizeHint().height());
}

QSize ListTile::sizeHint() const {
    int height = options_.dense ? 40 : 48;
    if (!options_.subtitle.isEmpty())
        height += 14;
    if (options_.large)
        height = qMax(height, 65);
    return {300, height};
}

void ListTile::setSelected(bool selected) {
    options_.selected = selected;
    update();
}

void ListTile::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill;
    if (options_.selected)
        fill = theme.color(Token::fillBrand300);
    else if (options_.large)
        fill = theme.color(Token::fillTile);
    if (isHovered() && !options_.selected)
        fill = theme.color(Token::overlayHover);
    if (fill.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(rect(), 8, 8);
    }
    drawFocusRing(p, this, rect(), 8);
    const int padding = options_.large ? 16 : 8;
    const QColor iconColor = options_.selected ? theme.color(Token::text400) : theme.color(Token::icon300);
    int x = padding;
    if (!options_.leading.isNull()) {
        p.drawPixmap(x, (height() - 20) / 2, Icons::pixmap(options_.leading, 20, iconColor, devicePixelRatioF()));
        x += 20 + (options_.large ? 16 : 12);
    }
    int right = width() - padding;
    if (!options_.trailing.isNull()) {
        right -= 20;
        p.drawPixmap(right, (height() - 20) / 2, Icons::pixmap(options_.trailing, 20, iconColor, devicePixelRatioF()));
        right -= 8;
    }
    const QColor titleColor = !options_.enabled   ? theme.color(Token::textDisabled)
                              : options_.selected ? theme.color(Token::text400)
                                                  : theme.color(Token::text300);
    p.setPen(titleColor);
    p.setFont(kitFont(TextRole::Label));
    if (options_.subtitle.isEmpty()) {
        p.drawText(QRect(x, 0, right - x, height()), Qt::AlignVCenter | Qt::AlignLeft, title_);
        return;
    }
    p.drawText(QRect(x, height() / 2 - 19, right - x, 19), Qt::AlignBottom | Qt::AlignLeft, title_);
    p.setPen(theme.color(Token::text200));
    p.setFont(kitFont(TextRole::BodySmall));
    p.drawText(QRect(x, height() / 2 + 1, right - x, 18), Qt::AlignTop | Qt::AlignLeft, options_.subtitle);
}

}  // namespace tessary::kit
