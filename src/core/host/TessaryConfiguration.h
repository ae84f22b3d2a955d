#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessary {

// One Kestrin instance of the configuration file; its members are texts or absent.
#define TESSARY_KESTRIN_BUSINESS_CONFIGURATION(X)                                   \
    X(Text, url, "url", F::None, void) /* with or without "http://" / "https://" */ \
    X(Text, organizationId, "organizationId", F::None, void)                        \
    X(Text, type, "type", F::None, void)                                            \
    X(Text, version, "version", F::None, void)

struct KestrinBusinessConfiguration {
    TESSARY_RECORD_MEMBERS(TESSARY_KESTRIN_BUSINESS_CONFIGURATION)
    TESSARY_RECORD(KestrinBusinessConfiguration)
};

// One Draevo server of the configuration file.
#define TESSARY_DRAEVO_CONFIGURATION(X)            \
    X(Text, name, "name", F::None, void)           \
    X(Text, serverUrl, "serverUrl", F::None, void) \
    X(Text, serverVersion, "serverVersion", F::None, void)

struct DRAEVOConfiguration {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_CONFIGURATION)
    TESSARY_RECORD(DRAEVOConfiguration)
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
