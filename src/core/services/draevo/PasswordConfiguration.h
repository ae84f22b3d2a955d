#pragma once

#include "core/record/Record.h"

namespace tessary::draevo {

#define TESSARY_DRAEVO_PASSWORD_GENERATOR_MODE(X) \
    X(Default) X(SpecifiedSettings) X(HumanReadable) X(Pattern) X(Pronounceable) X(Strong) X(Passphrase)
TESSARY_ENUM_POSITIONAL(PasswordGeneratorMode, TESSARY_DRAEVO_PASSWORD_GENERATOR_MODE)
#define TESSARY_DRAEVO_PASSPHRASE_APPEND_NUMBER(X) X(None) X(Randomly) X(LastWord)
TESSARY_ENUM_POSITIONAL(PassphraseAppendNumber, TESSARY_DRAEVO_PASSPHRASE_APPEND_NUMBER)
#define TESSARY_DRAEVO_PASSPHRASE_CAPITALIZE(X) X(None) X(FirstWord) X(All)
TESSARY_ENUM_POSITIONAL(PassphraseCapitalizeFirstLetter, TESSARY_DRAEVO_PASSPHRASE_CAPITALIZE)
#define TESSARY_DRAEVO_PASSPHRASE_DICTIONARY(X) X(English) X(French) X(German)
TESSARY_ENUM_POSITIONAL(PassphraseDictionaryValue, TESSARY_DRAEVO_PASSPHRASE_DICTIONARY)
#define TESSARY_DRAEVO_PRONOUNCEABLE_CASE(X) X(LowerCase) X(UpperCase) X(MixedCase) X(RandomCase) X(RandomMixedCase)
TESSARY_ENUM_POSITIONAL(PronounceableCaseMode, TESSARY_DRAEVO_PRONOUNCEABLE_CASE)
#define TESSARY_DRAEVO_COMPLEXITY_VALIDATION(X) X(None) X(Default) X(Warn) X(Required) X(Inherited)
TESSARY_ENUM_POSITIONAL(PasswordComplexityValidation, TESSARY_DRAEVO_COMPLEXITY_VALIDATION)

// The complexity rule a password template may carry.
#define TESSARY_DRAEVO_PASSWORD_COMPLEXITY(X)                                 \
    X(Text, id, "id", F::None, void)                                          \
    X(Integer, length, "length", F::None, void)                               \
    X(Integer, minimumLengthCount, "minimumLengthCount", F::None, void)       \
    X(Integer, minimumLowerCaseCount, "minimumLowerCaseCount", F::None, void) \
    X(Integer, minimumNumericCount, "minimumNumericCount", F::None, void)     \
    X(Integer, minimumSymbolCount, "minimumSymbolCount", F::None, void)       \
    X(Integer, minimumUpperCaseCount, "minimumUpperCaseCount", F::None, void) \
    X(Text, name, "name", F::None, void)                                      \
    X(Any, unknownProperties, "unknownProperties", F::None, void)             \
    X(Enum, validation, "validation", F::None, PasswordComplexityValidation)  \
    X(Flag, isEmpty, "isEmpty", F::None, void)

struct PasswordComplexity {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PASSWORD_COMPLEXITY)
    TESSARY_RECORD(PasswordComplexity)
    PasswordComplexity();
};

