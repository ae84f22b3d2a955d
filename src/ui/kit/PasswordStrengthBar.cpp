#include "ui/kit/PasswordStrengthBar.h"

#include "core/i18n/Translate.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tessary::kit {

QString PasswordStrength::labelKey(PasswordQuality quality) {
    switch (quality) {
        case PasswordQuality::NoRating:
            return {};
        case PasswordQuality::PopularPassword:
            return QStringLiteral("PasswordQualityEstimator_PopularPassword");
        case PasswordQuality::Forbidden:
            return QStringLiteral("PasswordQualityEstimator_Forbidden");
        case PasswordQuality::VeryWeak:
            return QStringLiteral("PasswordQualityEstimator_VeryWeak");
        case PasswordQuality::Weak:
            return QStringLiteral("PasswordQualityEstimator_Weak");
        case PasswordQuality::Good:
            return QStringLiteral("PasswordQualityEstimator_Good");
        case PasswordQuality::Strong:
            return QStringLiteral("PasswordQualityEstimator_Strong");
        case PasswordQuality::VeryStrong:
            return QStringLiteral("PasswordQualityEstimator_VeryStrong");
        case PasswordQuality::Perfect:
            return QStringLiteral("PasswordQualityEstimator_Perfect");
    }
    return {};
}

QColor PasswordStrength::color(PasswordQuality quality) {
    switch (quality) {
        case PasswordQuality::VeryWeak:
            return QColor::fromRgba(0xFFFF0000);
        case PasswordQuality::Weak:
            return QColor::fromRgba(0xFFFFA500);
        case PasswordQuality::Good:
            return QColor::fromRgba(0xFFCDFF00);
        case PasswordQuality::Strong:
            return QColor::fromRgba(0xFF32CD32);
        case PasswordQuality::VeryStrong:
        case PasswordQuality::Perfect:
            return QColor::fromRgba(0xFF006400);
        default:
            return QColor::fromRgba(0xFFEEEEEE);
    }
}

std::array<bool, 5> PasswordStrength::litSegments(PasswordQuality quality) {
    const int l = level(quality);
    return {true, l >= 4, l >= 5, l >= 6, l >= 7};
}

PasswordStrengthBar::PasswordStrengthBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("passwordStrengthBar"));
    hide();
}

void PasswordStrengthBar::setStrength(std::optional<PasswordQuality> quality) {
    quality_ = quality;
    setVisible(quality.has_value());
    setAccessibleName(quality ? translate(PasswordStrength::labelKey(*quality)) : QString());
    updateGeometry();
    update();
}

QSize PasswordStrengthBar::sizeHint() const {
    return quality_ ? QSize(200, 9 + 5 + 18) : QSize(0, 0);
}

void PasswordStrengthBar::paintEvent(QPaintEvent*) {
    if (!quality_)
        return;
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto lit = PasswordStrength::litSegments(*quality_);
    const double segment = width() / 5.0;
    for (int i = 0; i < 5; ++i) {
        p.fillRect(QRectF(i * segment + 2, 2, segment - 4, 5),
                   lit[i] ? PasswordStrength::color(*quality_) : theme.color(Token::borderDivider));
    }
    QFont f = kitFont(12);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(theme.color(Pair::getDisabledColor));
    p.drawText(QRectF(0, 14, width(), height() - 14), Qt::AlignRight | Qt::AlignTop,
               translate(PasswordStrength::labelKey(*quality_)));
}

}  // namespace tessary::kit
