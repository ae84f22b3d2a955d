#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace tessary {

class AppDatabase;
class CredentialStore;
class SharedPreferences;
class TessarySecureStorage;
struct BusinessApplication;

// The named preferences of earlier versions, in their fixed order.
enum class PreferencesServiceValues {
    masterKeyLessKey,
    companyKey,
    davDataKey,
    currentUserId,
    currentUserEmail,
    screenshotsDisabled,
    currentVaultId,
    accessToken,
    refreshToken,
    tokenIdOrvesk,
    accessTokenTimestamp,
    deviceVersion,
    needsRefresh,
    largePasswordTooltipSeen,
    appLock,
    bypassLock,
    setupCompleted,
    hasKestrin,
    selectedLockOption,
    selectedLockOptionTimestamp,
    currentlyUnlocking,
    isAttachment,
    languageCode,
    countryCode,
    serverVersionKestrin,
    currentKestrinId,
    browserType,
    highlightSpecialCharacters,
    lblUseFavicons,
    largeAuthenticatorQuickAccessSeen,
    downloadLocation,
    skipAutofillWarning,
};

class PreferencesServiceHelper {
public:
    static QString getPreferencesServiceValue(PreferencesServiceValues member);
    static QString getPreferencesServiceValue(const QString& key) { return key; }
};

using PreferenceValue = std::variant<bool, std::int64_t, double, QString, QStringList>;

// The front of three stores: the shared preferences (plain settings), the secure-storage file (secrets)
// and, for values earlier versions kept there, the credential store. Secret texts move towards the
// secure-storage file the first time they are read; nothing is ever written to the credential store.
class PreferenceService {
public:
    static QString companyKeyName(const QString& spaceId) { return QStringLiteral("company-key-") + spaceId; }

    // `credentials` and `registry` may be null (nothing to drain, no registry to find spaces in).
    PreferenceService(SharedPreferences& preferences, TessarySecureStorage& secure, CredentialStore* credentials,
                      AppDatabase* registry);

    // The value under the key: the shared preference (a text one is moved into secure storage; other
    // types stay where they are, with their type), else the secure-storage value, else a credential-store
    // value (moved into secure storage). Nothing when no store has it.
    std::optional<PreferenceValue> getValue(const QString& key);
    std::optional<PreferenceValue> getValue(PreferencesServiceValues member);
    std::optional<QString> getText(const QString& key);

    // Plain: stored in the shared preferences with its own type. Secure: a text goes to secure storage,
    // any other value is ignored. True unless a store failed.
    bool setValue(const QString& key, const PreferenceValue& value, bool isSecure = false);
    bool removeValue(const QString& key);

    // The company key of a Kestrin Business space: the given space, else the one the registry names (by
    // id, or the selected space). Its own "company-key-" entry, or the single-space key "companyKey" of
    // earlier versions when the registry holds no other Kestrin space (so no other space's key is ever
    // handed out). Nothing when there is no space or no usable key.
    std::optional<QByteArray> getEncryptionKey(const std::optional<QString>& applicationId = std::nullopt,
                                               const BusinessApplication* businessApplication = nullptr);

private:
    SharedPreferences& preferences_;
    TessarySecureStorage& secure_;
    CredentialStore* credentials_;
    AppDatabase* registry_;
};

}  // namespace tessary
