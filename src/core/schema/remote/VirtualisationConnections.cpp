#include "core/schema/remote/VirtualisationConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(HyperVConnection, TESSARY_HYPER_V_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(VMWareConnection, TESSARY_VM_WARE_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(VMRCConnection, TESSARY_VMRC_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(VirtualBoxConnection, TESSARY_VIRTUAL_BOX_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ProxmoxConnection, TESSARY_PROXMOX_CONNECTION, RF::None)

}  // namespace tessary::schema
