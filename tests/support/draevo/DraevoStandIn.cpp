#include "support/draevo/DraevoStandIn.h"

#include "support/business/TestJwt.h"

#include <QCryptographicHash>
#include <QUuid>

#include <algorithm>

namespace tessary::test {
namespace {

Json parse(const QByteArray& body) {
    return Json::parse(body.begin(), body.end(), nullptr, false);
}

std::string str(const QString& text) {
    return text.toStdString();
}

QString field(const QUrlQuery& form, const char* name) {
    return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

QUrlQuery formOf(const QByteArray& body) {
    QByteArray decoded = body;
    decoded.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(decoded));
}

// The refresh form of the client: seven fields in this order, the fixed ones with their values.
bool isRefreshForm(const QUrlQuery& form) {
    const auto fields = form.queryItems(QUrl::FullyDecoded);
    const QList<QPair<QString, QString>> expected{
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), {}},
        {QStringLiteral("client_id"), QStringLiteral("tessary")},
        {QStringLiteral("clientVersion"), {}},
        {QStringLiteral("clientApp"), QStringLiteral("Tessary")},
        {QStringLiteral("platform"), QStringLiteral("Default")},
        {QStringLiteral("scope"), QStringLiteral("openid offline_access")},
    };
    if (fields.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].first != expected[i].first)
            return false;
        if (!expected[i].second.isEmpty() && fields[i].second != expected[i].second)
            return false;
    }
    return true;
}

StandInReply unauthorized() {
    return StandInReply::json(R"({"message":"unauthorized"})", 401);
}

// The nodes of a flat tree regrouped under their folders: a folder node (type 25) holds the nodes whose "group"
// is its path and the folders one level below it; nodes of an unknown folder stay at the top.
Json nestUnderFolders(const Json& flat) {
    constexpr int kFolder = 25;
    std::map<std::string, Json> folders;
    for (const Json& node : flat)
        if (node.value("connectionType", 0) == kFolder && !node.value("group", "").empty())
            folders[node.value("group", "")] = node;
    const auto parentOf = [](const std::string& path) {
        const auto cut = path.rfind('\\');
        return cut == std::string::npos ? std::string() : path.substr(0, cut);
    };
    std::map<std::string, Json> childrenOf;  // folder path ("" for the top) -> its child nodes
    const auto place = [&](const std::string& path, const Json& node) {
        Json& list = childrenOf[folders.count(path) ? path : std::string()];
        if (!list.is_array())
            list = Json::array();
        list.push_back(node);
    };
    for (const Json& node : flat)
        if (node.value("connectionType", 0) != kFolder)
            place(node.value("group", ""), node);
    // Deepest folders first, so each is complete before it goes into its parent.
    std::vector<std::string> paths;
    for (const auto& [path, node] : folders)
        paths.push_back(path);
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '\\') > std::count(b.begin(), b.end(), '\\');
    });
    for (const std::string& path : paths) {
        Json node = folders[path];
        node["partialConnections"] = childrenOf.count(path) ? childrenOf[path] : Json::array();
        place(parentOf(path), node);
    }
    return childrenOf.count(std::string()) ? childrenOf[std::string()] : Json::array();
}

}  // namespace

QByteArray envelope(const Json& data, int result) {
    Json body = Json::object();
    body["result"] = result;
    body["data"] = data;
    body["errorMessage"] = result == 1 ? Json() : Json("refused");
    return QByteArray::fromStdString(body.dump());
}

DraevoStandIn::DraevoStandIn() {
    routes();
}

