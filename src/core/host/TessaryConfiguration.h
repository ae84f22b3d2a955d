#pragma once

#include "core/common/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessary {

// One Kestrin instance of the configuration file.
struct KestrinBusinessConfiguration {
    std::optional<QString> url;  // with or without "http://" / "https://"
    std::optional<QString> organizationId;
    std::optional<QString> type;
    std::optional<QString> version;
    bool operator==(const KestrinBusinessConfiguration&) const = default;
};

// One Draevo server of the configuration file.
struct DRAEVOConfiguration {
    std::optional<QString> name;
    std::optional<QString> serverUrl;
    std::optional<QString> serverVersion;
    bool operator==(const DRAEVOConfiguration&) const = default;
};

// The administrator's configuration file: Kestrin instances and Draevo servers that become pending spaces.
struct TessaryConfiguration {
    std::optional<std::vector<KestrinBusinessConfiguration>> kestrins;
    std::optional<std::vector<DRAEVOConfiguration>> draevo;

    Json toJson() const;
    // Nothing, with the reason in `error`, when the document is not an object, a list is not a list, an
    // item is not an object or a member is not a text.
    static std::optional<TessaryConfiguration> fromJson(const Json& json, QString* error = nullptr);
};

}  // namespace tessary
