#include "core/crypto/StoredSecret.h"

#include "core/common/Json.h"

namespace tessary {

std::optional<StoredSecret> StoredSecret::parse(const QString& document) {
    const Json json = Json::parse(document.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto data = json.find("Data");
    if (data == json.end() || !data->is_string())
        return std::nullopt;
    StoredSecret secret;
    secret.data = QString::fromStdString(data->get<std::string>());
    const auto type = json.find("Type");
    if (type != json.end() && type->is_number_integer())
        secret.type = type->get<int>();
    return secret;
}

QString StoredSecret::toJson() const {
    Json json = Json::object();
    json["Data"] = data.toStdString();
    json["Type"] = type;
    return QString::fromStdString(json.dump());
}

}  // namespace tessary
