#pragma once

#include "core/host/BusinessApplication.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tessary {
class AppDatabase;
class PreferenceService;
}  // namespace tessary

namespace tessary::net {

class HttpTransport;
class TokenHelper;

// What the Kestrin Business services of one window share: the registry of spaces, the preferences (company
// keys), the token helper, the HTTP transport, the window's offline flag and the space a search is running
// over. Services are stateless objects over one environment; tests build their own.
struct BusinessEnvironment {
    AppDatabase& registry;
    PreferenceService& preferences;
    TokenHelper& tokens;
    HttpTransport& transport;
    QObject* context;  // continuations run on this object's thread (the window's)
    std::function<bool()> isOffline = [] { return false; };
    std::function<std::optional<BusinessApplication>()> searchingApplication = [] {
        return std::optional<BusinessApplication>();
    };
};

}  // namespace tessary::net
