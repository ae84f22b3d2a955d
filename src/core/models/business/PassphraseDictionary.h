#pragma once

#include "core/models/business/Audit.h"
#include "core/record/Record.h"

namespace tessary::models {

// A word list an instance offers to the passphrase generator.
#define TESSARY_PASSPHRASE_DICTIONARY(X)                                            \
    X(Record, audit, "audit", F::None, Audit)                                       \
    X(Text, id, "id", F::None, void)                                                \
    X(Text, name, "name", F::None, void)                                            \
    X(Text, description, "description", F::None, void)                              \
    X(Integer, minimalSuggestWordsCount, "minimalSuggestWordsCount", F::None, void) \
    X(Integer, minimumPassphraseLength, "minimumPassphraseLength", F::None, void)   \
    X(Flag, isSystem, "isSystem", F::None, void)

struct PassphraseDictionary {
    TESSARY_RECORD_MEMBERS(TESSARY_PASSPHRASE_DICTIONARY)
    TESSARY_RECORD(PassphraseDictionary)
};

}  // namespace tessary::models
