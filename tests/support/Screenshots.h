#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tessary::test {

// Saves a PNG of the widget as <TESSARY_SCREENSHOTS>/<name>.png when that variable is set, so people can
// look at what the widget tests build. Does nothing otherwise.
inline void saveScreenshot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The same for a picture already composed (a window with its dialogs drawn over it).
inline void saveScreenshot(const QPixmap& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace tessary::test
