#pragma once

#include "core/i18n/Localizations.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tessary {

struct TranslateOptions {
    bool toLowerCase = false;
    QStringList valuesToReplace;
};

// The text of a key in the active UI language (English fallback, then the key itself), with its
// placeholders filled. A null key gives the empty text; with no table active yet the key is returned.
QString translate(const QString& key, const TranslateOptions& options = {});
QString translate(const QString& key, const QStringList& values);

namespace i18n {

// The table every translate() call reads. Set by the application at start and when the user changes
// the language; one table for the process, replaced as a whole.
void setActiveLocalizations(std::shared_ptr<const Localizations> localizations);
std::shared_ptr<const Localizations> activeLocalizations();

// The language tag of the active table, or the empty text when none is active.
QString activeLanguageTag();

// Loads the table of a locale (the preferences "languageCode" and "countryCode"; an unsupported or
// missing language reads English) and makes it the active one. False when the tables cannot be read.
bool activateLocale(const QString& languageCode, const QString& countryCode = {});

}  // namespace i18n
}  // namespace tessary
