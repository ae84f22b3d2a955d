#pragma once

#include <QPixmap>
#include <QString>

namespace tessary::kit {

// Pictures packed with the application: our own SVG files under ":/tessary/kit/". A name with a folder
// ("svg/Light.svg") is looked up by its file name; a ".png" name is served by the SVG of the same name.
class AssetManager {
public:
    static QString path(const QString& fileName);
    static bool exists(const QString& fileName);

    // The picture scaled to fit inside the box, keeping its aspect ratio; a width or height that is not
    // greater than 0 (or not a number) is left unset, so the picture takes its own size in that direction.
    static QPixmap svg(const QString& fileName, double height = 0, double width = 0, qreal devicePixelRatio = 1.0);

    // The size such a picture is drawn at.
    static QSize fittedSize(const QSize& natural, double height, double width);
};

}  // namespace tessary::kit