QString DraevoStandIn::address() const {
    QString text = server.baseUrl().toString();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

Json DraevoStandIn::issueTokens(qint64 accessSeconds) {
    return issueTokensFor(account, accessSeconds);
}

Json DraevoStandIn::issueTokensFor(const Json& user, qint64 accessSeconds) {
    const std::string name = user.value("name", "ada");
    const QString access = makeAccessToken(accessSeconds, QString::fromStdString(name));
    accessTokens.insert(access);
    tokenAccounts[access] = user;
    refreshToken = QStringLiteral("refresh-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    Json identity = Json::object();
    identity["sub"] = name;
    identity["iss"] = str(issuer.isEmpty() ? address() : issuer);
    identity["Quorvane.UserId"] = user.value("id", "user-ada");
    Json tokens = Json::object();
    tokens["access_token"] = str(access);
    tokens["refresh_token"] = str(refreshToken);
    tokens["id_token"] = str(makeJwt(identity));
    tokens["token_type"] = "Bearer";
    return tokens;
}

bool DraevoStandIn::authorized(const StandInRequest& request) const {
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return false;
    const QString token = QString::fromUtf8(header.mid(7));
    return accessTokens.contains(token) && isUnexpired(token);
}

void DraevoStandIn::addVault(const QString& id, const QString& name) {
    Json vault = Json::object();
    vault["id"] = str(id);
    vault["name"] = str(name);
    vault["isAllowedOffline"] = true;
    vaults.push_back(vault);
    entries[id] = Json::array();
}

Json& DraevoStandIn::addEntry(const QString& vaultId, const QString& id, const Json& document) {
    Json entry = Json::object();
    entry["id"] = str(id);
    entry["data"] = document.dump();
    Json metadata = Json::object();
    metadata["name"] = document.value("Name", "");
    metadata["connectionType"] = document.value("ConnectionType", 0);
    entry["metadata"] = metadata;
    Json& list = entries[vaultId];
    list.push_back(entry);
    return list.back();
}

void DraevoStandIn::setVaultPassword(const QString& vaultId, const QString& password) {
    vaultPasswords[vaultId] = password;
    for (Json& vault : vaults) {
        if (vault.value("id", "") != str(vaultId))
            continue;
        // The server hands out a hash; the client only tests it for presence.
        const QByteArray hash = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
        vault["repositorySettings"]["masterPasswordHash"] = hash.toStdString();
    }
}

Json* DraevoStandIn::findEntry(const QString& entryId) {
    for (auto& [vault, list] : entries)
        for (Json& entry : list)
            if (entry.value("id", "") == str(entryId))
                return &entry;
    return nullptr;
}

Json DraevoStandIn::treeOf(const QString& vaultId) const {
    Json root = Json::object();
    root["id"] = str(vaultId);
    root["name"] = "[Root]";
    root["repositoryId"] = rootCarriesVaultId ? str(vaultId) : "";
    root["connectionType"] = 92;
    Json children = Json::array();
    const auto found = entries.find(vaultId);
    if (found != entries.end()) {
        for (const Json& entry : found->second) {
            const Json document = Json::parse(entry.value("data", "{}"), nullptr, false);
            Json node = Json::object();
            node["id"] = entry["id"];
            node["name"] = document.value("Name", "");
            node["group"] = document.value("Group", "");
            node["connectionType"] = document.value("ConnectionType", 0);
            node["repositoryId"] = str(vaultId);
            node["partialConnections"] = Json::array();
            children.push_back(node);
        }
    }
    root["partialConnections"] = nestFolders ? nestUnderFolders(children) : children;
    return root;
}

void DraevoStandIn::routes() {
    server.on("GET", QStringLiteral("/api/public-instance-information"), [this](const StandInRequest&) {
        Json data = Json::object();
        data["version"] = str(version);
        data["serverName"] = "Stand-in";
        return StandInReply::json(envelope(data));
    });
    server.on("HEAD", QStringLiteral("/"), [](const StandInRequest&) { return StandInReply::withStatus(200); });
    server.on("GET", QStringLiteral("/api/private-instance-information"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json data = Json::object();
        data["systemMessage"] = "Entretien prévu à 22 h";
        data["enableQuorvaneSend"] = true;
        // Declared as Latin-1 on purpose: the client must read the bytes as UTF-8.
        StandInReply reply = StandInReply::json(envelope(data));
        reply.contentType = "application/json; charset=iso-8859-1";
        return reply;
    });

    // ---- device sign-in and token refresh ----
    server.on("POST", QStringLiteral("/api/connect/device"), [this](const StandInRequest& request) {
        const QUrlQuery form = formOf(request.body);
        if (field(form, "client_id").isEmpty())
            return StandInReply::json(R"({"error":"invalid_client"})", 400);
        if (!deviceUserTurns.empty())
            deviceUser = deviceUserTurns[static_cast<size_t>(deviceAuthorizations) % deviceUserTurns.size()];
        ++deviceAuthorizations;
        Json answer = Json::object();
        answer["device_code"] = str(deviceCode);
        answer["user_code"] = "ABCD-EFGH";
        answer["verification_uri_complete"] = str(address() + QStringLiteral("/device?user_code=ABCD-EFGH"));
        answer["expires_in"] = 300;
        answer["interval"] = 1;
        return StandInReply::json(QByteArray::fromStdString(answer.dump()));
    });
    server.on("POST", QStringLiteral("/api/connect/token"), [this](const StandInRequest& request) {
        const QUrlQuery form = formOf(request.body);
        const QString grant = field(form, "grant_type");
        if (grant == QLatin1String("refresh_token")) {
            ++refreshes;
            if (!isRefreshForm(form))
                return StandInReply::json(R"({"error":"invalid_request"})", 400);
            if (refuseRefresh || field(form, "refresh_token") != refreshToken)
                return StandInReply::json(R"({"error":"invalid_grant"})", 400);
            return StandInReply::json(QByteArray::fromStdString(issueTokens().dump()));
        }
        if (grant == QLatin1String("urn:ietf:params:oauth:grant-type:device_code")) {
            ++devicePolls;
            if (field(form, "device_code") != deviceCode)
                return StandInReply::json(R"({"error":"expired_token"})", 400);
            if (denyDevice)
                return StandInReply::json(R"({"error":"access_denied"})", 400);
            if (slowDownPolls > 0) {
                --slowDownPolls;
                return StandInReply::json(R"({"error":"slow_down"})", 400);
            }
            if (pendingPolls > 0) {
                --pendingPolls;
                return StandInReply::json(R"({"error":"authorization_pending"})", 400);
            }
            const Json& user = deviceUser.is_object() ? deviceUser : account;
            return StandInReply::json(QByteArray::fromStdString(issueTokensFor(user).dump()));
        }
        return StandInReply::json(R"({"error":"unsupported_grant_type"})", 400);
    });

    // ---- data source, account, vaults ----
    server.on("GET", QStringLiteral("/api/connection/datasourceinfo"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json data = Json::object();
        data["name"] = "Stand-in data source";
        return StandInReply::json(envelope(data));
    });
    server.on("GET", QStringLiteral("/api/account"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const auto owner = tokenAccounts.find(QString::fromUtf8(request.header("Authorization").mid(7)));
        // The server's main account is answered as it stands now; another user as it was signed in.
        const bool other = owner != tokenAccounts.end() && owner->second.value("id", "") != account.value("id", "");
        return StandInReply::json(envelope(other ? owner->second : account));
    });
    server.on(
        "POST", QStringLiteral("/api/security/repositories/([^/]+)/login"), [this](const StandInRequest& request) {
            if (!authorized(request))
                return unauthorized();
            ++vaultLogins;
            // The password comes as one JSON string.
            const Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
            const auto found = vaultPasswords.find(request.match.captured(1));
            const bool accepted =
                found != vaultPasswords.end() && body.is_string() && body.get<std::string>() == str(found->second);
            return StandInReply::json(envelope(accepted, accepted ? 1 : 2));
        });
    server.on("GET", QStringLiteral("/api/security/repositories"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope(vaults));
    });

    // ---- the tree and entries ----
    server.on("GET", QStringLiteral("/api/connections/partial/tree/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json data = Json::object();
        data["tree"] = bigTree.is_null() ? treeOf(request.match.captured(1)) : bigTree;
        Json summary = Json::object();
        summary["allEntriesCount"] =
            nestFolders ? entries[request.match.captured(1)].size() : data["tree"]["partialConnections"].size();
        data["summary"] = summary;
        return StandInReply::json(envelope(data));
    });
    server.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const QString type = request.query.queryItemValue(QStringLiteral("connectionType"));
        if (type.isEmpty())
            return StandInReply::json(QByteArray::fromStdString(entries[request.match.captured(1)].dump()));
        Json filtered = Json::array();
        for (const Json& entry : entries[request.match.captured(1)])
            if (entry["metadata"].value("connectionType", 0) == type.toInt())
                filtered.push_back(entry);
        return StandInReply::json(QByteArray::fromStdString(filtered.dump()));
    });
    server.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const QString id = request.match.captured(2);
        Json* entry = findEntry(id);
        if (!entry)
            return StandInReply::withStatus(404);
        Json answer = *entry;
        // Sensitive values are merged into the document only when asked for.
        if (request.query.queryItemValue(QStringLiteral("sensitiveInformation")) == QLatin1String("true") &&
            sensitive.count(id)) {
            Json document = Json::parse(answer.value("data", "{}"), nullptr, false);
            document.update(sensitive[id]);
            answer["data"] = document.dump();
        }
        return StandInReply::json(QByteArray::fromStdString(answer.dump()));
    });
    server.on("POST", QStringLiteral("/api/vaults/([^/]+)/entries"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json sent = parse(request.body);
        if (!sent.is_object() || !sent.contains("data") || !sent["data"].is_string())
            return StandInReply::withStatus(400);
        Json stored = sent;
        stored["version"] = "1";
        entries[request.match.captured(1)].push_back(stored);
        return StandInReply::json(QByteArray::fromStdString(stored.dump()));
    });
    server.on("PUT", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json* entry = findEntry(request.match.captured(2));
        const Json sent = parse(request.body);
        if (!entry || !sent.is_object() || !sent.contains("data"))
            return StandInReply::withStatus(404);
        (*entry)["data"] = sent["data"];
        (*entry)["version"] = "2";
        return StandInReply::json(QByteArray::fromStdString(entry->dump()));
    });
    server.on("DELETE", QStringLiteral("/api/connections/partial"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json ids = parse(request.body);
        if (!ids.is_array())
            return StandInReply::withStatus(400);
        for (auto& [vault, list] : entries) {
            Json kept = Json::array();
            for (const Json& entry : list)
                if (std::find(ids.begin(), ids.end(), entry["id"]) == ids.end())
                    kept.push_back(entry);
            list = kept;
        }
        return StandInReply::json(envelope(true));
    });

    // ---- locks, check-out, sensitive data ----
    server.on("POST", QStringLiteral("/api/connection/lockedit/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const QString id = request.match.captured(1);
        const bool taken = locked.insert(id).second;
        return StandInReply::json(envelope(taken, taken ? 1 : 2));
    });
    server.on("PUT", QStringLiteral("/api/connection/releaselockedit/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const bool released = locked.erase(request.match.captured(1)) > 0;
        return StandInReply::json(envelope(released, released ? 1 : 0));
    });
    server.on("POST", QStringLiteral("/api/connection/checkout"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json sent = parse(request.body);
        const QString id = QString::fromStdString(sent.is_object() ? sent.value("connectionID", "") : "");
        if (id.isEmpty() || !findEntry(id))
            return StandInReply::json(envelope(false, 0));
        const bool taken = checkedOut.insert(id).second;
        return StandInReply::json(envelope(taken, taken ? 1 : 0));
    });
    server.on("PUT", QStringLiteral("/api/connection/checkin/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const bool returned = checkedOut.erase(request.match.captured(1)) > 0;
        return StandInReply::json(envelope(returned, returned ? 1 : 0));
    });
    server.on("POST", QStringLiteral("/api/connections/partial/([^/]+)/sensitive-data"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  const QString id = request.match.captured(1);
                  if (!sensitive.count(id))
                      return StandInReply::json(envelope(nullptr, 0));
                  // "data" is itself JSON text.
                  return StandInReply::json(envelope(sensitive[id].dump()));
              });

    // ---- search ----
    server.on("POST", QStringLiteral("/api/search/multivault(/autofill)?"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json body = parse(request.body);
        if (!body.is_object() || !body.contains("repositoryIDs"))
            return StandInReply::withStatus(400);
        std::string needle;
        const Json& root = body["data"];
        if (root.is_object() && root["subConditions"].is_array() && !root["subConditions"].empty()) {
            const Json& simple = root["subConditions"][0]["simpleCondition"];
            if (simple.is_object() && simple.value("searchItemType", 0) == 12)
                needle = simple.value("value", "");
        }
        Json data = Json::array();
        for (const Json& vaultId : body["repositoryIDs"]) {
            const QString vault = QString::fromStdString(vaultId.get<std::string>());
            std::string vaultName;
            for (const Json& v : vaults)
                if (v["id"] == vaultId)
                    vaultName = v.value("name", "");
            for (const Json& entry : entries[vault]) {
                const Json document = Json::parse(entry.value("data", "{}"), nullptr, false);
                const QString name = QString::fromStdString(document.value("Name", ""));
                if (!name.toLower().contains(QString::fromStdString(needle)))
                    continue;
                Json hit = Json::object();
                hit["id"] = entry["id"];
                hit["repositoryId"] = vaultId;
                hit["name"] = str(name);
                hit["vaultName"] = vaultName;
                hit["connectionType"] = document.value("ConnectionType", 0);
                data.push_back(hit);
            }
        }
        Json answer = Json::object();
        answer["data"] = data;
        answer["profilerLogs"] = Json::array({"search 1 ms"});
        return StandInReply::json(QByteArray::fromStdString(answer.dump()));
    });

    // ---- secure messages ----
    server.on("GET", QStringLiteral("/api/secure-messages"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope(messages));
    });
    server.on("POST", QStringLiteral("/api/secure-messages"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json message = parse(request.body);
        if (!message.is_object())
            return StandInReply::json(envelope(nullptr, 0));
        message["id"] = "message-" + std::to_string(messages.size() + 1);
        messages.push_back(message);
        return StandInReply::json(envelope(message["id"]));
    });
    server.on("DELETE", QStringLiteral("/api/secure-messages/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const std::string id = request.match.captured(1).toStdString();
        Json kept = Json::array();
        for (const Json& message : messages)
            if (message.value("id", "") != id)
                kept.push_back(message);
        const bool removed = kept.size() != messages.size();
        messages = kept;
        return StandInReply::json(envelope(removed, removed ? 1 : 0));
    });

    // ---- moves, copies, renames, keywords, dictionaries ----
    server.on("POST", QStringLiteral("/api/connections/partial/batch-move"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json moves = parse(request.body);
        Json results = Json::array();
        for (const Json& move : moves.is_array() ? moves : Json::array())
            results.push_back({{"result", findEntry(QString::fromStdString(move.value("id", ""))) ? 1 : 0}});
        return StandInReply::json(envelope(results));
    });
    server.on("POST", QStringLiteral("/api/connections/partial/duplicate"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json sent = parse(request.body);
        Json results = Json::array();
        for (const Json& id : sent.value("connectionIDs", Json::array())) {
            const bool known = findEntry(QString::fromStdString(id.get<std::string>())) != nullptr;
            results.push_back({{"result", known ? 1 : 0}, {"newResourceID", "copy-of-" + id.get<std::string>()}});
        }
        return StandInReply::json(QByteArray::fromStdString(results.dump()));
    });
    server.on("PATCH", QStringLiteral("/api/connections/partial/rename"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const QString id = request.query.queryItemValue(QStringLiteral("connectionId"), QUrl::FullyDecoded);
        const QString name = request.query.queryItemValue(QStringLiteral("newName"), QUrl::FullyDecoded);
        if (!findEntry(id) || name.isEmpty()) {
            Json refused = {{"result", 0}, {"data", nullptr}, {"errorMessage", "The name is already used."}};
            return StandInReply::json(QByteArray::fromStdString(refused.dump()));
        }
        return StandInReply::json(envelope({{"id", str(id)}, {"name", str(name)}}));
    });
    server.on("GET", QStringLiteral("/api/connection/keywords"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope(Json::array({{{"enabled", true}, {"value", "prod"}},
                                                        {{"enabled", false}, {"value", "old"}},
                                                        {{"value", "unflagged"}}})));
    });
    server.on("GET", QStringLiteral("/api/passphrase-dictionaries"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope(Json::array({{{"id", "d-1"}, {"name", "English"}, {"isSystem", true}}})));
    });

    // ---- Quorvane Send ----
    server.on("POST", QStringLiteral("/api/quorvane-send/(create-link-with-file|send-message-with-file)"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  if (!request.header("content-type").startsWith("multipart/form-data; boundary="))
                      return StandInReply::withStatus(415);
                  StandInReply reply = StandInReply::json(envelope(str(address() + QStringLiteral("/send/abc"))));
                  reply.status = 201;
                  return reply;
              });
    server.on("POST", QStringLiteral("/api/quorvane-send/send-message"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope(true));
    });

    // ---- message state and notifications ----
    server.on("POST", QStringLiteral("/api/secure-messages/([^/]+)/(read|unread)"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  const std::string id = request.match.captured(1).toStdString();
                  for (Json& message : messages)
                      if (message.value("id", "") == id) {
                          message["isRead"] = request.match.captured(2) == QLatin1String("read");
                          return StandInReply::json(envelope(true));
                      }
                  return StandInReply::json(envelope(false, 0));
              });
    server.on("POST", QStringLiteral("/api/secure-messages/read"), [this](const StandInRequest& request) {
        if (!authorized(request) || request.header("X-Request-Name") != "MarkAllAsRead")
            return unauthorized();
        for (Json& message : messages)
            message["isRead"] = true;
        return StandInReply::json(envelope(true));
    });
    server.on("DELETE", QStringLiteral("/api/secure-messages/delete(/completed-request)?"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  messages = Json::array();
                  return StandInReply::json(envelope(true));
              });
    server.on("POST", QStringLiteral("/api/secure-messages/attachments/save-all-entries/"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  const bool known = request.query.hasQueryItem(QStringLiteral("destinationRepositoryId"));
                  return StandInReply::json(envelope(known, known ? 1 : 0));
              });
    server.on("*", QStringLiteral("/api/notification"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        if (request.method == "GET")
            return StandInReply::json(envelope(notifications));
        const Json body = parse(request.body);
        if (request.method == "PUT") {
            for (Json& notification : notifications)
                if (body.is_object() && notification["id"] == body["id"])
                    notification = body;
            return StandInReply::json(envelope(true));
        }
        Json kept = Json::array();
        for (const Json& notification : notifications)
            if (notification["relationId"] != body)
                kept.push_back(notification);
        const bool removed = kept.size() != notifications.size();
        notifications = kept;
        return StandInReply::json(envelope(removed, removed ? 1 : 0));
    });
    server.on("PATCH", QStringLiteral("/api/notification/read-all"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        if (parse(request.body) != Json("user-ada"))
            return StandInReply::json(envelope(false, 0));
        for (Json& notification : notifications)
            notification["status"] = 1;
        return StandInReply::json(envelope(true));
    });

    // ---- privileged access ----
    server.on("*", QStringLiteral("/api/pam/checkouts/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const QString id = request.match.captured(1);
        if (!checkouts.count(id))
            return StandInReply::json(R"({"message":"No such checkout"})", 404);
        if (request.method == "PUT") {
            const Json sent = parse(request.body);
            if (!sent.is_object() || sent.value("status", 0) == 0)
                return StandInReply::json("{}", 400);
            checkouts[id] = sent;
        }
        return StandInReply::json(QByteArray::fromStdString(checkouts[id].dump()));
    });
    server.on("GET", QStringLiteral("/api/pam/credentials/([^/]+)(/checkout-policy)?"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  Json answer = {{"id", request.match.captured(1).toStdString()},
                                 {"kind", request.match.captured(2).isEmpty() ? "credential" : "policy"}};
                  return StandInReply::json(QByteArray::fromStdString(answer.dump()));
              });
    server.on("GET", QStringLiteral("/api/connection/([^/]+)/next-action"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const QString id = request.match.captured(1);
        if (!nextActions.count(id))
            return StandInReply::json(envelope({{"nextAction", 1}}));
        return StandInReply::json(QByteArray::fromStdString(nextActions[id].dump()));
    });

    server.on("GET", QStringLiteral("/api/data-source-settings"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope({{"dbid", "stand-in"},
                                            {"offlineModeExpiration", 30},
                                            {"userTemplatesArray", Json::array({{{"usageProfile", 3}}})}}));
    });

    // ---- users ----
    server.on("GET", QStringLiteral("/api/security/users/list"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json users = Json::array({{{"id", "user-ada"}, {"name", "ada"}, {"isAdministrator", true}}});
        if (request.query.hasQueryItem(QStringLiteral("repositoryId")))
            users.push_back({{"id", "user-bob"}, {"name", "bob"}});
        return StandInReply::json(envelope(users));
    });
    server.on("GET", QStringLiteral("/api/user-web-settings"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope(webSettings));
    });
    server.on("PUT", QStringLiteral("/api/user-web-settings"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (!body.is_object())
            return StandInReply::withStatus(400);
        webSettings = body;
        return StandInReply::json(envelope(true));
    });
    server.on("GET", QStringLiteral("/api/login/access"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        return StandInReply::json(envelope({{"hasAccessPam", true}, {"ownedVaults", Json::array()}}));
    });

    // ---- the user entity and message attachments ----
    server.on("GET", QStringLiteral("/api/security/user/([^/]+)"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const auto found = users.find(request.match.captured(1));
        return StandInReply::json(found == users.end() ? envelope(nullptr, 0) : envelope(found->second));
    });
    auto attachment = [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        const auto found = attachments.find(request.match.captured(request.match.lastCapturedIndex()));
        return StandInReply::json(found == attachments.end() ? envelope(nullptr, 0) : envelope(found->second));
    };
    server.on("GET", QStringLiteral("/api/secure-messages/([^/]+)/attachments/([^/]+)"), attachment);
    server.on("GET", QStringLiteral("/api/secure-messages/attachments/([^/]+)"), attachment);
    server.on("POST", QStringLiteral("/api/secure-messages/attachments/entries"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  const Json body = parse(request.body);
                  const bool ok = body.is_object() && body.contains("Entities") && body["Entities"].is_array();
                  if (ok)
                      savedFromMessages.push_back(body);
                  return StandInReply::json(envelope(ok, ok ? 1 : 0));
              });

    // The node of an entry with its variables resolved (the stand-in has no variables to resolve).
    server.on("GET", QStringLiteral("/api/connections/partial/([^/]+)/resolved-variables"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  Json* entry = findEntry(request.match.captured(1));
                  if (!entry)
                      return StandInReply::json(envelope(nullptr, 0));
                  const Json document = Json::parse(entry->value("data", "{}"), nullptr, false);
                  Json node = Json::object();
                  node["id"] = (*entry)["id"];
                  node["name"] = document.value("Name", "");
                  node["connectionType"] = document.value("ConnectionType", 0);
                  node["partialConnections"] = Json::array();
                  return StandInReply::json(envelope(node));
              });

    // ---- favourite vaults and vault passwords ----
    server.on("GET", QStringLiteral("/api/connections/favorite-repositories"), [this](const StandInRequest& request) {
        if (!authorized(request))
            return unauthorized();
        Json ids = Json::array();
        for (const QString& id : favoriteVaults)
            ids.push_back(str(id));
        return StandInReply::json(envelope(Json{{"favoriteRepositories", ids}}));
    });
    server.on("PUT", QStringLiteral("/api/connections/favorite-repositories/([^/]+)"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  const QString id = request.match.captured(1);
                  if (!favoriteVaults.contains(id))
                      favoriteVaults.append(id);
                  return StandInReply::json(envelope(true));
              });
    server.on("DELETE", QStringLiteral("/api/connections/favorite-repositories/([^/]+)"),
              [this](const StandInRequest& request) {
                  if (!authorized(request))
                      return unauthorized();
                  const bool removed = favoriteVaults.removeAll(request.match.captured(1)) > 0;
                  return StandInReply::json(envelope(removed, removed ? 1 : 0));
              });
    // A server that never answers, for time-outs.
    server.on("*", QStringLiteral("/silent/.*"), [](const StandInRequest&) {
        StandInReply reply;
        reply.never = true;
        return reply;
    });
}

}  // namespace tessary::test
