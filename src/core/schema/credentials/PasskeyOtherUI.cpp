#include "core/schema/credentials/PasskeyOtherUI.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(PasskeyOtherUI, TESSARY_PASSKEY_OTHER_UI, RF::None)

}  // namespace tessary::schema
