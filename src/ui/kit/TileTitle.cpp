#include "ui/kit/TileTitle.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tessary::kit {

QWidget* makeRequiredMarker(QWidget* parent) {
    auto* marker = new QLabel(parent);
    marker->setObjectName(QStringLiteral("requiredMarker"));
    marker->setFixedWidth(18);
    marker->setAlignment(Qt::AlignCenter);
    Theme::follow(marker, [marker](const Theme& theme) {
        marker->setPixmap(Icons::pixmap(qIcon(60671), 8, theme.color(Token::iconWarning), marker->devicePixelRatioF()));
    });
    marker->setToolTip(translate(QStringLiteral("ThisValueIsRequired")));
    marker->setAccessibleName(translate(QStringLiteral("ThisValueIsRequired")));
    return marker;
}

TileTitle::TileTitle(const QString& labelKey, bool required, QWidget* trailing, QWidget* parent) : QWidget(parent) {
    if (labelKey.isNull()) {
        hide();
        return;
    }
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 8);
    row_->setSpacing(8);
    auto* label = new QLabel(translate(labelKey), this);
    label->setProperty("kitRole", QStringLiteral("tileTitle"));
    label->setObjectName(QStringLiteral("tileTitleLabel"));
    row_->addWidget(label);
    if (required) {
        marker_ = makeRequiredMarker(this);
        row_->addWidget(marker_);
    }
    if (trailing)
        row_->addWidget(trailing);
    row_->addStretch(1);
}

}  // namespace tessary::kit
