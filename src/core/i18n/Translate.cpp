#include "core/i18n/Translate.h"

#include "core/i18n/LocaleFiles.h"

#include <mutex>

namespace tessary {

namespace {

std::mutex& activeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const i18n::Localizations>& activeSlot() {
    static std::shared_ptr<const i18n::Localizations> slot;
    return slot;
}

}  // namespace

namespace i18n {

void setActiveLocalizations(std::shared_ptr<const Localizations> localizations) {
    const std::lock_guard lock(activeMutex());
    activeSlot() = std::move(localizations);
}

std::shared_ptr<const Localizations> activeLocalizations() {
    const std::lock_guard lock(activeMutex());
    return activeSlot();
}

QString activeLanguageTag() {
    const auto active = activeLocalizations();
    return active ? active->languageTag() : QString();
}

bool activateLocale(const QString& languageCode, const QString& countryCode) {
    auto table = std::make_shared<Localizations>();
    const QString language = LocaleFiles::isSupported(languageCode) ? languageCode : QStringLiteral("en");
    if (!table->load(language, countryCode))
        return false;
    setActiveLocalizations(std::move(table));
    return true;
}

}  // namespace i18n

QString translate(const QString& key, const TranslateOptions& options) {
    if (key.isNull())
        return QString(QLatin1String(""));
    const auto active = i18n::activeLocalizations();
    if (!active)
        return key;
    const QString text = active->translate(key, options.valuesToReplace);
    return options.toLowerCase ? text.toLower() : text;
}

QString translate(const QString& key, const QStringList& values) {
    return translate(key, TranslateOptions{false, values});
}

}  // namespace tessary
