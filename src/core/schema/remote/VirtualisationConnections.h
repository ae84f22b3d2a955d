#pragma once

// Consoles of virtual machines and virtualisation hosts.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_HYPER_V_CONNECTION(X)                                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)              \
    X(Enum, connectionMethod, "ConnectionMethod", F::None, HyperVConnectionMethod) \
    X(Text, domain, "Domain", F::Resolved, void)                                   \
    X(Text, host, "Host", F::Resolved, void)                                       \
    X(Integer, instanceCount, "InstanceCount", F::None, void)                      \
    X(Text, machineID, "MachineID", F::Resolved, void)                             \
    X(Text, machineName, "MachineName", F::Resolved, void)                         \
    X(Flag, monitorVMCPUResource, "MonitorVMCPUResource", F::None, void)           \
    X(Flag, monitorVMMemoryDemand, "MonitorVMMemoryDemand", F::None, void)         \
    X(Flag, useSSL, "UseSSL", F::None, void)                                       \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                   \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)             \
    X(Text, templateID, "TemplateID", F::Resolved, void)                           \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_VM_WARE_CONNECTION(X)                                                       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                       \
    X(Flag, alwaysAskForPassword, "AlwaysAskForPassword", F::None, void)                    \
    X(Enum, application, "Application", F::None, VMWareApplication)                         \
    X(Text, domain, "Domain", F::Resolved, void)                                            \
    X(Text, fileName, "FileName", F::Resolved, void)                                        \
    X(Flag, fullscreen, "Fullscreen", F::None, void)                                        \
    X(Text, otherParams, "OtherParams", F::Resolved, void)                                  \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                      \
    X(Text, server, "Server", F::Resolved, void)                                            \
    X(Text, userName, "UserName", F::Resolved, void)                                        \
    X(Flag, useWindowsCredential, "UseWindowsCredential", F::None, void)                    \
    X(Enum, vMwareApiMode, "VMwareApiMode", F::None, VMWareApiMode)                         \
    X(Enum, vmWareCategory, "VMWareCategory", F::None, VMWareConsoleCategory)               \
    X(Enum, vmWareRemoteConsoleMode, "VMWareRemoteConsoleMode", F::None, VMWareConsoleType)

#define TESSARY_VMRC_CONNECTION(X)                                                                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Flag, authPassthrough, "AuthPassthrough", F::None, void)                                             \
    X(Text, domain, "Domain", F::Resolved, void)                                                           \
    X(Flag, forceUSLayout, "ForceUSLayout", F::None, void)                                                 \
    X(Flag, fullsreen, "Fullsreen", F::None, void)                                                         \
    X(Flag, hasPort, "HasPort", F::None, void)                                                             \
    X(Text, hostname, "Hostname", F::Resolved, void)                                                       \
    X(Text, hostWithoutPort, "HostWithoutPort", F::Resolved, void)                                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                           \
    X(Integer, port, "Port", F::None, void)                                                                \
    X(Flag, preserveAspectRatio, "PreserveAspectRatio", F::None, void)                                     \
    X(Flag, promptForVMName, "PromptForVMName", F::None, void)                                             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                     \
    X(Flag, scaled, "Scaled", F::None, void)                                                               \
    X(Flag, smartResize, "SmartResize", F::None, void)                                                     \
    X(Text, userName, "UserName", F::Resolved, void)                                                       \
    X(Flag, useVMPlayer, "UseVMPlayer", F::None, void)                                                     \
    X(Text, vmid, "VMid", F::Resolved, void)                                                               \
    X(Text, vmName, "VMName", F::Resolved, void)                                                           \
    X(Text, vmPathAndFile, "VMPathAndFile", F::Resolved, void)                                             \
    X(Enum, vMwareApiMode, "VMwareApiMode", F::None, VMWareApiMode)                                        \
    X(Enum, vmWareConsole, "VMWareConsole", F::None, VMWareConsoleType)                                    \
    X(Enum, vmWareRemoteConnectionType, "VMWareRemoteConnectionType", F::None, VMWareRemoteConnectionType)

#define TESSARY_VIRTUAL_BOX_CONNECTION(X)                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Flag, headless, "Headless", F::None, void)                      \
    X(Text, machineName, "MachineName", F::Resolved, void)

#define TESSARY_PROXMOX_CONNECTION(X)                                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                     \
    X(Enum, authenticationMode, "AuthenticationMode", F::None, ProxmoxAuthenticationMode) \
    X(Text, url, "Url", F::Resolved, void)                                                \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                          \
    X(Text, realm, "Realm", F::Resolved, void)                                            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                    \
    X(Text, safeToken, "SafeToken", F::Resolved | F::Safe, void)                          \
    X(Text, token, "Token", F::Resolved | F::Secret, void)                                \
    X(Text, tokenId, "TokenId", F::Resolved, void)                                        \
    X(Text, userName, "UserName", F::Resolved, void)                                      \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct HyperVConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_HYPER_V_CONNECTION)
    TESSARY_RECORD(HyperVConnection)
};

struct VMWareConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_VM_WARE_CONNECTION)
    TESSARY_RECORD(VMWareConnection)
};

struct VMRCConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_VMRC_CONNECTION)
    TESSARY_RECORD(VMRCConnection)
};

struct VirtualBoxConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_VIRTUAL_BOX_CONNECTION)
    TESSARY_RECORD(VirtualBoxConnection)
};

struct ProxmoxConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PROXMOX_CONNECTION)
    TESSARY_RECORD(ProxmoxConnection)
};

}  // namespace tessary::schema
