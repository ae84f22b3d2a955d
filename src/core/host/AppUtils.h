#pragma once

#include "core/common/Json.h"
#include "core/host/LockingOptions.h"
#include "core/host/SharedPreferences.h"
#include "core/record/Record.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace tessary {

// Stored options ("offlineOptions", "draevoSearchOptions"): exact keys; missing, null or mistyped members keep
// their default.
#define TESSARY_OFFLINE_OPTIONS(X) X(PlainFlag, forceOffline, "forceOffline", F::None, void)

struct OfflineOptions {
    TESSARY_RECORD_MEMBERS(TESSARY_OFFLINE_OPTIONS)
    TESSARY_RECORD(OfflineOptions)
};

struct AutofillOptions {
    std::optional<QMap<QString, bool>> autofillEnabled;
    std::optional<QMap<QString, bool>> autofillSyncing;
    QStringList vaultSyncing;
    std::optional<QList<QMap<QString, QStringList>>> disabledVaultsId;
    bool operator==(const AutofillOptions&) const = default;
};

// Which Draevo entry fields a search also looks in.
#define TESSARY_DRAEVO_SEARCH_OPTIONS(X)                                  \
    X(PlainFlag, includeUsername, "includeUsername", F::None, void)       \
    X(PlainFlag, includeUrl, "includeUrl", F::None, void)                 \
    X(PlainFlag, includeDescription, "includeDescription", F::None, void) \
    X(PlainFlag, includeTags, "includeTags", F::None, void)               \
    X(PlainFlag, includeHost, "includeHost", F::None, void)               \
    X(PlainFlag, includeFolder, "includeFolder", F::None, void)           \
    X(PlainFlag, includeType, "includeType", F::None, void)               \
    X(PlainFlag, includeStatusMessage, "includeStatusMessage", F::None, void)

struct DraevoSearchOptions {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_SEARCH_OPTIONS)
    TESSARY_RECORD(DraevoSearchOptions)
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
    // Marks that one of our own system dialogs is open (stored with the options, read by no lock rule).
    bool setSkipLocked(bool value);
    // The inactivity period ran out. Unless "disableAppLock" is on, re-reads the options (the other window
    // may have locked or unlocked meanwhile); with the inactivity lock on it locks when the app is unlocked
    // and the stored timestamp lies before now, stores the options and then calls `lockApp`; otherwise it
    // only moves the timestamp to now. Returns whether it locked. `now` is milliseconds since the epoch.
    bool timerCallback(const std::function<void()>& lockApp, const std::function<std::int64_t()>& now = {});
    bool getIgnorePwnCheck() const;

    static Json toJson(const AutofillOptions& options);
    static AutofillOptions autofillOptionsFromJson(const Json& json);

private:
    std::optional<Json> readJson(const QString& key) const;

    SharedPreferences& preferences_;
};

}  // namespace tessary
