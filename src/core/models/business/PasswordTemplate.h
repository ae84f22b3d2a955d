#pragma once

#include "core/models/business/Audit.h"
#include "core/record/Record.h"

namespace tessary::models {

// A password template of a Kestrin Business instance. The character-usage flags read as false and the counts
// and the generator mode as 0 when the instance sends none. The passphrase settings travel as the object the
// instance sent until the generators model them.
#define TESSARY_PASSWORD_TEMPLATE(X)                                                   \
    X(Record, audit, "audit", F::None, Audit)                                          \
    X(Text, customChars, "customChars", F::None, void)                                 \
    X(PlainFlag, customCharUsage, "customCharUsage", F::None, void)                    \
    X(PlainFlag, digitCharUsage, "digitCharUsage", F::None, void)                      \
    X(Text, excludedChars, "excludedChars", F::None, void)                             \
    X(Text, id, "id", F::None, void)                                                   \
    X(Flag, isTrusted, "isTrusted", F::None, void)                                     \
    X(PlainFlag, lowercaseCharUsage, "lowercaseCharUsage", F::None, void)              \
    X(PlainInteger, minCustomCharCount, "minCustomCharCount", F::None, void)           \
    X(PlainInteger, minDigitCharCount, "minDigitCharCount", F::None, void)             \
    X(PlainInteger, minLowercaseLetterCount, "minLowercaseLetterCount", F::None, void) \
    X(PlainInteger, minPasswordLength, "minPasswordLength", F::None, void)             \
    X(PlainInteger, minSymbolCharCount, "minSymbolCharCount", F::None, void)           \
    X(PlainInteger, minUppercaseLetterCount, "minUppercaseLetterCount", F::None, void) \
    X(Text, name, "name", F::None, void)                                               \
    X(PlainFlag, symbolCharUsage, "symbolCharUsage", F::None, void)                    \
    X(PlainFlag, uppercaseCharUsage, "uppercaseCharUsage", F::None, void)              \
    X(PlainInteger, passwordGeneratorMode, "passwordGeneratorMode", F::None, void)     \
    X(Opaque, passphraseConfiguration, "passphraseConfiguration", F::None, void)

struct PasswordTemplate {
    TESSARY_RECORD_MEMBERS(TESSARY_PASSWORD_TEMPLATE)
    TESSARY_RECORD(PasswordTemplate)
};

}  // namespace tessary::models
