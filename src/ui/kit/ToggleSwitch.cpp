#include "ui/kit/ToggleSwitch.h"

#include "ui/kit/TapTile.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tessary::kit {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    return {44, 26};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The track leaves room around it for the focus ring, which must show on the checked (blue) track too.
    const QRectF track = QRectF(rect()).adjusted(3, 3, -3, -3);
    QColor trackColor = isChecked() ? theme.color(Token::accentPrimary) : theme.color(Token::fill500);
    if (!isEnabled())
        trackColor = QColor::fromRgba(0xFF272E3C);  // the disabled track is this grey in both themes
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double d = track.height() - 4;
    const double x = isChecked() ? track.right() - d - 2 : track.left() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(Qt::white) : QColor::fromRgba(0x47FFFFFF));
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
    drawFocusRing(p, this, rect(), rect().height() / 2.0);
}

}  // namespace tessary::kit
