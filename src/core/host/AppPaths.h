#pragma once

#include <QString>

#include <optional>

namespace tessary {

// The folders the application keeps its files in. All come from QStandardPaths, so tests that point HOME
// and the XDG variables at a temporary folder get a private set.
struct AppPaths {
    // Application-support folder: registry database, log, secure storage, object stores, "Config.cfg". It
    // holds secrets, so only its owner may enter it.
    static QString appSupportDir();
    // The application's temporary folder ("Temp" below the support folder), emptied on close.
    static QString tempDir();
    // The user's documents folder (autofill files, exports).
    static QString documentsDir();
    // The application's cache folder (telemetry queue files).
    static QString cacheDir();

    // Creates the folder (with its parents) and makes it reachable by its owner alone (0700), also when it
    // existed with wider rights. False when it cannot be created.
    static bool makePrivateFolder(const QString& path);
    // The support folder when a file cannot be created in it (read-only home, full disk), else nothing.
    static std::optional<QString> unwritableSupportFolder(const QString& supportFolder = appSupportDir());
};

}  // namespace tessary
