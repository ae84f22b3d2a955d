#pragma once

#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

namespace tessary::models {

#define TESSARY_DASHBOARD_WIDGET_VISIBILITY(X) X(Default, 0) X(Always, 1) X(Never, 2) X(IfNotEmpty, 3)
TESSARY_ENUM(DashboardWidgetVisibility, TESSARY_DASHBOARD_WIDGET_VISIBILITY)

// One widget of a vault's dashboard layout. Sent with the keys below; the server answers in camel case,
// which the reader takes ignoring case. "BeginGroup" and "Version" are never read from the server.
#define TESSARY_DASHBOARD_WIDGET_DTO(X)                                                 \
    X(Any, beginGroup, "BeginGroup", F::None, void)                                     \
    X(Text, id, "ID", F::None, void)                                                    \
    X(Integer, position, "Position", F::None, void)                                     \
    X(Any, version, "Version", F::None, void)                                           \
    X(Enum, visibility, "Visibility", F::None, DashboardWidgetVisibility)               \
    X(Enum, defaultVisibility, "defaultVisibility", F::None, DashboardWidgetVisibility) \
    X(Text, name, "name", F::None, void)                                                \
    X(Enum, type, "type", F::None, DashboardWidgetType)                                 \
    X(Integer, widgetInfo, "widgetInfo", F::None, void)                                 \
    X(Flag, isOstrel, "isOstrel", F::None, void)                                        \
    X(Flag, includeInPrivate, "includeInPrivate", F::None, void)

struct DashboardWidgetDto {
    TESSARY_RECORD_MEMBERS(TESSARY_DASHBOARD_WIDGET_DTO)
    TESSARY_RECORD(DashboardWidgetDto)
    DashboardWidgetDto();

    // A widget of the server's answer; visibility codes the client does not know read as the defaults
    // (Default, Always), an unknown type as none.
    static std::optional<DashboardWidgetDto> fromServer(const Json& widget);
};

// The user's dashboard layout of one vault, as it is sent back.
#define TESSARY_DASHBOARD_WIDGET_VAULT_LAYOUT(X)                                                               \
    X(RecordList, dashboardWidgetConfigurations, "DashboardWidgetConfigurations", F::None, DashboardWidgetDto) \
    X(Text, id, "ID", F::None, void)                                                                           \
    X(Flag, isPrivate, "IsPrivate", F::None, void)                                                             \
    X(Flag, modifiedOffline, "ModifiedOffline", F::None, void)                                                 \
    X(Integer, serializationMode, "SerializationMode", F::None, void)                                          \
    X(Text, title, "Title", F::None, void)                                                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                          \
    X(Text, vaultID, "VaultID", F::None, void)                                                                 \
    X(Any, version, "Version", F::None, void)

struct DashboardWidgetVaultLayout {
    TESSARY_RECORD_MEMBERS(TESSARY_DASHBOARD_WIDGET_VAULT_LAYOUT)
    TESSARY_RECORD(DashboardWidgetVaultLayout)

    // The server's answer: its "id", "vaultId" and widgets; every other member stays empty. A null widget
    // stays empty; nothing when a widget cannot be read.
    static std::optional<DashboardWidgetVaultLayout> fromServer(const Json& data);
};

// A custom image stored on the server; "data" is the image in Base64.
#define TESSARY_DRAEVO_CUSTOM_IMAGE(X)             \
    X(Text, createdAt, "createdAt", F::None, void) \
    X(Text, createdBy, "createdBy", F::None, void) \
    X(Text, data, "data", F::CarriedOnly, void)    \
    X(Text, folder, "folder", F::None, void)       \
    X(Text, id, "id", F::None, void)               \
    X(Text, imageMD5, "imageMD5", F::None, void)   \
    X(Text, name, "name", F::None, void)           \
    X(Text, updatedAt, "updatedAt", F::None, void) \
    X(Text, updatedBy, "updatedBy", F::None, void) \
    X(Integer, usageCount, "usageCount", F::None, void)

struct DraevoCustomImage {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_CUSTOM_IMAGE)
    TESSARY_RECORD(DraevoCustomImage)
    DraevoCustomImage();

    QByteArray bytes() const { return QByteArray::fromBase64(data.value_or(QString()).toLatin1()); }
};

}  // namespace tessary::models
