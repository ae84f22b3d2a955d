#include "support/business/KestrinStandIn.h"

#include "support/business/IdentityStandIn.h"
#include "support/business/KestrinJson.h"

#include <QDateTime>
#include <QUuid>

namespace tessary::test {
namespace {

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::string b64(const QByteArray& bytes) {
    return bytes.toBase64().toStdString();
}

QByteArray keyFrom(const Json& metadata, const char* name) {
    if (!metadata.is_object() || !metadata.contains(name) || !metadata[name].is_string())
        return {};
    return QByteArray::fromBase64(QByteArray::fromStdString(metadata[name].get<std::string>()));
}

Json audit() {
    Json json = Json::object();
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    json["createdBy"] = "user-1";
    json["createdDate"] = now;
    json["modifiedBy"] = "user-1";
    json["modifiedDate"] = now;
    return json;
}

Json allEntryRights() {
    Json rights = Json::object();
    for (const char* name : {"addEntries", "deleteEntries", "editEntries", "executeEntries", "viewEntries",
                             "viewPassword", "viewSensitive"})
        rights[name] = true;
    return rights;
}

}  // namespace

KestrinStandIn::KestrinStandIn(const IdentityStandIn& identity, QByteArray keyBytes)
    : companyKey(std::move(keyBytes)), identity_(identity) {
    userKeys = *CryptoUtils::generateKeyPair();
    currentUser = Json::object();
    currentUser["id"] = "user-1";
    currentUser["name"] = "Ada Example";
    currentUser["email"] = "ada@example.test";
    currentUser["isAdministrator"] = false;
    currentUser["canAccessOffline"] = false;
    currentUser["userVaultState"] = 1;
    systemSettings = Json::object();
    systemSettings["allowUserVault"] = true;
    systemSettings["usageProfile"] = 0;
    systemSettings["kestrinNotification"] = Json::object();
    serverConfigurations = Json::object();
    serverConfigurations["isSolo"] = false;
    serverConfigurations["integration"] = Json::object();
    serverConfigurations["integration"]["minimalTessaryVersion"] = "2020.1.0";
    serverConfigurations["integration"]["maximalTessaryVersion"] = "2099.1.0";

    on("GET", QStringLiteral("/api/version"), [this](const StandInRequest&) {
        return StandInReply{200, version.toUtf8(), "text/plain"};
    });
    on("GET", QStringLiteral("/api/server-configurations"),
       [this](const StandInRequest&) { return StandInReply::json(dump(serverConfigurations)); });
    on("GET", QStringLiteral("/healthz"),
       [this](const StandInRequest&) { return StandInReply::withStatus(encryptionHealthStatus); });
    on("GET", QStringLiteral("/[^/]+/api/healthz"), [this](const StandInRequest&) {
        Json answer = Json::object();
        answer["kestrinId"] = deployingKestrinId.toStdString();
        return StandInReply::json(dump(answer), deployingHealthStatus);
    });
    guard("POST", QStringLiteral("/api/authentication/pre-login"), [this](const StandInRequest&) {
        if (preLoginRefusal)
            return StandInReply::json(QByteArray::number(*preLoginRefusal), 403);
        Json answer = Json::object();
        answer["authenticatedUser"] = currentUser;
        answer["canUseEmergencyKey"] = false;
        answer["encryptedKestrinKey"] = encryptedCompanyKey().toStdString();
        return StandInReply::json(dump(answer));
    });
    guard("GET", QStringLiteral("/api/users/current"),
          [this](const StandInRequest&) { return StandInReply::json(dump(signedInUser())); });
    guard("GET", QStringLiteral("/api/system-settings"),
          [this](const StandInRequest&) { return StandInReply::json(dump(systemSettings)); });
    guard("GET", QStringLiteral("/api/vaults"), [this](const StandInRequest&) {
        Json list = Json::array();
        for (const QString& id : vaultOrder_)
            list.push_back(vaultJson(vaults_[id]));
        return StandInReply::json(dump(list));
    });
    guard("GET", QStringLiteral("/api/vaults/([^/]+)"), [this](const StandInRequest& request) {
        const QString id = request.match.captured(1);
        if (!vaults_.contains(id))
            return StandInReply::withStatus(404);
        return StandInReply::json(dump(vaultJson(vaults_[id])));
    });
    guard("GET", QStringLiteral("/api/transaction-states"), [this](const StandInRequest&) {
        Json states = Json::object();
        states["vaults"] = Json::object();
        for (const QString& id : vaultOrder_) {
            Json state = Json::object();
            state["vaultId"] = id.toStdString();
            state["id"] = QString(QStringLiteral("state-") + id).toStdString();
            state["tick"] = vaults_[id].tick;
            states["vaults"][id.toStdString()] = state;
        }
        states["system"] = Json{{"id", "system"}, {"tick", 1}};
        return StandInReply::json(dump(states));
    });
    guard("GET", QStringLiteral("/api/vaults/([^/]+)/entries"), [this](const StandInRequest& request) {
        const QString id = request.match.captured(1);
        if (!vaults_.contains(id))
            return StandInReply::withStatus(404);
        return StandInReply::json(dump(entriesOf(id, true)));
    });
    guard("GET", QStringLiteral("/api/offline/vaults/([^/]+)/entries"), [this](const StandInRequest& request) {
        const QString id = request.match.captured(1);
        if (!vaults_.contains(id))
            return StandInReply::withStatus(404);
        return StandInReply::json(dump(entriesOf(id, true)));
    });
    guard("GET", QStringLiteral("/api/vaults/([^/]+)/[eE]ntries/([^/]+)"), [this](const StandInRequest& request) {
        StoredEntry* stored = entry(request.match.captured(1), request.match.captured(2));
        return stored ? StandInReply::json(dump(stored->entry)) : StandInReply::withStatus(404);
    });
    guard("GET", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/(password-key|sensitive-key)"),
          [this](const StandInRequest& request) { return key(request); });
    guard("GET", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/password-key-permission"),
          [this](const StandInRequest& request) {
              StoredEntry* stored = entry(request.match.captured(1), request.match.captured(2));
              if (!stored)
                  return StandInReply::withStatus(404);
              if (stored->denyKeys)
                  return StandInReply::json("\"5\"", 403);
              Json answer = Json::object();
              answer["passwordKey"] = b64(stored->passwordKey);
              answer["sensitiveKey"] = b64(stored->sensitiveKey);
              answer["version"] = 1;
              return StandInReply::json(dump(answer));
          });
    guard("POST", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/show-password"),
          [](const StandInRequest&) { return StandInReply::json("true"); });
    guard("PUT", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)"),
          [this](const StandInRequest& request) { return save(request); });
    guard("DELETE", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)"), [this](const StandInRequest& request) {
        const QString vaultId = request.match.captured(1);
        const QString entryId = request.match.captured(2);
        if (!entry(vaultId, entryId))
            return StandInReply::withStatus(404);
        vaults_[vaultId].entries.remove(entryId);
        vaults_[vaultId].order.removeAll(entryId);
        bumpTick(vaultId);
        return StandInReply::json("true");
    });
    guard("GET", QStringLiteral("/api/vaults/([^/]+)/entry-states"), [this](const StandInRequest& request) {
        const QString vaultId = request.match.captured(1);
        Json states = Json::array();
        if (const StoredVault* stored = vault(vaultId)) {
            for (const QString& id : stored->order) {
                Json state = Json::object();
                state["entryId"] = id.toStdString();
                state["vaultId"] = vaultId.toStdString();
                state["isCheckedOut"] = false;
                state["isLockedForEdit"] = false;
                state["isOpened"] = false;
                states.push_back(state);
            }
        }
        return StandInReply::json(dump(states));
    });
    guard("PUT", QStringLiteral("/api/users/([^/]+)/recent-entries"), [this](const StandInRequest& request) {
        if (auto body = parse(request.body))
            recentEntries.append(*body);
        return StandInReply::json("true");
    });
    guard("GET", QStringLiteral("/api/users/([^/]+)/recent-entries"), [this](const StandInRequest&) {
        Json list = Json::array();
        for (const Json& item : recentEntries)
            list.push_back(item);
        return StandInReply::json(dump(list));
    });
    guard("DELETE", QStringLiteral("/api/users/([^/]+)/recent-entries/([^/]+)/([^/]+)"),
          [this](const StandInRequest& request) {
              const qsizetype before = recentEntries.size();
              recentEntries.removeIf([&](const Json& item) {
                  return item.value("vaultId", "") == request.match.captured(2).toStdString() &&
                         item.value("entryId", "") == request.match.captured(3).toStdString();
              });
              return before == recentEntries.size() ? StandInReply::withStatus(404) : StandInReply::json("true");
          });
    guard("PUT", QStringLiteral("/api/users/([^/]+)/settings"), [this](const StandInRequest& request) {
        const auto body = parse(request.body);
        if (!body || !body->is_object())
            return StandInReply::withStatus(400);
        userSettings[request.match.captured(1)] = *body;
        return StandInReply::json("true");
    });
    guard("GET", QStringLiteral("/api/users"), [this](const StandInRequest&) {
        Json list = Json::array();
        for (const Json& user : users)
            list.push_back(user);
        return StandInReply::json(dump(list));
    });
    guard("GET", QStringLiteral("/api/users/([^/]+)"), [this](const StandInRequest& request) {
        const std::string id = request.match.captured(1).toStdString();
        if (id == "current")
            return StandInReply::json(dump(signedInUser()));
        for (const Json& user : users)
            if (user.value("id", "") == id)
                return StandInReply::json(dump(user));
        return StandInReply::withStatus(404);
    });
    guard("GET", QStringLiteral("/api/roles/entry"),
          [this](const StandInRequest&) { return StandInReply::json(dump(entryRoles)); });
    guard("GET", QStringLiteral("/api/roles/vault"),
          [this](const StandInRequest&) { return StandInReply::json(dump(vaultRoles)); });
    guard("POST", QStringLiteral("/api/vault-operations/(copy|move)"), [this](const StandInRequest& request) {
        const auto body = parse(request.body);
        if (!body || !body->is_object())
            return StandInReply::withStatus(400);
        const QString destination = QString::fromStdString(body->value("destinationVaultId", ""));
        const QString source = QString::fromStdString(body->value("sourceVaultId", ""));
        if (!vaults_.contains(destination))
            return StandInReply::withStatus(404);
        QList<Json> items;
        if ((*body)["mainEntryRequest"].is_object())
            items.append((*body)["mainEntryRequest"]);
        for (const Json& item : body->value("destinationEntryRequests", Json::array()))
            items.append(item);
        Json made = Json::array();
        for (const Json& item : items) {
            Json entryJson = item.value("entry", Json::object());
            const QString originalId = QString::fromStdString(item.value("originalId", ""));
            StoredEntry stored;
            if (request.match.captured(1) == QStringLiteral("move") && entry(source, originalId)) {
                stored = *entry(source, originalId);
                vaults_[source].entries.remove(originalId);
                vaults_[source].order.removeAll(originalId);
            } else {
                stored.passwordKey = CryptoUtils::generateKey(32);
                stored.sensitiveKey = CryptoUtils::generateKey(32);
                entryJson["id"] = newId().toStdString();
            }
            stored.entry = entryJson;
            const QString id = QString::fromStdString(entryJson.value("id", ""));
            vaults_[destination].entries[id] = stored;
            vaults_[destination].order.append(id);
            made.push_back(entryJson);
        }
        bumpTick(destination);
        return StandInReply::json(dump(made));
    });
    guard("PUT",
          QStringLiteral("/api/vaults/00000000-0000-0000-0000-000000910BA1/global-entries/([^/]+)/global-template"),
          [](const StandInRequest& request) {
              const auto body = parse(request.body);
              return body && body->is_object() ? StandInReply::json(request.body) : StandInReply::withStatus(400);
          });
    guard("POST", QStringLiteral("/api/autofill/from-vaults-list/streamed"),
          [this](const StandInRequest& request) { return streamed(request); });
    guard("POST", QStringLiteral("/api/searches/entries"),
          [this](const StandInRequest& request) { return search(request); });
    // Added after the one-vault route, which would otherwise take "public" for a vault id.
    guard("GET", QStringLiteral("/api/vaults/public"), [this](const StandInRequest&) {
        Json list = Json::array();
        for (const Json& vault : publicVaults)
            list.push_back(vault);
        return StandInReply::json(dump(list));
    });
    guard("GET", QStringLiteral("/api/groups"), [this](const StandInRequest&) {
        Json list = Json::array();
        for (const Json& group : groups)
            list.push_back(group);
        return StandInReply::json(dump(list));
    });
}

