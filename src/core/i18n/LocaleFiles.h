#pragma once

#include <QString>
#include <QStringList>

namespace tessary::i18n {

// Which string table serves a locale, and which UI languages exist. Pure functions over fixed lists, so a
// locale or a tag that comes from outside can only ever select one of the known table names.
struct LocaleFiles {
    // The 15 supported UI locales as language tags, in the order of the language list.
    static const QStringList& supportedTags();

    // Canonical codes: deprecated language and region codes replaced by their preferred values.
    static QString canonicalLanguage(const QString& language);
    static QString canonicalRegion(const QString& region);

    // True when the canonical language is the language of one of the supported locales.
    static bool isSupported(const QString& language);

    // Base name of the table (without ".json") for a locale: en_US, zh-CHS, zh-TW or the language code.
    static QString tableForLocale(const QString& language, const QString& country);

    // Table for a language tag given from outside (native prompts): "en-US" in any case and "en" read
    // en_US; any other tag is accepted only when it names a supported table, else English.
    static QString tableForTag(const QString& tag);
};

}  // namespace tessary::i18n
