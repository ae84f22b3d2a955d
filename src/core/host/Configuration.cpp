#include "core/host/Configuration.h"

#include "core/host/SharedPreferences.h"

namespace tessary {

namespace {

const QStringList kDevelopmentScopes{
    QStringLiteral("openid"),
    QStringLiteral("profile"),
    QStringLiteral("email"),
    QStringLiteral("orvesk:account:write"),
    QStringLiteral("orvesk:account:read"),
    QStringLiteral("orvesk:user:pubkey"),
    QStringLiteral("offline_access"),
    QStringLiteral("orvesk:organization:read"),
    QStringLiteral("orvesk:organization:write"),
};

const QStringList kProductionScopes{
    QStringLiteral("openid"),
    QStringLiteral("profile"),
    QStringLiteral("email"),
    QStringLiteral("orvesk:user:pubkey"),
    QStringLiteral("orvesk:account:write"),
    QStringLiteral("orvesk:account:read"),
    QStringLiteral("offline_access"),
    QStringLiteral("orvesk:organization:read"),
    QStringLiteral("orvesk:organization:write"),
};

// Values shared by both tables.
void addFixed(Configuration::Table& table) {
    table[QStringLiteral("oidc_redirect_url")] = QStringLiteral("https://login.orvesk.quorvane.com/op/success");
    table[QStringLiteral("pwned_url")] = QStringLiteral("https://breached-passwords.quorvane.com/range/");
    table[QStringLiteral("draevo_scopes")] = QStringLiteral("openid offline_access");
    table[QStringLiteral("draevo_token_url")] = QStringLiteral("api/connect/token");
    table[QStringLiteral("draevo_client_id")] = QStringLiteral("tessary");
    table[QStringLiteral("draevo_client")] = QStringLiteral("Tessary");
    table[QStringLiteral("draevo_grant_type")] = QStringLiteral("urn:ietf:params:oauth:grant-type:device_code");
}

void applyDeployment(Configuration::Table& table, const Json& values) {
    if (!values.is_object())
        return;
    for (const auto& [key, value] : values.items()) {
        if (value.is_string()) {
            table[QString::fromStdString(key)] = QString::fromStdString(value.get<std::string>());
        } else if (value.is_array()) {
            QStringList items;
            for (const Json& item : value) {
                if (item.is_string())
                    items << QString::fromStdString(item.get<std::string>());
            }
            table[QString::fromStdString(key)] = items;
        }
    }
}

}  // namespace

Configuration::Configuration(SharedPreferences& preferences, const Json& deployment) : preferences_(preferences) {
    addFixed(development_);
    development_[QStringLiteral("oidc_url")] = QStringLiteral("login.dev.orvesk.quorvane.com");
    development_[QStringLiteral("oidc_client_id")] = QStringLiteral("TessaryDevClient00000000");
    development_[QStringLiteral("oidc_scopes")] = kDevelopmentScopes;
    development_[QStringLiteral("cloud_base_url")] = QStringLiteral("https://cloud.dev.quorvane.com/api");
    development_[QStringLiteral("personal_new_server")] = QStringLiteral("personal.dev.kestrin.quorvane.com");
    development_[QStringLiteral("quorvane_send")] = QStringLiteral("https://send.dev.quorvane.com");
    development_[QStringLiteral("release_notes_url")] =
        QStringLiteral("https://dev.quorvane.com/tessary/release-notes");

    addFixed(production_);
    production_[QStringLiteral("oidc_url")] = QStringLiteral("login.orvesk.quorvane.com");
    production_[QStringLiteral("oidc_client_id")] = QStringLiteral("TessaryClient00000000000");
    production_[QStringLiteral("oidc_scopes")] = kProductionScopes;
    production_[QStringLiteral("cloud_base_url")] = QStringLiteral("https://cloud.quorvane.com/api");
    production_[QStringLiteral("personal_new_server")] = QStringLiteral("personal.kestrin.quorvane.com");
    production_[QStringLiteral("quorvane_send")] = QStringLiteral("https://send.quorvane.com");
    production_[QStringLiteral("release_notes_url")] = QStringLiteral("https://quorvane.com/tessary/release-notes");

    if (deployment.is_object()) {
        if (deployment.contains("development"))
            applyDeployment(development_, deployment["development"]);
        if (deployment.contains("production"))
            applyDeployment(production_, deployment["production"]);
    }
}

bool Configuration::useDev() const {
    return preferences_.getBool(QStringLiteral("useDev")).value_or(false);
}

std::optional<ConfigurationValue> Configuration::environementVariable(const QString& key) {
    if (useDev() && development_.count(key)) {
        const auto override = preferences_.getString(QStringLiteral("devOrveskUrl"));
        if (override && !override->isEmpty())
            development_[QStringLiteral("oidc_url")] = *override;
        return development_.at(key);
    }
    const auto found = production_.find(key);
    return found == production_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<QString> Configuration::text(const QString& key) {
    const auto value = environementVariable(key);
    if (!value || !std::holds_alternative<QString>(*value))
        return std::nullopt;
    return std::get<QString>(*value);
}

std::optional<QStringList> Configuration::list(const QString& key) {
    const auto value = environementVariable(key);
    if (!value || !std::holds_alternative<QStringList>(*value))
        return std::nullopt;
    return std::get<QStringList>(*value);
}

std::optional<ConfigurationValue> Configuration::direct(const QString& key) const {
    const Table& table = useDev() ? development_ : production_;
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tessary
