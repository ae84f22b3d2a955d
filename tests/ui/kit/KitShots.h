#pragma once

#include "ui/kit/DialogHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace tessary::kit::test {

// Like the shared screenshot helper, but draws the window's open dialogs over it.
inline void saveWindowShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();  // widgets added to shown parents appear on the next turn of the loop
    DialogHost::of(&window).composite().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace tessary::kit::test
