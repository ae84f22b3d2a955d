#include "ui/kit/AssetManager.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

inline void initKitResources() {
    Q_INIT_RESOURCE(kit);
}

namespace tessary::kit {

QString AssetManager::path(const QString& fileName) {
    static const bool ready = [] {
        initKitResources();
        return true;
    }();
    Q_UNUSED(ready);
    QString name = QFileInfo(fileName).fileName();
    if (name.endsWith(QStringLiteral(".png")))
        name = name.left(name.size() - 4) + QStringLiteral(".svg");
    return QStringLiteral(":/tessary/kit/") + name;
}

bool AssetManager::exists(const QString& fileName) {
    return QFile::exists(path(fileName));
}

QSize AssetManager::fittedSize(const QSize& natural, double height, double width) {
    const bool hasH = !std::isnan(height) && height > 0;
    const bool hasW = !std::isnan(width) && width > 0;
    if (natural.isEmpty())
        return QSize(hasW ? qRound(width) : 0, hasH ? qRound(height) : 0);
    if (!hasH && !hasW)
        return natural;
    const double ratio = double(natural.width()) / natural.height();
    if (hasW && !hasH)
        return QSize(qRound(width), qRound(width / ratio));
    if (hasH && !hasW)
        return QSize(qRound(height * ratio), qRound(height));
    const double scale = std::min(width / natural.width(), height / natural.height());
    return QSize(qRound(natural.width() * scale), qRound(natural.height() * scale));
}

QPixmap AssetManager::svg(const QString& fileName, double height, double width, qreal devicePixelRatio) {
    QSvgRenderer renderer(path(fileName));
    if (!renderer.isValid())
        return {};
    const QSize size = fittedSize(renderer.defaultSize(), height, width);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace tessary::kit
