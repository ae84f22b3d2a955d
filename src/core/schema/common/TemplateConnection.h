#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_TEMPLATE_CONNECTION(X)                                                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                               \
    X(Text, description, "Description", F::Resolved, void)                                          \
    X(Text, entryName, "EntryName", F::Resolved, void)                                              \
    X(Integer, expirationDays, "ExpirationDays", F::None, void)                                     \
    X(Enum, expirationMode, "ExpirationMode", F::None, TemplateExpirationMode)                      \
    X(Integer, expirationMonths, "ExpirationMonths", F::None, void)                                 \
    X(Text, folder, "Folder", F::Resolved, void)                                                    \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                                      \
    X(Flag, keepTemplateHostOnQuickConnect, "KeepTemplateHostOnQuickConnect", F::None, void)        \
    X(Flag, keepTemplateNameOnUse, "KeepTemplateNameOnUse", F::None, void)                          \
    X(RecordList, mandatoryProperties, "MandatoryProperties", F::Resolved, MandatoryPropertyEntity) \
    X(RecordList, permissions, "Permissions", F::Resolved, ConnectionPermission)                    \
    X(Enum, portSource, "PortSource", F::None, TemplatePortSource)                                  \
    X(Flag, useCredentialsFromTemplate, "UseCredentialsFromTemplate", F::None, void)                \
    X(Flag, useInAdd, "UseInAdd", F::None, void)                                                    \
    X(Flag, useInHostEntry, "UseInHostEntry", F::None, void)                                        \
    X(Flag, useInQuickConnect, "UseInQuickConnect", F::None, void)                                  \
    X(Flag, useInSessionTool, "UseInSessionTool", F::None, void)

#define TESSARY_MANDATORY_PROPERTY_ENTITY(X)                                         \
    X(Integer, maximumLength, "MaximumLength", F::None, void)                        \
    X(Text, maximumLengthDisplayText, "MaximumLengthDisplayText", F::Resolved, void) \
    X(Integer, minimumLength, "MinimumLength", F::None, void)                        \
    X(Text, minimumLengthDisplayText, "MinimumLengthDisplayText", F::Resolved, void) \
    X(Enum, property, "Property", F::None, MandatoryProperty)                        \
    X(Text, propertyName, "PropertyName", F::Resolved, void)                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct TemplateConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TEMPLATE_CONNECTION)
    TESSARY_RECORD(TemplateConnection)
};

struct MandatoryPropertyEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_MANDATORY_PROPERTY_ENTITY)
    TESSARY_RECORD(MandatoryPropertyEntity)
};

}  // namespace tessary::schema
