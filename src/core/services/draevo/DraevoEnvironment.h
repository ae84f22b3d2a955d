#pragma once

#include "core/host/DraevoApplication.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tessary {
class AppDatabase;
class Configuration;
class TessarySecureStorage;
}  // namespace tessary

namespace tessary::net {
class TokenHelper;
}

namespace tessary::draevo {

class DraevoTreeCache;

// What the Draevo services of one window share: the registry of spaces, secure storage (the local cache key),
// the configuration tables, the token helper shared with the Kestrin client, the window's offline flag and
// the object store of the spaces when there is one. Services are stateless objects over one environment.
struct DraevoEnvironment {
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kAutofillTimeoutMs = 120000;

    AppDatabase& registry;
    TessarySecureStorage& storage;
    Configuration& configuration;
    net::TokenHelper& tokens;
    QObject* context;  // continuations run on this object's thread (the window's)
    std::function<bool()> isOffline = [] { return false; };
    DraevoTreeCache* cache = nullptr;  // no cache: nothing is kept, and offline reads answer nothing
    int timeoutMs = kTimeoutMs;
    int autofillTimeoutMs = kAutofillTimeoutMs;
    // Told when an entry version gate finds the server strictly newer (adding and editing are supported).
    std::function<void()> onAddEditSupported;

    // The current Draevo space: the selected one, else the first registered.
    std::optional<DraevoApplication> currentSpace() const;
    // The space with exactly this id (no fallback to another space).
    std::optional<DraevoApplication> spaceById(const QString& id) const;
    // A configuration text, or the fallback when the deployment does not set it.
    QString setting(const char* key, const char* fallback) const;
};

}  // namespace tessary::draevo
