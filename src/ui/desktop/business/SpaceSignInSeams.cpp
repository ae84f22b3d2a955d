#include "ui/desktop/business/SpaceSignInSeams.h"

#include "ui/kit/TextStyles.h"

#include <QLabel>

namespace tessary::ui {

QWidget* makeKestrinMark(int scale, QWidget* parent) {
    QLabel* mark = kit::makeTextLabel(QStringLiteral("Kestrin"), 8 * scale, 700, kit::TextTone::Strong, parent);
    mark->setObjectName(QStringLiteral("kestrinMark"));
    mark->setAlignment(Qt::AlignCenter);
    mark->setWordWrap(false);
    return mark;
}

}  // namespace tessary::ui