Json& KestrinStandIn::vaultDocument(const QString& vaultId) {
    return vaults_[vaultId].vault;
}

QString KestrinStandIn::address() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QString KestrinStandIn::encryptionServiceUrl() const {
    return QStringLiteral("https://") + address();
}

QByteArray KestrinStandIn::encryptedCompanyKey() const {
    return CryptoUtils::encryptAsymmetric(companyKey, userKeys.publicKey).value_or(QByteArray()).toBase64();
}

bool KestrinStandIn::authorized(const StandInRequest& request, StandInReply& refusal) const {
    const QByteArray authorization = request.header("authorization");
    const QByteArray bearer = authorization.startsWith("Bearer ") ? authorization.mid(7) : QByteArray();
    if (!identity_.acceptsAccessToken(bearer)) {
        refusal = StandInReply::withStatus(401);
        return false;
    }
    if (!requiredHash.isEmpty() && request.header("kestrin-hash") != requiredHash) {
        refusal = StandInReply::json("36", 403);
        return false;
    }
    return true;
}

// The user as the instance holds it, with the settings last saved for that user.
Json KestrinStandIn::signedInUser() const {
    Json answer = currentUser;
    const QString id = QString::fromStdString(currentUser.value("id", std::string()));
    if (userSettings.contains(id))
        answer["settings"] = userSettings.value(id);
    return answer;
}

