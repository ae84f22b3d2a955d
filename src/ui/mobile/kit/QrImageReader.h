#pragma once

#include <QImage>
#include <QStringList>

namespace tessary::mobile {

// Reads every QR code in a picture (libzbar). Where the device has no camera, the scanner reads the codes
// from an image file the user chooses.
struct QrImageReader {
    static QStringList decode(const QImage& image);
};

}  // namespace tessary::mobile
