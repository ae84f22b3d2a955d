#pragma once

#include <QString>

namespace tessary {

// The folders the application keeps its files in. All come from QStandardPaths, so tests that point HOME
// and the XDG variables at a temporary folder get a private set.
struct AppPaths {
    // Application-support folder: registry database, log, secure storage, object stores, "Config.cfg".
    static QString appSupportDir();
    // The application's temporary folder ("Temp" below the support folder), emptied on close.
    static QString tempDir();
    // The user's documents folder (autofill files, exports).
    static QString documentsDir();
    // The application's cache folder (telemetry queue files).
    static QString cacheDir();
};

}  // namespace tessary