void KestrinStandIn::guard(const QByteArray& method, const QString& pattern, Handler handler) {
    on(method, pattern, [this, handler = std::move(handler)](const StandInRequest& request) {
        StandInReply refusal;
        if (!authorized(request, refusal))
            return refusal;
        return handler(request);
    });
}

QString KestrinStandIn::addVault(const QString& name, int type, const QString& givenId) {
    const QString id = givenId.isEmpty() ? newId() : givenId;
    StoredVault stored;
    stored.vault = Json::object();
    stored.vault["id"] = id.toStdString();
    stored.vault["name"] = name.toStdString();
    stored.vault["type"] = type;
    stored.vault["state"] = 0;
    stored.vault["aggregatedUserPermissions"] = Json{{"viewVault", true}, {"addEntries", true}, {"editEntries", true}};
    vaults_[id] = stored;
    vaultOrder_.append(id);
    Json root = Json::object();
    root["ConnectionType"] = 92;
    root["Name"] = "[Root]";
    root["Root"] = Json::object();
    vaults_[id].rootId = addEntry(id, root, 4);
    return id;
}

QString KestrinStandIn::addEntry(const QString& vaultId, Json connection, int metadataType) {
    StoredVault& stored = vaults_[vaultId];
    const QString id = newId();
    connection["ID"] = id.toStdString();
    StoredEntry item;
    item.passwordKey = CryptoUtils::generateKey(32);
    item.sensitiveKey = CryptoUtils::generateKey(32);
    Json metadata = Json::object();
    metadata["name"] = connection.value("Name", "");
    metadata["type"] = metadataType;
    metadata["connectionType"] = connection.value("ConnectionType", 0);
    metadata["parentId"] = stored.rootId.isEmpty() ? Json() : Json(stored.rootId.toStdString());
    Json entryJson = Json::object();
    entryJson["id"] = id.toStdString();
    entryJson["audit"] = audit();
    entryJson["data"] = CryptoUtils::encryptToBase64(QByteArray::fromStdString(connection.dump()), companyKey)
                            .value_or(QString())
                            .toStdString();
    entryJson["metadata"] = metadata;
    entryJson["aggregatedUserPermissions"] = allEntryRights();
    item.entry = entryJson;
    stored.entries[id] = item;
    stored.order.append(id);
    return id;
}