// A password template of a Draevo server and the settings the password generator starts from.
#define TESSARY_DRAEVO_PASSWORD_CONFIGURATION(X)                                                  \
    X(Integer, bracketsMin, "bracketsMin", F::None, void)                                         \
    X(Record, complexity, "complexity", F::None, PasswordComplexity)                              \
    X(Text, customCharacters, "customCharacters", F::None, void)                                  \
    X(Integer, customCharactersMin, "customCharactersMin", F::None, void)                         \
    X(Text, customExcludeCharacters, "customExcludeCharacters", F::None, void)                    \
    X(Integer, digitsMin, "digitsMin", F::None, void)                                             \
    X(Flag, excludeAmbiguousCharacters, "excludeAmbiguousCharacters", F::None, void)              \
    X(Text, excludeCharacters, "excludeCharacters", F::None, void)                                \
    X(Flag, excludeLookAlike, "excludeLookAlike", F::None, void)                                  \
    X(Integer, expiration, "expiration", F::None, void)                                           \
    X(Integer, highAnsiMin, "highAnsiMin", F::None, void)                                         \
    X(Text, id, "id", F::None, void)                                                              \
    X(Flag, includeBrackets, "includeBrackets", F::None, void)                                    \
    X(Flag, includeDigits, "includeDigits", F::None, void)                                        \
    X(Flag, includeHighAnsi, "includeHighAnsi", F::None, void)                                    \
    X(Flag, includeLowerCase, "includeLowerCase", F::None, void)                                  \
    X(Flag, includeMinus, "includeMinus", F::None, void)                                          \
    X(Flag, includeSpace, "includeSpace", F::None, void)                                          \
    X(Flag, includeSpecialChar, "includeSpecialChar", F::None, void)                              \
    X(Flag, includeUnderline, "includeUnderline", F::None, void)                                  \
    X(Flag, includeUpperCase, "includeUpperCase", F::None, void)                                  \
    X(Flag, isShared, "isShared", F::None, void)                                                  \
    X(Integer, length, "length", F::None, void)                                                   \
    X(Integer, lowerCaseMin, "lowerCaseMin", F::None, void)                                       \
    X(Integer, minusMin, "minusMin", F::None, void)                                               \
    X(Enum, mode, "mode", F::None, PasswordGeneratorMode)                                         \
    X(Text, modeString, "modeString", F::None, void)                                              \
    X(Flag, morePronounceable, "morePronounceable", F::None, void)                                \
    X(TextList, mruPattern, "mruPattern", F::None, void)                                          \
    X(TextList, mruPatternArray, "mruPatternArray", F::None, void)                                \
    X(Text, name, "name", F::None, void)                                                          \
    X(Flag, noRepeatingCharacters, "noRepeatingCharacters", F::None, void)                        \
    X(Integer, numerics, "numerics", F::None, void)                                               \
    X(Enum, passphraseAppendNumber, "passphraseAppendNumber", F::None, PassphraseAppendNumber)    \
    X(Integer, passphraseAppendNumberFrequency, "passphraseAppendNumberFrequency", F::None, void) \
    X(Enum, passphraseCapitalizeFirstLetter, "passphraseCapitalizeFirstLetter", F::None,          \
      PassphraseCapitalizeFirstLetter)                                                            \
    X(Enum, passphraseDictionary, "passphraseDictionary", F::None, PassphraseDictionaryValue)     \
    X(Text, linkedPassphraseDictionary, "linkedPassphraseDictionary", F::None, void)              \
    X(Text, passphraseDictionaryId, "passphraseDictionaryId", F::None, void)                      \
    X(Integer, passphraseLength, "passphraseLength", F::None, void)                               \
    X(Text, pattern, "pattern", F::None, void)                                                    \
    X(Flag, patternShuffleCharacters, "patternShuffleCharacters", F::None, void)                  \
    X(Integer, previewPasswordCount, "previewPasswordCount", F::None, void)                       \
    X(Enum, pronounceableCaseMode, "pronounceableCaseMode", F::None, PronounceableCaseMode)       \
    X(Integer, requiredChars, "requiredChars", F::None, void)                                     \
    X(Integer, spaceMin, "spaceMin", F::None, void)                                               \
    X(Integer, specialCharMin, "specialCharMin", F::None, void)                                   \
    X(Integer, syllables, "syllables", F::None, void)                                             \
    X(Integer, symbols, "symbols", F::None, void)                                                 \
    X(Integer, underlineMin, "underlineMin", F::None, void)                                       \
    X(Any, unknownProperties, "unknownProperties", F::None, void)                                 \
    X(Integer, upperCaseMin, "upperCaseMin", F::None, void)                                       \
    X(Text, wordSeperator, "wordSeperator", F::None, void)                                        \
    X(Flag, xmlCompliant, "xmlCompliant", F::None, void)                                          \
    X(Flag, isEmpty, "isEmpty", F::None, void)

// A fresh record (and the reader) holds the defaults of a configuration read from JSON; `created()` gives
// the one the generator screens build, whose six minimum counts start at 0 and whose pronounceable case is
// not set.
struct PasswordConfiguration {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PASSWORD_CONFIGURATION)
    TESSARY_RECORD(PasswordConfiguration)
    PasswordConfiguration();
    static PasswordConfiguration created();
};

}  // namespace tessary::draevo
