#include "ui/kit/TextStyles.h"

#include <QFontDatabase>
#include <QStringList>

#include <QLabel>

namespace tessary::kit {

QString fontFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        return families.contains(QStringLiteral("Open Sans")) ? QStringLiteral("Open Sans")
                                                              : QStringLiteral("DejaVu Sans");
    }();
    return family;
}

QFont kitFont(int pixelSize, int weight) {
    QFont result(fontFamily());
    result.setPixelSize(pixelSize);
    result.setWeight(static_cast<QFont::Weight>(weight));
    return result;
}

QFont kitFont(TextRole role) {
    const TextStyleRow& row = textStyle(role);
    return kitFont(row.pixelSize, row.weight);
}

QLabel* makeTextLabel(const QString& text, int pixelSize, int weight, TextTone tone, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(kitFont(pixelSize, weight));
    label->setWordWrap(true);
    label->setProperty("kitRole", tone == TextTone::Strong ? QStringLiteral("strong") : QStringLiteral("muted"));
    return label;
}

}  // namespace tessary::kit