void KestrinStandIn::replaceConnection(const QString& vaultId, const QString& entryId, Json connection) {
    StoredEntry* stored = entry(vaultId, entryId);
    if (!stored)
        return;
    connection["ID"] = entryId.toStdString();
    stored->entry["data"] = CryptoUtils::encryptToBase64(QByteArray::fromStdString(connection.dump()), companyKey)
                                .value_or(QString())
                                .toStdString();
    stored->entry["metadata"]["name"] = connection.value("Name", "");
}

QString KestrinStandIn::addCorruptEntry(const QString& vaultId, const QString& name) {
    Json connection = Json::object();
    connection["Name"] = name.toStdString();
    const QString id = addEntry(vaultId, connection);
    // A ciphertext under another key: the client cannot read it.
    vaults_[vaultId].entries[id].entry["data"] =
        CryptoUtils::encryptToBase64("{\"Name\":\"x\"}", CryptoUtils::generateKey(32))
            .value_or(QString())
            .toStdString();
    return id;
}

QString KestrinStandIn::protect(const QString& vaultId, const QString& entryId, const QString& plain, int type) const {
    const StoredEntry item = vaults_.value(vaultId).entries.value(entryId);
    const QByteArray& key = type == 1 ? item.passwordKey : item.sensitiveKey;
    Json value = Json::object();
    value["Data"] = CryptoUtils::encryptText(plain, key).value_or(QString()).toStdString();
    value["Type"] = type;
    return QString::fromStdString(value.dump());
}

