#include "core/host/AuthenticatorApplication.h"

namespace tessary {

TESSARY_RECORD_DEFINE(AuthenticatorApplication, TESSARY_AUTHENTICATOR_APPLICATION, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(SelectedApplicationContext, TESSARY_SELECTED_APPLICATION_CONTEXT, RF::ExactKeys | RF::Loose)

}  // namespace tessary
