#pragma once

#include "core/host/TessaryConfiguration.h"

#include <QString>

#include <functional>

namespace tessary {

class AppDatabase;
class OpenSearch;

// Imports the administrator's list of Kestrin instances and Draevo servers as pending spaces: the user's
// "Config.cfg", or, when it is missing, the machine-wide "DefaultConfig.cfg" copied into place once its
// "config.ready" marker stands beside it. Start-up runs it while "configDone" is not set and sets it when
// the import reports success.
//
// The whole file is checked before anything is created, so a broken file creates nothing. A server that is
// already a space is not added again, and a pending space becomes the current space of its kind only when
// that kind has none, so every kind keeps one current space.
class ConfigurationParser {
public:
    struct Paths {
        QString userFile;
        QString systemFile;
        QString readyMarker;
        // The support folder's "Config.cfg"; "/etc/tessary/DefaultConfig.cfg" and "/etc/tessary/config.ready".
        static Paths defaults();
    };

    // `telemetry` may be null.
    ConfigurationParser(AppDatabase& registry, Paths paths, OpenSearch* telemetry = nullptr);

    // Called with the id of each space created, so its object store can be opened.
    std::function<void(const QString& spaceId)> onSpaceCreated;

    // True when a configuration file was found (or copied) and every item naming a server was stored; false
    // when there is none, it cannot be read, or an item could not be stored (with the reason in lastError()).
    // An item whose address names no host ("https://") is refused and logged like any failed item.
    bool parseConfigurationFile();
    bool copySystemConfigIfExists();

    bool configureDraevo(const QString& serverUrl);
    bool configureKestrin(KestrinBusinessConfiguration& item);

    const QString& lastError() const { return lastError_; }

private:
    AppDatabase& registry_;
    Paths paths_;
    OpenSearch* telemetry_;
    QString lastError_;
};

}  // namespace tessary