void KestrinStandIn::bumpTick(const QString& vaultId) {
    if (vaults_.contains(vaultId))
        vaults_[vaultId].tick += 1;
}

const KestrinStandIn::StoredVault* KestrinStandIn::vault(const QString& vaultId) const {
    auto found = vaults_.find(vaultId);
    return found == vaults_.end() ? nullptr : &found.value();
}

KestrinStandIn::StoredEntry* KestrinStandIn::entry(const QString& vaultId, const QString& entryId) {
    auto found = vaults_.find(vaultId);
    if (found == vaults_.end())
        return nullptr;
    auto item = found->entries.find(entryId);
    return item == found->entries.end() ? nullptr : &item.value();
}

std::optional<Json> KestrinStandIn::connectionOf(const QString& vaultId, const QString& entryId) const {
    auto found = vaults_.find(vaultId);
    if (found == vaults_.end() || !found->entries.contains(entryId))
        return std::nullopt;
    const StoredEntry item = found->entries.value(entryId);
    const Json data = item.entry.value("data", Json());
    if (!data.is_string())
        return std::nullopt;
    const auto plain = CryptoUtils::decryptBase64(QString::fromStdString(data.get<std::string>()), companyKey);
    if (!plain)
        return std::nullopt;
    return parse(*plain);
}

Json KestrinStandIn::vaultJson(const StoredVault& stored) const {
    Json json = stored.vault;
    Json state = Json::object();
    state["vaultId"] = json["id"];
    state["id"] = "state";
    state["tick"] = stored.tick;
    json["vaultTransactionStates"] = state;
    return json;
}

Json KestrinStandIn::entriesOf(const QString& vaultId, bool withRoot) const {
    Json list = Json::array();
    const StoredVault stored = vaults_.value(vaultId);
    for (const QString& id : stored.order) {
        if (!withRoot && id == stored.rootId)
            continue;
        list.push_back(stored.entries.value(id).entry);
    }
    return list;
}

