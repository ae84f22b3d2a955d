#include "core/host/PreferenceService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/host/TessarySecureStorage.h"
#include "core/platform/CredentialStore.h"

#include <array>

namespace tessary {

namespace {

constexpr std::array<const char*, 32> kKeyTexts{
    "masterKeyLessKey",
    "companyKey",
    "davDataKey",
    "currentUserId",
    "currentUserEmail",
    "screenshotsDisabled",
    "currentVaultId",
    "accessToken",
    "refreshToken",
    "tokenIdOrvesk",
    "accessTokenTimestamp",
    "deviceVersion",
    "needsRefresh",
    "largePasswordTooltipSeen",
    "appLock",
    "bypassLock",
    "setupCompleted",
    "hasKestrin",
    "selectedLockOption",
    "selectedLockOptionTimestamp",
    "currentlyUnlocking",
    "isAttachment",
    "languageCode",
    "countryCode",
    "serverVersionKestrin",
    "currentKestrinId",
    "browserType",
    "highlightSpecialCharacters",
    "useRichIcons",
    "largeAuthenticatorQuickAccessSeen",
    "downloadLocation",
    "skipAutofillWarning",
};

std::optional<PreferenceValue> plainValue(const SharedPreferences& preferences, const QString& key) {
    if (const auto v = preferences.getBool(key))
        return *v;
    if (const auto v = preferences.getInt(key))
        return *v;
    if (const auto v = preferences.getDouble(key))
        return *v;
    if (const auto v = preferences.getString(key))
        return *v;
    if (const auto v = preferences.getStringList(key))
        return *v;
    return std::nullopt;
}

}  // namespace

QString PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues member) {
    return QLatin1String(kKeyTexts[static_cast<std::size_t>(member)]);
}

PreferenceService::PreferenceService(SharedPreferences& preferences, TessarySecureStorage& secure,
                                     CredentialStore* credentials, AppDatabase* registry)
    : preferences_(preferences), secure_(secure), credentials_(credentials), registry_(registry) {}

std::optional<PreferenceValue> PreferenceService::getValue(PreferencesServiceValues member) {
    return getValue(PreferencesServiceHelper::getPreferencesServiceValue(member));
}

std::optional<PreferenceValue> PreferenceService::getValue(const QString& key) {
    // The other window may have written since we last looked.
    preferences_.reload();
    if (auto plain = plainValue(preferences_, key)) {
        if (const QString* text = std::get_if<QString>(&*plain)) {
            if (secure_.write(key, *text))
                preferences_.remove(key);
        }
        return plain;
    }
    if (secure_.containsKey(key)) {
        const auto value = secure_.read(key);
        if (credentials_)
            credentials_->remove(key);
        if (value)
            return *value;
        return std::nullopt;
    }
    if (!credentials_)
        return std::nullopt;
    const auto stored = credentials_->read(key);
    if (!stored)
        return std::nullopt;
    // Drop the old entry only once its value is safe in the secure-storage file.
    if (secure_.write(key, *stored))
        credentials_->remove(key);
    return *stored;
}

std::optional<QString> PreferenceService::getText(const QString& key) {
    const auto value = getValue(key);
    if (!value || !std::holds_alternative<QString>(*value))
        return std::nullopt;
    return std::get<QString>(*value);
}

bool PreferenceService::setValue(const QString& key, const PreferenceValue& value, bool isSecure) {
    if (isSecure) {
        if (const QString* text = std::get_if<QString>(&value))
            return secure_.write(key, *text);
        return true;
    }
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return preferences_.setBool(key, v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return preferences_.setInt(key, v);
            else if constexpr (std::is_same_v<T, double>)
                return preferences_.setDouble(key, v);
            else if constexpr (std::is_same_v<T, QString>)
                return preferences_.setString(key, v);
            else
                return preferences_.setStringList(key, v);
        },
        value);
}

bool PreferenceService::removeValue(const QString& key) {
    return preferences_.remove(key);
}

std::optional<QByteArray> PreferenceService::getEncryptionKey(const std::optional<QString>& applicationId,
                                                              const BusinessApplication* businessApplication) {
    std::optional<BusinessApplication> space;
    if (businessApplication)
        space = *businessApplication;
    else if (registry_)
        space = registry_->getBusinessApplication(applicationId);
    if (!space) {
        LogHelper::log(QStringLiteral("Can't identify current business data source."));
        return std::nullopt;
    }
    auto keyText = getText(companyKeyName(space->id.value_or(QString())));
    if (!keyText || keyText->isEmpty()) {
        // The single company key of earlier versions belongs to their only space; with more than one
        // Kestrin space it could be another space's key.
        const bool onlySpace = !registry_ || registry_->getAllBusinessApplications().size() <= 1;
        keyText =
            onlySpace
                ? getText(PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues::companyKey))
                : std::nullopt;
    }
    if (!keyText || keyText->isEmpty())
        return std::nullopt;
    const auto key = CryptoUtils::fromBase64(*keyText);
    if (!key || key->isEmpty()) {
        LogHelper::log(QStringLiteral("The company key of space ") + space->id.value_or(QString()) +
                       QStringLiteral(" is not readable"));
        return std::nullopt;
    }
    return key;
}

}  // namespace tessary
