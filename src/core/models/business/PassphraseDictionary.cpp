#include "core/models/business/PassphraseDictionary.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PassphraseDictionary, TESSARY_PASSPHRASE_DICTIONARY, RF::ExactKeys)

}  // namespace tessary::models
