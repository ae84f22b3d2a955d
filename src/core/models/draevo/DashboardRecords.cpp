#include "core/models/draevo/DashboardRecords.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DashboardWidgetDto, TESSARY_DASHBOARD_WIDGET_DTO, RF::None)
TESSARY_RECORD_DEFINE(DashboardWidgetVaultLayout, TESSARY_DASHBOARD_WIDGET_VAULT_LAYOUT, RF::None)
TESSARY_RECORD_DEFINE(DraevoCustomImage, TESSARY_DRAEVO_CUSTOM_IMAGE, RF::ExactKeys)

DashboardWidgetDto::DashboardWidgetDto() {
    visibility = DashboardWidgetVisibility::Default;
    defaultVisibility = DashboardWidgetVisibility::Always;
    name = QString();
    isOstrel = false;
    includeInPrivate = false;
}

namespace {

template <typename E>
bool known(const Json& value) {
    return value.is_number() && tessaryEnumTable(E{}).accepts(static_cast<std::int64_t>(value.get<double>()));
}

}  // namespace

std::optional<DashboardWidgetDto> DashboardWidgetDto::fromServer(const Json& widget) {
    if (!widget.is_object())
        return std::nullopt;
    Json normal = Json::object();
    for (auto it = widget.begin(); it != widget.end(); ++it) {
        const QString key = QString::fromStdString(it.key()).toLower();
        if (key == QLatin1String("begingroup") || key == QLatin1String("version"))
            continue;  // never taken from the server
        if ((key == QLatin1String("visibility") || key == QLatin1String("defaultvisibility")) && !it->is_null() &&
            !known<DashboardWidgetVisibility>(*it))
            continue;
        if (key == QLatin1String("type") && !it->is_null() && !known<DashboardWidgetType>(*it))
            continue;
        normal[it.key()] = *it;
    }
    return record::tryFromJson<DashboardWidgetDto>(normal);
}

std::optional<DashboardWidgetVaultLayout> DashboardWidgetVaultLayout::fromServer(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    DashboardWidgetVaultLayout layout;
    if (data.contains("id") && data["id"].is_string())
        layout.id = QString::fromStdString(data["id"]);
    if (data.contains("vaultId") && data["vaultId"].is_string())
        layout.vaultID = QString::fromStdString(data["vaultId"]);
    if (data.contains("dashboardWidgetConfigurations") && data["dashboardWidgetConfigurations"].is_array()) {
        layout.dashboardWidgetConfigurations.items.emplace();
        for (const Json& item : data["dashboardWidgetConfigurations"]) {
            if (item.is_null()) {
                layout.dashboardWidgetConfigurations.appendEmpty();
                continue;
            }
            auto widget = DashboardWidgetDto::fromServer(item);
            if (!widget)
                return std::nullopt;
            layout.dashboardWidgetConfigurations.append(std::move(*widget));
        }
    }
    return layout;
}

DraevoCustomImage::DraevoCustomImage() {
    static const Json defaults = blankDefaults(recordInfo());
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
