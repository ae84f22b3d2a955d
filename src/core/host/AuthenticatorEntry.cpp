#include "core/host/AuthenticatorEntry.h"

namespace tessary {

// Rows of the registry, read as SQLite gives them (see BusinessApplication).
TESSARY_RECORD_DEFINE(AuthenticatorEntry, TESSARY_AUTHENTICATOR_ENTRY, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(DraevoRecent, TESSARY_DRAEVO_RECENT, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(BusinessRecent, TESSARY_BUSINESS_RECENT, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(RegistryUser, TESSARY_REGISTRY_USER, RF::ExactKeys | RF::Loose)

}  // namespace tessary
