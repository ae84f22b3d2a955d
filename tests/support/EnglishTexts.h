#pragma once

#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"

#include <memory>

namespace tessary::test {

// The English texts active for as long as the guard lives, so screens show their real texts, not their keys.
struct EnglishTexts {
    EnglishTexts() {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
    }
    ~EnglishTexts() { i18n::setActiveLocalizations(nullptr); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};

}  // namespace tessary::test
