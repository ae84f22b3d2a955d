#include "core/models/draevo/LookupRecords.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PermissionSet, TESSARY_PERMISSION_SET, RF::ExactKeys)
TESSARY_RECORD_DEFINE(GeneratedPassword, TESSARY_GENERATED_PASSWORD, RF::ExactKeys)

GeneratedPassword::GeneratedPassword() {
    strength = 0;
}

}  // namespace tessary::models
