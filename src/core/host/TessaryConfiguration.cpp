#include "core/host/TessaryConfiguration.h"

#include "core/host/RecordFields.h"

#include <array>

namespace tessary {

namespace {

using K = KestrinBusinessConfiguration;
const std::array<RecordField<K>, 4> kKestrinFields{{
    textField("url", &K::url),
    textField("organizationId", &K::organizationId),
    textField("type", &K::type),
    textField("version", &K::version),
}};

using D = DRAEVOConfiguration;
const std::array<RecordField<D>, 3> kDraevoFields{{
    textField("name", &D::name),
    textField("serverUrl", &D::serverUrl),
    textField("serverVersion", &D::serverVersion),
}};

// Members of an item must be texts (or absent/null): a number where an address belongs is a broken file.
template <typename R, std::size_t N>
std::optional<std::vector<R>> readList(const Json& json, const char* listKey,
                                       const std::array<RecordField<R>, N>& fields, QString* error) {
    const auto found = json.find(listKey);
    if (found == json.end() || found->is_null())
        return std::vector<R>{};
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!found->is_array())
        return fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(listKey)));
    std::vector<R> items;
    int index = 0;
    for (const Json& item : *found) {
        ++index;
        if (!item.is_object())
            return fail(QStringLiteral("item %1 of \"%2\" is not an object").arg(index).arg(QLatin1String(listKey)));
        for (const auto& field : fields) {
            const auto member = item.find(field.key);
            if (member != item.end() && !member->is_null() && !member->is_string())
                return fail(QStringLiteral("\"%1\" of item %2 of \"%3\" is not a text")
                                .arg(QLatin1String(field.key))
                                .arg(index)
                                .arg(QLatin1String(listKey)));
        }
        items.push_back(recordFromJson<R>(item, fields));
    }
    return items;
}

}  // namespace

Json TessaryConfiguration::toJson() const {
    Json json = Json::object();
    Json kestrinList = Json::array();
    for (const auto& item : kestrins.value_or(std::vector<K>{}))
        kestrinList.push_back(recordToJson<K>(item, kKestrinFields));
    Json draevoList = Json::array();
    for (const auto& item : draevo.value_or(std::vector<D>{}))
        draevoList.push_back(recordToJson<D>(item, kDraevoFields));
    json["kestrins"] = kestrins ? kestrinList : Json(nullptr);
    json["draevo"] = draevo ? draevoList : Json(nullptr);
    return json;
}

std::optional<TessaryConfiguration> TessaryConfiguration::fromJson(const Json& json, QString* error) {
    if (!json.is_object()) {
        if (error)
            *error = QStringLiteral("the file is not a JSON object");
        return std::nullopt;
    }
    auto kestrinList = readList(json, "kestrins", kKestrinFields, error);
    if (!kestrinList)
        return std::nullopt;
    auto draevoList = readList(json, "draevo", kDraevoFields, error);
    if (!draevoList)
        return std::nullopt;
    return TessaryConfiguration{std::move(*kestrinList), std::move(*draevoList)};
}

}  // namespace tessary
