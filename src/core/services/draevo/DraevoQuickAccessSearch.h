#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/SearchResultConnection.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// One search hit as the quick-access window lists it: an entry without data, with the user names and the
// password and one-time-password flags the server resolved.
struct DraevoSearchDecryptedEntry {
    models::DecryptedEntry entry;
    std::optional<QString> userName;
    std::optional<QString> userNameFormatted;
    std::optional<QString> credentialUserName;
    std::optional<bool> hasPassword;
    std::optional<bool> hasOTP;

    static DraevoSearchDecryptedEntry fromResult(const models::SearchResultConnection& result);
    // What the window shows: the credential's user name, else the formatted one, else the plain one.
    QString displayUserName() const;
};

// The hits of one vault, in answer order, each entry once.
struct DraevoQuickAccessVault {
    models::DraevoVault vault;
    QList<DraevoSearchDecryptedEntry> entries;
};

// The search of the quick-access window: by entry name across the given vaults of one space, with
// credentials resolved by the server; the hits grouped by vault. `onVault` is told of each vault met in the
// results (the window's quick-access model adds it when it does not hold it yet).
class DraevoQuickAccessSearch {
public:
    DraevoQuickAccessSearch(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    QFuture<QList<DraevoQuickAccessVault>> quickAccessSearchMultivaultBySpace(
        const DraevoApplication& space, const QList<models::DraevoVault>& vaults, const QString& searchText,
        std::function<void(const models::DraevoVault&)> onVault = {});

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
