#include "core/host/TessaryConfiguration.h"

namespace tessary {

TESSARY_RECORD_DEFINE(KestrinBusinessConfiguration, TESSARY_KESTRIN_BUSINESS_CONFIGURATION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DRAEVOConfiguration, TESSARY_DRAEVO_CONFIGURATION, RF::ExactKeys)

namespace {

using K = KestrinBusinessConfiguration;
using D = DRAEVOConfiguration;

// Members of an item must be texts (or absent/null): a number where an address belongs is a broken file.
template <typename R>
std::optional<std::vector<R>> readList(const Json& json, const char* listKey, QString* error) {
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
        try {
            items.push_back(R::fromJson(item));
        } catch (const record::RecordError& e) {
            return fail(QStringLiteral("\"%1\" of item %2 of \"%3\" is not a text")
                            .arg(QString::fromStdString(e.key()))
                            .arg(index)
                            .arg(QLatin1String(listKey)));
        }
    }
    return items;
}

}  // namespace

Json TessaryConfiguration::toJson() const {
    Json json = Json::object();
    Json kestrinList = Json::array();
    for (const auto& item : kestrins.value_or(std::vector<K>{}))
        kestrinList.push_back(item.toJson());
    Json draevoList = Json::array();
    for (const auto& item : draevo.value_or(std::vector<D>{}))
        draevoList.push_back(item.toJson());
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
    auto kestrinList = readList<K>(json, "kestrins", error);
    if (!kestrinList)
        return std::nullopt;
    auto draevoList = readList<D>(json, "draevo", error);
    if (!draevoList)
        return std::nullopt;
    return TessaryConfiguration{std::move(*kestrinList), std::move(*draevoList)};
}

}  // namespace tessary
