#pragma once

#include "core/common/Json.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>

namespace tessary {

class SharedPreferences;

using ConfigurationValue = std::variant<QString, QStringList>;

// The fixed values by which the application finds the maker's services: identity service, cloud API,
// hosted Kestrin service, send service, release notes, breached-password ranges and the OAuth parameters
// of a Draevo server. A production and a development table with the same keys; the developer switch
// "useDev" chooses the development table and "devOrveskUrl" can replace its identity host.
//
// Host names, addresses and client ids are deployment settings: the built-in values can be replaced by a
// deployment document {"production": {key: value}, "development": {key: value}}.
class Configuration {
public:
    using Table = std::map<QString, ConfigurationValue>;

    explicit Configuration(SharedPreferences& preferences, const Json& deployment = Json::object());

    // The value for the key: from the development table when "useDev" is set and that table holds the key
    // (with the "devOrveskUrl" override of "oidc_url"), else from the production table; nothing when
    // neither holds it.
    std::optional<ConfigurationValue> environementVariable(const QString& key);
    std::optional<QString> text(const QString& key);
    std::optional<QStringList> list(const QString& key);

    // The table chosen by "useDev" alone, without the identity-host override.
    std::optional<ConfigurationValue> direct(const QString& key) const;

    const Table& developmentTable() const { return development_; }
    const Table& productionTable() const { return production_; }

private:
    bool useDev() const;

    SharedPreferences& preferences_;
    Table development_;
    Table production_;
};

}  // namespace tessary
