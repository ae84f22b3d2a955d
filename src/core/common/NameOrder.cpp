#include "core/common/NameOrder.h"

namespace tessary::NameOrder {

QString fold(const QString& name) {
    const QString decomposed = name.toLower().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded;
}

bool foldedLess(const QString& a, const QString& b) {
    return fold(a) < fold(b);
}

bool plainLess(const QString& a, const QString& b) {
    return a.toLower() < b.toLower();
}

}  // namespace tessary::NameOrder
