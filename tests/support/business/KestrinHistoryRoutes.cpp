#include "support/business/KestrinHistoryRoutes.h"

#include "support/business/KestrinJson.h"

#include <QUuid>

namespace tessary::test {
namespace {

QByteArray listOf(const QList<Json>& items) {
    Json list = Json::array();
    for (const Json& item : items)
        list.push_back(item);
    return dump(list);
}

}  // namespace

KestrinHistoryRoutes::KestrinHistoryRoutes(KestrinStandIn& kestrin) : kestrin_(kestrin) {
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/history"),
                  [this](const StandInRequest& request) {
                      const QString entryId = request.match.captured(2);
                      Json list = Json::array();
                      for (const Version& version : versions.value(entryId))
                          list.push_back(versionJson(entryId, version));
                      return StandInReply::json(dump(list));
                  });
    kestrin.guard("DELETE", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/history"),
                  [this](const StandInRequest& request) {
                      versions.remove(request.match.captured(2));
                      return StandInReply::withStatus(200);
                  });
    kestrin.guard("GET",
                  QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/history/([^/]+)/(password-key|sensitive-key)"),
                  [this](const StandInRequest& request) {
                      const bool password = request.match.captured(4) == QStringLiteral("password-key");
                      for (const Version& version : versions.value(request.match.captured(2))) {
                          if (QString::number(version.number) != request.match.captured(3))
                              continue;
                          Json answer = Json::object();
                          answer[password ? "passwordKey" : "sensitiveKey"] =
                              (password ? version.passwordKey : version.sensitiveKey).toBase64().toStdString();
                          return StandInReply::json(dump(answer));
                      }
                      return StandInReply::withStatus(404);
                  });
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)/logs"),
                  [this](const StandInRequest&) { return StandInReply::json(listOf(entryLogs)); });
    kestrin.guard("POST", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)/password-key-permission-with-prompt"),
                  [this](const StandInRequest& request) {
                      const auto body = parse(request.body);
                      if (!body || !body->is_object() || !(*body)["connectionLogEntityData"].is_string() ||
                          (*body)["permissonType"] != 5)
                          return StandInReply::withStatus(400);
                      const auto plain = CryptoUtils::decryptBase64(
                          QString::fromStdString((*body)["connectionLogEntityData"].get<std::string>()),
                          kestrin_.companyKey);
                      if (!plain)
                          return StandInReply::withStatus(400);
                      prompts.append(*parse(*plain));
                      return StandInReply::json(dump(promptAnswer));
                  });
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/logs"),
                  [this](const StandInRequest&) { return StandInReply::json(listOf(vaultLogs)); });
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/sorted-logs"),
                  [this](const StandInRequest&) { return StandInReply::json(dump(sortedLogs)); });
    kestrin.guard("GET", QStringLiteral("/api/users/session-logs/([^/]+)"),
                  [this](const StandInRequest&) { return StandInReply::json(dump(sessionLogs)); });
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/deleted-entries"),
                  [this](const StandInRequest&) { return StandInReply::json(listOf(deletedEntries)); });
    kestrin.guard("DELETE", QStringLiteral("/api/vaults/([^/]+)/deleted-entries/([^/]+)"),
                  [this](const StandInRequest& request) {
                      deletedPermanently.append(request.match.captured(2));
                      return StandInReply::withStatus(200);
                  });
    kestrin.guard("POST", QStringLiteral("/api/vaults/([^/]+)/Entries/([^/]+)/restore-deleted"),
                  [this](const StandInRequest& request) {
                      if (request.body != "\"\"")
                          return StandInReply::withStatus(400);
                      restored.append(request.match.captured(2));
                      return StandInReply::withStatus(200);
                  });
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)/export"),
                  [this](const StandInRequest& request) {
                      const QString vaultId = request.match.captured(1);
                      const QString entryId = request.match.captured(2);
                      const auto* stored = kestrin_.entry(vaultId, entryId);
                      if (!stored)
                          return StandInReply::withStatus(404);
                      Json portable = Json::object();
                      portable["entry"] = stored->entry;
                      portable["sourceEntryId"] = entryId.toStdString();
                      portable["sourceVaultId"] = vaultId.toStdString();
                      return StandInReply::json(dump(portable));
                  });
    kestrin.guard("POST", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)/import-from-message/([^/]+)"),
                  [this](const StandInRequest& request) {
                      if (!importAnswer.isNull())
                          return StandInReply::json(importAnswer);
                      const auto body = parse(request.body);
                      if (!body || !body->is_array())
                          return StandInReply::withStatus(400);
                      Json created = Json::array();
                      for (const Json& portable : *body) {
                          Json entry = portable["entry"];
                          entry["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
                          created.push_back(entry);
                      }
                      return StandInReply::json(dump(created));
                  });
    kestrin.guard("GET", QStringLiteral("/api/passphrase-dictionary"),
                  [this](const StandInRequest&) { return StandInReply::json(dump(dictionaries)); });
    kestrin.guard("GET", QStringLiteral("/api/passphrase-dictionary/([^/]+)/file"),
                  [this](const StandInRequest& request) {
                      const QString id = request.match.captured(1);
                      if (!dictionaryFiles.contains(id))
                          return StandInReply::withStatus(404);
                      return StandInReply{200, dictionaryFiles.value(id), "text/plain"};
                  });
}

KestrinHistoryRoutes::Version& KestrinHistoryRoutes::addVersion(const QString&, const QString& entryId, qint64 number) {
    Version version;
    version.number = number;
    version.passwordKey = CryptoUtils::generateKey(32);
    version.sensitiveKey = CryptoUtils::generateKey(32);
    version.connection["ID"] = entryId.toStdString();
    version.connection["Name"] = "Versioned";
    versions[entryId].append(version);
    return versions[entryId].last();
}

QString KestrinHistoryRoutes::protect(const Version& version, const QString& plain, int type) {
    Json secret = Json::object();
    secret["Type"] = type;
    secret["Data"] =
        CryptoUtils::encryptToBase64(plain.toUtf8(), type == 1 ? version.passwordKey : version.sensitiveKey)
            .value_or(QString())
            .toStdString();
    return QString::fromStdString(secret.dump());
}

Json KestrinHistoryRoutes::versionJson(const QString& entryId, const Version& version) const {
    Json entry = Json::object();
    entry["id"] = entryId.toStdString();
    Json audit = Json::object();
    if (!version.modifiedBy.isEmpty())
        audit["modifiedBy"] = version.modifiedBy.toStdString();
    if (!version.modifiedDate.isEmpty())
        audit["modifiedDate"] = version.modifiedDate.toStdString();
    entry["audit"] = audit;
    const QByteArray key = version.corrupt ? CryptoUtils::generateKey(32) : kestrin_.companyKey;
    entry["data"] = CryptoUtils::encryptToBase64(dump(version.connection), key).value_or(QString()).toStdString();
    Json metadata = Json::object();
    metadata["name"] = version.connection.value("Name", "");
    metadata["version"] = version.number;
    entry["metadata"] = metadata;
    return entry;
}

}  // namespace tessary::test
