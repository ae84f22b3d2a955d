#pragma once

#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/store/ObjectBoxService.h"

#include <functional>

namespace tessary::store {

// A space as the cache search names it in its results.
struct SearchSpace {
    QString id;
    QString name;
    QString address;  // the instance's host, or the Draevo server's access address
    bool draevo = false;
    bool personal = false;  // a Kestrin Personal space
    std::optional<QString> userId;

    static SearchSpace of(const BusinessApplication& space);
    static SearchSpace of(const DraevoApplication& space);
    // "PasswordKestrin", "Personal" or "Draevo": the space's kind as quick access names it.
    QString lightApplicationType() const;
};

// One row of the multi-space result list for a match in a space's cache.
struct CacheSearchRow {
    std::optional<models::Vault> vault;
    std::optional<models::DraevoVault> draevoVault;
    QString spaceName;
    QString spaceId;
    QString spaceAddress;
    // Draevo: the cached entry with its data decrypted. Kestrin Business: the entry as cached, and its decrypted
    // form in `decryptedEntry`.
    models::Entry entry;
    std::optional<models::DecryptedEntry> decryptedEntry;
    QString applicationType;  // "PasswordKestrin" or "Draevo"
    QString source = QStringLiteral("Locale");
};

// The keyword search over one space's cache, in the two shapes its callers want: the quick-access entities the
// main window sends to the quick-access window (one per vault, the matching entries inside) and the rows of the
// multi-space search. Which entries match is `ObjectBoxService::findEntriesByKeyword`; a private Draevo vault
// (empty name) is named by the "lblPrivateVault" text.
class CacheKeywordSearch {
public:
    using Translate = std::function<QString(const QString& key)>;
    // The Kestrin Business decryption of one cached entry with the space's company key; nothing when it fails.
    using DecryptEntry = std::function<std::optional<models::DecryptedEntry>(const models::Entry&)>;

    explicit CacheKeywordSearch(ObjectBoxService& service, Translate translate = {});

    // A JSON array of quick-access entities ("entries", "partialConnectionModel", "vault", "draevoVault",
    // "source", "application", "draevoUser", "user"; absent members null), in the order of each vault's first
    // match. Kestrin entities carry the space's cached user, Draevo ones the cached tree of the vault and the
    // cached account information.
    Json quickAccessEntities(const SearchSpace& space, const QString& keyword);
    // Kestrin Business matches that `decrypt` cannot read are left out.
    std::vector<CacheSearchRow> customEntries(const SearchSpace& space, const QString& keyword,
                                              const DecryptEntry& decrypt);

private:
    std::vector<ObjectBoxService::KeywordMatch> matches(const SearchSpace& space, const QString& keyword);

    ObjectBoxService& service_;
    Translate translate_;
};

}  // namespace tessary::store
