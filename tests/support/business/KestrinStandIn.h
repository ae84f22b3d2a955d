#pragma once

#include "core/common/Json.h"
#include "core/crypto/CryptoUtils.h"
#include "support/StandInServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::test {

class IdentityStandIn;

// A Kestrin Business instance in memory, behind "/api". Like a real instance it trusts only access tokens of
// its identity service: a bearer token the identity stand-in did not issue, or one that has expired, is 401. It holds
// its entries as a real instance does: the connection document encrypted under the company key, the protected values
// inside it encrypted under the entry's own password and sensitive keys, which it hands out through the key endpoints.
// A new entry keeps the keys the client generated; an update whose keys are cleared keeps the stored ones.
class KestrinStandIn : public StandInServer {
public:
    struct StoredEntry {
        Json entry;  // the Entry document as the list answers give it (metadata keys left out)
        QByteArray passwordKey;
        QByteArray sensitiveKey;
        bool denyKeys = false;  // the user may not view this entry's secrets (403)
    };
    struct StoredVault {
        Json vault;
        qint64 tick = 1;
        QString rootId;
        QList<QString> order;
        QMap<QString, StoredEntry> entries;
    };

    explicit KestrinStandIn(const IdentityStandIn& identity, QByteArray companyKey = CryptoUtils::generateKey(32));

    // "127.0.0.1:<port>", the space's `url`.
    QString address() const;

    QByteArray companyKey;
    CryptoUtils::KeyPair userKeys;  // the signed-in user's pair; the pre-login seals the company key to it
    Json currentUser;
    Json systemSettings;
    Json serverConfigurations;
    QString version = QStringLiteral("2025.2.1");
    QByteArray requiredHash;             // when set, other hashes get 403 "36"
    std::optional<int> preLoginRefusal;  // the pre-login answers 403 with this reason code
    int encryptionHealthStatus = 204;    // the answer of "/healthz", the encryption service's health check
    // The address of the encryption service this instance announces (its own "/healthz" answers for it).
    QString encryptionServiceUrl() const;
    // The health check of an instance being deployed, "/<instance>/api/healthz": the id it reports (all zeros
    // until the instance is ready) and the answer's status.
    QString deployingKestrinId = QStringLiteral("00000000-0000-0000-0000-000000000000");
    int deployingHealthStatus = 200;
    QList<Json> recentEntries;
    QList<Json> users;                 // "/users" and "/users/<id>"
    QList<Json> publicVaults;          // "/vaults/public"
    QList<Json> groups;                // "/groups"
    QMap<QString, Json> userSettings;  // written by PUT "/users/<id>/settings"
    Json entryRoles = Json::array();
    Json vaultRoles = Json::array();

    QString addVault(const QString& name, int type = 1, const QString& id = {});
    Json signedInUser() const;
    // Adds an entry whose connection document is `connection` (its "ID" is set); returns the id.
    QString addEntry(const QString& vaultId, Json connection, int metadataType = 0);
    // Stores a new connection document for an entry (encrypted under the company key), keeping its id and keys;
    // with protect() it gives an entry whose protected values open with the keys the instance hands out.
    void replaceConnection(const QString& vaultId, const QString& entryId, Json connection);
    // An entry whose data is not a ciphertext of the company key.
    QString addCorruptEntry(const QString& vaultId, const QString& name);
    // The protected-value text of `plain` under the entry's password key (type 1) or sensitive key (type 0).
    QString protect(const QString& vaultId, const QString& entryId, const QString& plain, int type) const;
    void bumpTick(const QString& vaultId);

    const StoredVault* vault(const QString& vaultId) const;
    // The vault's document as the lists answer it (name, type, state...), to change in place.
    Json& vaultDocument(const QString& vaultId);
    StoredEntry* entry(const QString& vaultId, const QString& entryId);
    // The stored connection document, decrypted with the company key.
    std::optional<Json> connectionOf(const QString& vaultId, const QString& entryId) const;

    QByteArray encryptedCompanyKey() const;

    // A route that answers 401 or 403 as the instance does (bearer and instance hash) before calling `handler`.
    // Families of routes live in files of their own and add themselves through it.
    void guard(const QByteArray& method, const QString& pattern, Handler handler);

private:
    bool authorized(const StandInRequest& request, StandInReply& refusal) const;
    Json vaultJson(const StoredVault& vault) const;
    Json entriesOf(const QString& vaultId, bool withRoot) const;
    StandInReply save(const StandInRequest& request);
    StandInReply key(const StandInRequest& request);
    StandInReply streamed(const StandInRequest& request);
    StandInReply search(const StandInRequest& request);

    const IdentityStandIn& identity_;
    QMap<QString, StoredVault> vaults_;
    QList<QString> vaultOrder_;
};

}  // namespace tessary::test
