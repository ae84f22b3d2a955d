#include "core/host/LockingOptions.h"

namespace tessary {

TESSARY_RECORD_DEFINE(LockingOptions, TESSARY_LOCKING_OPTIONS, RF::ExactKeys | RF::Tolerant)

}  // namespace tessary