StandInReply KestrinStandIn::key(const StandInRequest& request) {
    StoredEntry* stored = entry(request.match.captured(1), request.match.captured(2));
    if (!stored)
        return StandInReply::withStatus(404);
    if (stored->denyKeys)
        return StandInReply::json("\"5\"", 403);
    const bool password = request.match.captured(3) == QStringLiteral("password-key");
    Json answer = Json::object();
    answer[password ? "passwordKey" : "sensitiveKey"] = b64(password ? stored->passwordKey : stored->sensitiveKey);
    return StandInReply::json(dump(answer));
}

StandInReply KestrinStandIn::save(const StandInRequest& request) {
    const QString vaultId = request.match.captured(1);
    const QString entryId = request.match.captured(2);
    if (!vaults_.contains(vaultId))
        return StandInReply::withStatus(404);
    const auto body = parse(request.body);
    if (!body || !body->is_object() || body->value("id", "") != entryId.toStdString() || !(*body)["data"].is_string())
        return StandInReply::withStatus(400);
    StoredVault& stored = vaults_[vaultId];
    StoredEntry item;
    const bool known = stored.entries.contains(entryId);
    if (known)
        item = stored.entries[entryId];
    Json metadata =
        body->contains("metadata") && (*body)["metadata"].is_object() ? (*body)["metadata"] : Json::object();
    // Keys generated by the client for a new entry are kept; an update with the keys cleared keeps the stored ones.
    const QByteArray sentPassword = keyFrom(metadata, "passwordKey");
    const QByteArray sentSensitive = keyFrom(metadata, "sensitiveKey");
    if (!known) {
        item.passwordKey = sentPassword.isEmpty() ? CryptoUtils::generateKey(32) : sentPassword;
        item.sensitiveKey = sentSensitive.isEmpty() ? CryptoUtils::generateKey(32) : sentSensitive;
    }
    metadata.erase("passwordKey");
    metadata.erase("sensitiveKey");
    Json saved = *body;
    saved["metadata"] = metadata;
    saved["passwordKey"] = nullptr;
    saved["sensitiveKey"] = nullptr;
    saved["audit"] = audit();
    if (!saved.contains("aggregatedUserPermissions") || saved["aggregatedUserPermissions"].is_null())
        saved["aggregatedUserPermissions"] = allEntryRights();
    item.entry = saved;
    stored.entries[entryId] = item;
    if (!known)
        stored.order.append(entryId);
    bumpTick(vaultId);
    return StandInReply::json(dump(saved));
}

StandInReply KestrinStandIn::streamed(const StandInRequest& request) {
    const auto ids = parse(request.body);
    if (!ids || !ids->is_array())
        return StandInReply::withStatus(400);
    Json answer = Json::array();
    for (const Json& id : *ids) {
        if (!id.is_string())
            continue;
        const QString vaultId = QString::fromStdString(id.get<std::string>());
        if (!vaults_.contains(vaultId))
            continue;
        Json record = Json::object();
        record["vaultId"] = vaultId.toStdString();
        record["entries"] = Json::object();
        for (const QString& entryId : vaults_[vaultId].order)
            record["entries"][entryId.toStdString()] = Json{{"entry", vaults_[vaultId].entries[entryId].entry}};
        answer.push_back(record);
    }
    return StandInReply::json(dump(answer));
}

StandInReply KestrinStandIn::search(const StandInRequest& request) {
    const auto body = parse(request.body);
    const std::string text = body && body->is_object() ? body->value("name", "") : "";
    const QString needle = QString::fromStdString(text);
    Json answer = Json::object();
    for (const QString& vaultId : vaultOrder_) {
        Json found = Json::array();
        for (const QString& entryId : vaults_[vaultId].order) {
            const Json& item = vaults_[vaultId].entries[entryId].entry;
            const QString name = QString::fromStdString(item["metadata"].value("name", ""));
            if (name.contains(needle, Qt::CaseInsensitive))
                found.push_back(item);
        }
        if (!found.empty())
            answer[vaultId.toStdString()] = found;
    }
    return StandInReply::json(dump(answer));
}

}  // namespace tessary::test
