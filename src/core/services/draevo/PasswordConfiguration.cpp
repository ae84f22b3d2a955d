#include "core/services/draevo/PasswordConfiguration.h"

#include "core/models/RecordDefaults.h"
#include "core/record/RecordEngine.h"

namespace tessary::draevo {

TESSARY_RECORD_DEFINE(PasswordComplexity, TESSARY_DRAEVO_PASSWORD_COMPLEXITY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(PasswordConfiguration, TESSARY_DRAEVO_PASSWORD_CONFIGURATION, RF::ExactKeys)

namespace {
constexpr const char* kZeroGuid = "00000000-0000-0000-0000-000000000000";
}

PasswordComplexity::PasswordComplexity() {
    static const Json defaults = [] {
        Json d = models::blankDefaults(recordInfo());
        d["unknownProperties"] = Json::array();
        d["validation"] = 0;
        return d;
    }();
    models::applyDefaults(recordInfo(), this, defaults);
}

PasswordConfiguration::PasswordConfiguration() {
    static const Json defaults = [] {
        Json d = models::blankDefaults(recordInfo(), {"complexity"});
        for (const char* one :
             {"bracketsMin", "customCharactersMin", "digitsMin", "highAnsiMin", "lowerCaseMin", "minusMin", "numerics",
              "spaceMin", "specialCharMin", "syllables", "symbols", "underlineMin", "upperCaseMin"})
            d[one] = 1;
        d["includeDigits"] = true;
        d["includeLowerCase"] = true;
        d["includeUpperCase"] = true;
        d["patternShuffleCharacters"] = true;
        d["length"] = 8;
        d["mode"] = static_cast<int>(PasswordGeneratorMode::SpecifiedSettings);
        d["passphraseLength"] = 5;
        d["previewPasswordCount"] = 30;
        d["pronounceableCaseMode"] = static_cast<int>(PronounceableCaseMode::MixedCase);
        d["linkedPassphraseDictionary"] = kZeroGuid;
        d["passphraseDictionaryId"] = kZeroGuid;
        d["wordSeperator"] = "-";
        d["mruPattern"] = Json::array();
        d["mruPatternArray"] = Json::array();
        d["unknownProperties"] = Json::array();
        return d;
    }();
    models::applyDefaults(recordInfo(), this, defaults);
}

PasswordConfiguration PasswordConfiguration::created() {
    PasswordConfiguration configuration;
    for (auto* count : {&configuration.bracketsMin, &configuration.highAnsiMin, &configuration.minusMin,
                        &configuration.spaceMin, &configuration.specialCharMin, &configuration.underlineMin})
        *count = 0;
    configuration.pronounceableCaseMode.reset();
    return configuration;
}

}  // namespace tessary::draevo
