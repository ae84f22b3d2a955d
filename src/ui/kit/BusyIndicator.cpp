#include "ui/kit/BusyIndicator.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace tessary::kit {

BusyIndicator::BusyIndicator(int diameter, QWidget* parent, QColor color)
    : QWidget(parent), diameter_(diameter), color_(color), spin_(new QVariantAnimation(this)) {
    setFixedSize(diameter, diameter);
    setAccessibleName(translate(QStringLiteral("lblPleaseWait")));
    spin_->setStartValue(0);
    spin_->setEndValue(360);
    spin_->setDuration(1000);
    spin_->setLoopCount(-1);
    connect(spin_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toInt();
        update();
    });
}

void BusyIndicator::showEvent(QShowEvent* event) {
    spin_->start();
    QWidget::showEvent(event);
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    spin_->stop();
    QWidget::hideEvent(event);
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = color_.isValid() ? color_ : Theme::of(this).color(Pair::getPrimaryColor);
    p.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.drawArc(box, (90 - angle_) * 16, -270 * 16);
}

}  // namespace tessary::kit
