#include "core/models/business/PortableEntry.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PortableEntry, TESSARY_PORTABLE_ENTRY, RF::ExactKeys)

}  // namespace tessary::models
