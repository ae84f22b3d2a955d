#pragma once

#include "core/common/Json.h"
#include "support/StandInServer.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

namespace tessary::test {

// A Draevo server on loopback: instance information, device sign-in and token refresh at "api/connect/*",
// data-source information, the account, vaults, the partial-connection tree with its summary, vault entries
// (bare arrays holding plain JSON data), one entry with its sensitive-data variants, create, update, delete,
// edit locks, check-out and check-in, multi-vault search and secure messages. Answers use the envelope
// {"result", "data", "errorMessage"} where the real server does and bare JSON where it does not. Every
// private path requires a bearer token the stand-in issued, still accepts and that has not expired; the
// token endpoint takes only the client's seven refresh fields in their order.
class DraevoStandIn {
public:
    DraevoStandIn();

    QString address() const;  // "https://127.0.0.1:port"

    // Tokens: a fresh access token (expiring in `seconds`) that the server accepts, and a refresh token.
    Json issueTokens(qint64 accessSeconds = 3600);
    // The same for another user of this server: its ID token names the account's "name" and "id", and
    // "api/account" answers that account for the access token.
    Json issueTokensFor(const Json& user, qint64 accessSeconds = 3600);
    void revokeAccessTokens() { accessTokens.clear(); }

    // Content: vaults, one tree per vault, entries per vault (their "data" the entry document as JSON text).
    void addVault(const QString& id, const QString& name);
    Json& addEntry(const QString& vaultId, const QString& id, const Json& document);
    // Protects a vault with its own password: the list carries a hash in its repository settings, and the
    // vault login ("api/security/repositories/<id>/login") accepts only this password.
    void setVaultPassword(const QString& vaultId, const QString& password);
    // The tree of a vault built from its entries: the root with one child node per entry, or, with
    // `nestFolders`, folder entries (type 25) holding the entries and folders filed under their path.
    Json treeOf(const QString& vaultId) const;
    bool nestFolders = false;

    StandInServer server;
    QString version = QStringLiteral("2025.3.0.1");
    QSet<QString> accessTokens;
    QString refreshToken;
    bool refuseRefresh = false;
    int refreshes = 0;

    // Device sign-in: polls answered "authorization_pending" before approval; "access_denied" when denied.
    QString deviceCode = QStringLiteral("device-code-1");
    int pendingPolls = 1;
    bool denyDevice = false;
    int devicePolls = 0;
    int slowDownPolls = 0;  // polls answered "slow_down" before the others
    // The account an approved device sign-in signs in (null: `account`). With `deviceUserTurns`, each new
    // device authorization takes the next account in turn, so a second sign-in brings a second user.
    Json deviceUser;
    std::vector<Json> deviceUserTurns;
    int deviceAuthorizations = 0;
    QString issuer;                         // the ID tokens' "iss" (empty: this server's address)
    std::map<QString, Json> tokenAccounts;  // access token -> the account "api/account" answers

    Json vaults = Json::array();
    std::map<QString, Json> entries;    // vault id -> array of entries
    std::map<QString, Json> sensitive;  // entry id -> the sensitive document
    std::set<QString> locked;
    std::set<QString> checkedOut;
    Json messages = Json::array();
    Json notifications = Json::array();
    std::map<QString, Json> checkouts;    // checkout id -> checkout
    std::map<QString, Json> nextActions;  // entry id -> the whole answer
    Json bigTree;                         // when set, answered for every tree request
    bool rootCarriesVaultId = false;      // a tree root names its vault (else its repository id is empty)
    std::map<QString, Json> users;        // user id -> the user entity
    std::map<QString, Json> attachments;  // attachment id -> the attachment
    Json savedFromMessages = Json::array();
    std::map<QString, QString> vaultPasswords;  // vault id -> its own password
    int vaultLogins = 0;
    Json account = Json{{"id", "user-ada"}, {"name", "ada"}, {"isAdmin", true}};  // "api/account"
    QStringList favoriteVaults;                    // "api/connections/favorite-repositories"
    Json webSettings = Json{{"usageProfile", 3}};  // "api/user-web-settings", replaced by a PUT

private:
    bool authorized(const StandInRequest& request) const;
    Json* findEntry(const QString& entryId);
    void routes();
};

// An envelope answer.
QByteArray envelope(const Json& data, int result = 1);

}  // namespace tessary::test
