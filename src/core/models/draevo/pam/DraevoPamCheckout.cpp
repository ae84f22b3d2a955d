#include "core/models/draevo/pam/DraevoPamCheckout.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PamResolvedPermissionViewModel, TESSARY_PAM_RESOLVED_PERMISSION_VIEW_MODEL, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DraevoPamCheckout, TESSARY_DRAEVO_PAM_CHECKOUT, RF::ExactKeys)

PamResolvedPermissionViewModel::PamResolvedPermissionViewModel() {
    setAllFlags(recordInfo(), this, false);
}

DraevoPamCheckout::DraevoPamCheckout() {
    static const Json defaults = {{"approverMessage", ""},
                                  {"approverName", ""},
                                  {"credentialImageBytes", ""},
                                  {"credentialImageName", ""},
                                  {"credentialName", ""},
                                  {"durationMode", 0},
                                  {"reason", ""},
                                  {"ticketNumber", ""},
                                  {"userName", ""}};
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
