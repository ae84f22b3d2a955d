#pragma once

#include "core/common/Json.h"
#include "core/host/LockingOptions.h"
#include "core/host/SharedPreferences.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary {

struct OfflineOptions {
    bool forceOffline = false;
    bool operator==(const OfflineOptions&) const = default;
};

struct AutofillOptions {
    std::optional<QMap<QString, bool>> autofillEnabled;
    std::optional<QMap<QString, bool>> autofillSyncing;
    QStringList vaultSyncing;
    std::optional<QList<QMap<QString, QStringList>>> disabledVaultsId;
    bool operator==(const AutofillOptions&) const = default;
};

// Which Draevo entry fields a search also looks in.
struct DraevoSearchOptions {
    bool includeUsername = false;
    bool includeUrl = false;
    bool includeDescription = false;
    bool includeTags = false;
    bool includeHost = false;
    bool includeFolder = false;
    bool includeType = false;
    bool includeStatusMessage = false;
    bool operator==(const DraevoSearchOptions&) const = default;
};

enum class SearchParameter { AND, OR };

// Small operations many screens need: the version text, the release-notes banner, the company-key hash,
// and the user's stored options (one shared-preferences key each, most as JSON text).
class AppUtils {
public:
    explicit AppUtils(SharedPreferences& preferences) : preferences_(preferences) {}

    // "major.minor.patch build N" by default; "major.minor" with onlyMajorVersion; the bare version with
    // stripBuildNumber.
    static QString getApplicationVersion(bool onlyMajorVersion = false, bool stripBuildNumber = false);
    static QString getDesktopPreferredLanguage() { return QStringLiteral("en_US"); }
    // The identifier of a company key: base64 of the last 5 bytes of its SHA-256; nothing unless the key
    // has exactly 32 bytes.
    static std::optional<QString> kestrinHashOf(const QByteArray& companyKey);
    // Whether `stored` orders strictly before `current` as semantic versions; false when either is unreadable.
    static bool isOlderVersion(const QString& stored, const QString& current);

    void saveCurrentTessaryVersion();
    void resetCurrentTessaryVersion();
    bool shouldShowReleaseNoteBanner() const;

    bool setOfflineOptions(const OfflineOptions& options);
    OfflineOptions getOfflineOptions() const;
    bool setAutofillOptions(const AutofillOptions& options);
    AutofillOptions getAutofillOptions() const;
    bool setDraevoSearchOptions(const DraevoSearchOptions& options);
    DraevoSearchOptions getDraevoSearchOptions() const;
    void setSearchParameters(SearchParameter parameter);
    SearchParameter getSearchParameter() const;
    void setIgnorePwnCheck();

    // The app-lock settings ("lockingOptions"): defaults when nothing is stored; reading writes nothing.
    LockingOptions getLockingOptions() const;
    // The same after re-reading the store, to see what the other window wrote.
    LockingOptions getUpdatedLockingOptions();
    bool setLockingOptions(const LockingOptions& options);
    bool getIgnorePwnCheck() const;

    static Json toJson(const AutofillOptions& options);
    static AutofillOptions autofillOptionsFromJson(const Json& json);

private:
    std::optional<Json> readJson(const QString& key) const;

    SharedPreferences& preferences_;
};

}  // namespace tessary
