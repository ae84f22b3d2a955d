#include "ui/kit/Avatar.h"

#include "ui/kit/ColorMath.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ThemeHelper.h"

#include <QCryptographicHash>
#include <QPainter>

namespace tessary::kit {

QString avatarInitials(const QString& name) {
    const QStringList words = name.split(QLatin1Char(' '));
    QString result;
    for (qsizetype i = 0; i < words.size() && i < 2; ++i) {
        if (!words.at(i).isEmpty())
            result += words.at(i).at(0).toUpper();
    }
    return result;
}

QString gravatarPath(const QString& email) {
    const QByteArray digest = QCryptographicHash::hash(email.toUtf8(), QCryptographicHash::Md5).toHex();
    return QStringLiteral("/avatar/") + QString::fromLatin1(digest) + QStringLiteral("?d=404");
}

Avatar::Avatar(const QString& name, Options options, QWidget* parent)
    : QWidget(parent), name_(name), options_(std::move(options)) {
    setToolTip(options_.tooltip);
    setAccessibleName(name.isEmpty() ? QStringLiteral("avatar") : name);
    setFixedSize(sizeHint());
}

QSize Avatar::sizeHint() const {
    const double extra = options_.badge.isNull() ? 0 : options_.size * 0.25;
    return QSize(qCeil(options_.size + extra), qCeil(options_.size));
}

void Avatar::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double size = options_.size;
    if (!options_.icon.isNull()) {
        p.drawPixmap(
            0, 0,
            Icons::pixmap(options_.icon, int(size), theme.color(Pair::getPlatformTextThemeColor), devicePixelRatioF()));
    } else {
        const double diameter = qMin(2 * (options_.radius - 4), size);
        QColor circle = ThemeHelper::avatarColor(name_);
        if (!options_.enabled)
            circle.setAlphaF(0.4f);
        p.setPen(Qt::NoPen);
        p.setBrush(circle);
        const QRectF box((size - diameter) / 2, (size - diameter) / 2, diameter, diameter);
        p.drawEllipse(box);
        p.setPen(options_.enabled ? QColor(Qt::white) : theme.color(Pair::getDisabledColor));
        p.setFont(kitFont(int(options_.fontSize), 600));
        p.drawText(box, Qt::AlignCenter, initials());
    }
    if (!options_.badge.isNull()) {
        const int badgeSize = int(size * 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(theme.color(Token::accentPrimary));
        const QRectF badgeBox(width() - badgeSize, height() - badgeSize, badgeSize, badgeSize);
        p.drawEllipse(badgeBox);
        p.drawPixmap(badgeBox.adjusted(2, 2, -2, -2).toRect(),
                     Icons::pixmap(options_.badge, badgeSize - 4, Qt::white, devicePixelRatioF()));
    }
}

}  // namespace tessary::kit
