#include "core/services/draevo/DraevoEntriesService.h"

#include "core/host/StartupKeys.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/TessarySecureStorage.h"
#include "core/net/HttpResponse.h"
#include "core/record/RecordEngine.h"
#include "core/schema/MiscHelper.h"
#include "core/schema/ProtectedValues.h"
#include "core/services/base/EntryDocument.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/DraevoTreeCache.h"

namespace tessary::draevo {
namespace {

using models::DecryptedEntry;
using models::PartialConnectionModel;

template <typename T>
QFuture<T> ready(T value) {
    return QtFuture::makeReadyFuture(std::move(value));
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString bodyForLog(const DraevoAnswer& answer) {
    return answer ? net::bodyExcerpt(answer->body) : QStringLiteral("null");
}

std::optional<PartialConnectionModel> nodeFrom(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    return record::tryFromJson<PartialConnectionModel>(data);
}

// A server entry turned into the working form; the caller's entry state is kept.
std::optional<DecryptedEntry> decryptedFrom(const Json& object, const DecryptedEntry* caller) {
    if (!object.is_object())
        return std::nullopt;
    const auto entry = record::tryFromJson<models::Entry>(object);
    if (!entry)
        return std::nullopt;
    auto built = services::EntryDocument::buildEntryWithData(*entry, std::nullopt);
    if (built && caller)
        built->resolvedState = caller->resolvedState;
    return built;
}

// A search that gave no answer: its message names the status ("null" without an answer).
DraevoSearch::Outcome failedSearch(const QString& status) {
    DraevoSearch::Outcome failed;
    failed.message = QStringLiteral("Error while syncing entries for Autofill with DRAEVO: ") + status;
    return failed;
}

// A search answer read, or its failure told to the log.
DraevoSearch::Outcome searchOutcome(const DraevoAnswer& answer) {
    if (!answer || answer->status != 200) {
        DraevoSearch::Outcome failed = failedSearch(answer ? QString::number(answer->status) : QStringLiteral("null"));
        LogHelper::writeInLog(*failed.message);
        return failed;
    }
    return DraevoSearch::readAnswer(answer->declaredText());
}

}  // namespace

Json CheckOutParameters::toJson() const {
    Json body = Json::object();
    body["comment"] = comment ? Json(comment->toStdString()) : Json();
    body["connectionID"] = connectionID.toStdString();
    body["expirationDate"] = expirationDate ? Json(expirationDate->toStdString()) : Json();
    return body;
}

void DraevoEntriesService::keepAnswered(const QString& vaultId, const Json& object) {
    if (!env_.cache || !object.is_object())
        return;
    if (auto stored = record::tryFromJson<models::Entry>(object))
        env_.cache->putEntry(vaultId, std::move(*stored));
}

DraevoEntriesService::DraevoEntriesService(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                           DraevoTokenService& tokens)
    : env_(environment), requests_(requests), tokens_(tokens) {}

// ---- the tree ----

std::optional<PartialConnectionTree> DraevoEntriesService::parseTreeAnswer(const QString& answerText) {
    const QByteArray bytes = answerText.toUtf8();
    const Json answer = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!DraevoResponse::resultIsOne(answer) || !answer.contains("data") || !answer["data"].is_object())
        return std::nullopt;
    const Json& data = answer["data"];
    if (!data.contains("tree") || !data["tree"].is_object() || !data.contains("summary") ||
        !data["summary"].is_object())
        return std::nullopt;
    auto root = record::tryFromJson<PartialConnectionModel>(data["tree"]);
    auto summary = record::tryFromJson<models::SummaryModel>(data["summary"]);
    if (!root || !summary)
        return std::nullopt;
    root->summaryModel = *summary;
    if (!root->repositoryId || root->repositoryId->isEmpty())
        root->repositoryId = QString::fromLatin1(call::kZeroGuid);
    return PartialConnectionTree{std::move(*root), data["summary"]};
}

QFuture<std::optional<PartialConnectionModel>> DraevoEntriesService::getPartialConnectionTree(
    const std::optional<QString>& givenVaultId, bool forceHttpCall, bool isOffline) {
    using Result = std::optional<PartialConnectionModel>;
    const QString vaultId = givenVaultId.value_or(QString::fromLatin1(call::kZeroGuid));
    if (isOffline)
        return ready(env_.cache ? env_.cache->getPartialConnectionTree(vaultId) : Result());
    const auto vault = env_.cache ? env_.cache->getVaultById(vaultId) : std::nullopt;
    const bool allowedOffline = vault && vault->isAllowedOffline.value_or(false);
    if (allowedOffline && !forceHttpCall) {
        if (auto cached = env_.cache->getPartialConnectionTree(vaultId))
            return ready(Result(std::move(cached)));
    }
    const QString path = QStringLiteral("api/connections/partial/tree/") + call::component(vaultId) +
                         QStringLiteral("?includeSummary=true");
    return requests_.sendToSpace(std::nullopt, "GET", path, {}, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [this, allowedOffline](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return std::nullopt;
            }
            auto tree = parseTreeAnswer(answer->declaredText());
            if (!tree)
                return std::nullopt;
            if (allowedOffline && env_.cache) {
                auto collection = record::tryFromJson<models::PartialConnectionModelCollection>(tree->root.toJson());
                if (collection)
                    env_.cache->putPartialConnection(*collection);
            }
            return std::move(tree->root);
        });
}

QFuture<std::optional<PartialConnectionModel>> DraevoEntriesService::getResolvedVariables(
    const QString& id, const std::optional<DraevoApplication>& space) {
    using Result = std::optional<PartialConnectionModel>;
    if (env_.isOffline())
        return ready(Result());
    return requests_
        .sendToSpace(
            space, "GET",
            QStringLiteral("api/connections/partial/") + call::component(id) + QStringLiteral("/resolved-variables"),
            {}, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return std::nullopt;
            }
            const Json body = answer->declaredJson();
            if (!body.is_object() || body.value("result", 0) != 1 || !body.contains("data"))
                return std::nullopt;
            return nodeFrom(body["data"]);
        });
}

QFuture<std::optional<PartialConnectionModel>> DraevoEntriesService::getPartialConnection(const QString& entryId) {
    using Result = std::optional<PartialConnectionModel>;
    return requests_
        .sendToSpace(std::nullopt, "GET", QStringLiteral("api/connections/partial/") + call::component(entryId))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->declaredJson();
            if (!body.is_object() || !body.contains("data"))
                return std::nullopt;
            return nodeFrom(body["data"]);
        });
}

// ---- entries ----

QString DraevoEntriesService::entryPath(const QString& vaultId, const QString& entryId,
                                        const EntryResolveOptions& options) {
    QString path = QStringLiteral("api/vaults/") + call::component(vaultId) + QStringLiteral("/entries/") +
                   call::component(entryId);
    if (options.isSensitive)
        path += QStringLiteral("?resolveVariables=") + flag(options.resolveVariable) +
                QStringLiteral("&sensitiveInformation=true");
    else if (options.resolveVariable)
        path += QStringLiteral("?resolveVariables=") + flag(!options.isEdit) +
                QStringLiteral("&sensitiveInformation=") + flag(options.resolveSensitives) +
                QStringLiteral("&password=") + flag(options.resolvePasswords);
    return path;
}

QFuture<std::optional<DecryptedEntry>> DraevoEntriesService::getEntryResolved(
    const QString& vaultId, const QString& entryId, const EntryResolveOptions& options,
    const std::optional<DraevoApplication>& space) {
    using Result = std::optional<DecryptedEntry>;
    const auto opened = [plain = options.plainSecrets](Result entry) {
        if (plain && entry && entry->connection)
            schema::moveProtectedToPlain(*entry->connection);
        return entry;
    };
    if (env_.isOffline()) {
        // The object store answers offline, with the cached data already decrypted.
        const auto cached = env_.cache ? env_.cache->getEntryFromId(entryId) : std::nullopt;
        return ready(opened(cached ? services::EntryDocument::buildEntryWithData(*cached, std::nullopt) : Result()));
    }
    return requests_.sendToSpace(space, "GET", entryPath(vaultId, entryId, options))
        .then(env_.context, [opened](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            return opened(decryptedFrom(answer->json(), nullptr));
        });
}

QFuture<QList<models::Entry>> DraevoEntriesService::getAllEntries(const QString& vaultId,
                                                                  const std::optional<DraevoApplication>& space) {
    return requests_
        .sendToSpace(
            space, "GET",
            QStringLiteral("api/vaults/") + call::component(vaultId) + QStringLiteral("/entries?includeSubFolder=true"))
        .then(env_.context, [](DraevoAnswer answer) {
            QList<models::Entry> entries;
            if (!answer || answer->status != 200)
                return entries;
            const Json list = answer->json();
            if (!list.is_array())
                return entries;
            for (const Json& item : list) {
                auto entry = item.is_object() ? record::tryFromJson<models::Entry>(item) : std::nullopt;
                if (!entry)
                    break;  // the entries read before a bad one are kept
                entries.append(std::move(*entry));
            }
            return entries;
        });
}

QFuture<std::optional<QList<models::Entry>>> DraevoEntriesService::fetchEntries(
    const QString& vaultId, const std::optional<DraevoApplication>& space) {
    using Result = std::optional<QList<models::Entry>>;
    return requests_
        .sendToSpace(
            space, "GET",
            QStringLiteral("api/vaults/") + call::component(vaultId) + QStringLiteral("/entries?includeSubFolder=true"))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json list = answer->json();
            if (!list.is_array())
                return std::nullopt;
            QList<models::Entry> entries;
            entries.reserve(static_cast<qsizetype>(list.size()));
            for (const Json& item : list) {
                auto entry = item.is_object() ? record::tryFromJson<models::Entry>(item) : std::nullopt;
                if (!entry)
                    return std::nullopt;
                entries.append(std::move(*entry));
            }
            return entries;
        });
}

QFuture<std::optional<DecryptedEntry>> DraevoEntriesService::addEntry(const QString& vaultId,
                                                                      const DecryptedEntry& entry,
                                                                      const std::optional<DraevoApplication>& space) {
    using Result = std::optional<DecryptedEntry>;
    if (!entry.connection)
        return ready(Result());
    models::Entry sent;
    sent.id = entry.id;
    sent.audit = entry.audit;
    sent.metadata = entry.metadata;
    sent.data = QString::fromStdString(schema::MiscHelper::cleanConnection(*entry.connection));
    const QByteArray body = QByteArray::fromStdString(sent.toJson().dump());
    return requests_
        .sendToSpace(space, "POST",
                     QStringLiteral("api/vaults/") + call::component(vaultId) + QStringLiteral("/entries"), body)
        .then(env_.context, [this, entry, vaultId](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json object = answer->json();
            keepAnswered(vaultId, object);
            return decryptedFrom(object, &entry);
        });
}

QFuture<std::optional<DecryptedEntry>> DraevoEntriesService::upsertEntry(const QString& vaultId,
                                                                         const DecryptedEntry& entry) {
    using Result = std::optional<DecryptedEntry>;
    if (!entry.connection)
        return ready(Result());
    Json sent = Json::object();
    sent["id"] = entry.id ? Json(entry.id->toStdString()) : Json();
    sent["data"] = schema::MiscHelper::cleanConnection(*entry.connection);
    const QByteArray body = QByteArray::fromStdString(sent.dump());
    return requests_
        .sendToSpace(std::nullopt, "PUT",
                     QStringLiteral("api/vaults/") + call::component(vaultId) + QStringLiteral("/entries/") +
                         call::component(entry.id.value_or(QString())),
                     body)
        .then(env_.context, [this, entry, vaultId](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json object = answer->json();
            keepAnswered(vaultId, object);
            return decryptedFrom(object, &entry);
        });
}

QFuture<std::optional<DecryptedEntry>> DraevoEntriesService::getVaultRoot(
    const QString& vaultId, const std::optional<DraevoApplication>& space) {
    using Result = std::optional<DecryptedEntry>;
    return requests_
        .sendToSpace(
            space, "GET",
            QStringLiteral("api/vaults/") + call::component(vaultId) + QStringLiteral("/entries?connectionType=92"))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json list = answer->json();
            if (!list.is_array() || list.empty())
                return std::nullopt;
            return decryptedFrom(list[0], nullptr);
        });
}

QFuture<bool> DraevoEntriesService::deleteEntryById(const QString& entryId,
                                                    const std::optional<DraevoApplication>& space) {
    if (env_.isOffline())
        return ready(false);
    const QByteArray body = QByteArray::fromStdString(Json::array({entryId.toStdString()}).dump());
    return requests_.sendToSpace(space, "DELETE", QStringLiteral("api/connections/partial"), body)
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->status == 200; });
}

QFuture<bool> DraevoEntriesService::deleteBatchEntries(const QList<DecryptedEntry>& entries) {
    if (env_.isOffline())
        return ready(false);
    Json ids = Json::array();
    for (const auto& entry : entries)
        ids.push_back(entry.id ? Json(entry.id->toStdString()) : Json());
    const QByteArray body = QByteArray::fromStdString(ids.dump());
    return requests_.sendToSpace(std::nullopt, "DELETE", QStringLiteral("api/connections/partial"), body)
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->status == 200; });
}

QFuture<bool> DraevoEntriesService::saveEntryStatus(const QString& entryId, const Json& statusParameter) {
    if (entryId.isEmpty())
        return ready(false);
    const QByteArray body = QByteArray::fromStdString(statusParameter.dump());
    return requests_
        .sendToSpace(std::nullopt, "PUT",
                     QStringLiteral("api/connections/") + call::component(entryId) + QStringLiteral("/status"), body)
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->status == 200; });
}

QFuture<bool> DraevoEntriesService::moveBatchEntries(const Json& moves) {
    const QByteArray body = QByteArray::fromStdString(moves.dump());
    return requests_
        .sendToSpace(std::nullopt, "POST", QStringLiteral("api/connections/partial/batch-move"), body,
                     call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return false;
            }
            const Json answerJson = answer->json();
            if (!answerJson.is_object() || !answerJson.contains("data") || !answerJson["data"].is_array())
                return false;
            for (const Json& item : answerJson["data"])
                if (!item.is_object() || item.value("result", 0) != 1)
                    return false;
            return true;
        });
}

QFuture<std::optional<QString>> DraevoEntriesService::duplicateEntries(const QStringList& entryIds) {
    Json ids = Json::array();
    for (const QString& id : entryIds)
        ids.push_back(id.toStdString());
    const QByteArray body =
        QByteArray::fromStdString(Json{{"connectionIDs", ids}, {"copySubConnections", true}}.dump());
    return requests_
        .sendToSpace(std::nullopt, "POST", QStringLiteral("api/connections/partial/duplicate"), body,
                     call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<QString> {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return std::nullopt;
            }
            const Json items = answer->json();
            if (!items.is_array() || items.empty())
                return std::nullopt;
            for (const Json& item : items)
                if (!item.is_object() || item.value("result", 0) != 1)
                    return std::nullopt;
            const Json& first = items[0];
            if (!first.contains("newResourceID") || !first["newResourceID"].is_string())
                return std::nullopt;
            return QString::fromStdString(first["newResourceID"].get<std::string>());
        });
}

QFuture<DraevoEntriesService::RenameResult> DraevoEntriesService::renamePartial(const QString& entryId,
                                                                                const QString& newName) {
    return requests_
        .sendToSpace(std::nullopt, "PATCH",
                     QStringLiteral("api/connections/partial/rename?connectionId=") + call::component(entryId) +
                         QStringLiteral("&newName=") + call::component(newName),
                     "\"\"", call::HeaderSet::Json)
        .then(env_.context, [](DraevoAnswer answer) {
            RenameResult result;
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return result;
            }
            const Json body = answer->json();
            if (!body.is_object())
                return result;
            if (body.value("result", 0) != 1) {
                if (body.contains("errorMessage") && body["errorMessage"].is_string())
                    result.errorMessage = QString::fromStdString(body["errorMessage"].get<std::string>());
                return result;
            }
            if (body.contains("data"))
                result.node = nodeFrom(body["data"]);
            return result;
        });
}

// ---- locks, check-out, sensitive data ----

QFuture<bool> DraevoEntriesService::resultOne(const QByteArray& verb, const QString& path, const QByteArray& body) {
    return requests_.sendToSpace(std::nullopt, verb, path, body).then(env_.context, &answeredResultOne);
}

QFuture<bool> DraevoEntriesService::lockEditEntry(const QString& entryId) {
    return resultOne("POST", QStringLiteral("api/connection/lockedit/") + call::component(entryId), {});
}

QFuture<bool> DraevoEntriesService::releaseLockEditEntry(const QString& entryId) {
    return resultOne("PUT", QStringLiteral("api/connection/releaselockedit/") + call::component(entryId), {});
}

QFuture<bool> DraevoEntriesService::checkOutEntry(const CheckOutParameters& parameters) {
    if (env_.isOffline())
        return ready(false);
    return resultOne("POST", QStringLiteral("api/connection/checkout"),
                     QByteArray::fromStdString(parameters.toJson().dump()));
}

QFuture<bool> DraevoEntriesService::checkInEntry(const QString& entryId) {
    if (env_.isOffline())
        return ready(false);
    return resultOne("PUT", QStringLiteral("api/connection/checkin/") + call::component(entryId), {});
}

QFuture<std::optional<Json>> DraevoEntriesService::getSensitiveDataByTypeInUrl(
    const QString& entryId, int type, const std::optional<DraevoApplication>& space) {
    using Result = std::optional<Json>;
    if (env_.isOffline())
        return ready(Result());
    return requests_
        .sendToSpace(space, "POST",
                     QStringLiteral("api/connections/partial/") + call::component(entryId) +
                         QStringLiteral("/sensitive-data?sensitiveDataInclusionType=") + QString::number(type) +
                         QStringLiteral("&forWebEdit=false"))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const auto data = answer->envelopeData();
            if (!data || !data->is_string())
                return std::nullopt;
            const std::string text = data->get<std::string>();
            Json value = Json::parse(text, nullptr, false);
            if (value.is_discarded())
                return std::nullopt;
            return value;
        });
}

QFuture<std::optional<Json>> DraevoEntriesService::getPartialResolvedOverrides(const QString& entryId) {
    using Result = std::optional<Json>;
    if (env_.isOffline())
        return ready(Result());
    return requests_
        .sendToSpace(std::nullopt, "GET",
                     QStringLiteral("api/connections/partial/") + call::component(entryId) +
                         QStringLiteral("/sensitive-data/resolved-overrides"),
                     {}, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return std::nullopt;
            }
            const auto data = answer->envelopeData();
            if (!data || !data->is_string())
                return std::nullopt;
            Json value = Json::parse(data->get<std::string>(), nullptr, false);
            if (!value.is_object())
                return std::nullopt;
            return value;
        });
}

QFuture<bool> DraevoEntriesService::validateCredentialForWebClient(const QString& entryId) {
    return requests_
        .sendToSpace(std::nullopt, "GET",
                     QStringLiteral("api/connection/") + call::component(entryId) +
                         QStringLiteral("/validate-credential-for-web-client"))
        .then(env_.context, [](DraevoAnswer answer) {
            if (!answer || answer->status != 200)
                return false;
            const Json body = answer->declaredJson();
            return body.is_object() && body.contains("data") && body["data"].is_boolean() && body["data"].get<bool>();
        });
}

QFuture<std::optional<QStringList>> DraevoEntriesService::getKeywords(const QString& vaultId, const QString& entryId) {
    using Result = std::optional<QStringList>;
    return requests_
        .sendToSpace(std::nullopt, "GET",
                     QStringLiteral("api/connection/keywords?repositoryId=") + call::component(vaultId) +
                         QStringLiteral("&connectionId=") + call::component(entryId))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->json();
            const Json* data = DraevoResponse::dataArray(body);
            if (!data)
                return std::nullopt;
            QStringList values;
            for (const Json& item : *data)
                if (item.is_object() && item.contains("enabled") && item["enabled"].is_boolean() &&
                    item["enabled"].get<bool>() && item.contains("value") && item["value"].is_string())
                    values.append(QString::fromStdString(item["value"].get<std::string>()));
            return values;
        });
}

QFuture<std::optional<QList<Json>>> DraevoEntriesService::getDictionaries() {
    using Result = std::optional<QList<Json>>;
    return requests_.sendToSpace(std::nullopt, "GET", QStringLiteral("api/passphrase-dictionaries?getContent=false"))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting partial connection, ") + bodyForLog(answer));
                return std::nullopt;
            }
            QList<Json> dictionaries;
            const auto data = answer->envelopeData();
            if (data && data->is_array())
                for (const Json& item : *data)
                    if (item.is_object())
                        dictionaries.append(item);
            return dictionaries;
        });
}

// ---- search ----

QFuture<DraevoSearch::Outcome> DraevoEntriesService::searchMultivault(const QStringList& vaultIds, const Json& root) {
    const QByteArray body = QByteArray::fromStdString(DraevoSearch::parameters(vaultIds, root).dump());
    return requests_
        .sendToSpace(std::nullopt, "POST",
                     QStringLiteral("api/search/multivault?includeDetails=false&resolveCredentials=false"), body)
        .then(env_.context, &searchOutcome);
}

QFuture<QList<models::SearchResultConnection>> DraevoEntriesService::searchMultivaultBySpace(
    const DraevoApplication& space, const QStringList& vaultIds, const QString& searchText) {
    const Json ids = DraevoSearch::parameters(vaultIds, nullptr)["repositoryIDs"];
    LogHelper::writeInLog(QStringLiteral("Search multivault request with vaults: ") +
                          QString::fromStdString(ids.dump()));
    const QByteArray body =
        QByteArray::fromStdString(DraevoSearch::parameters(vaultIds, DraevoSearch::nameCondition(searchText)).dump());
    return requests_
        .sendToSpace(space, "POST",
                     QStringLiteral("api/search/multivault?includeDetails=false&resolveCredentials=false"), body)
        .then(env_.context, [](DraevoAnswer answer) {
            QList<models::SearchResultConnection> results;
            if (!answer || answer->status != 200)
                return results;
            const Json answerJson = answer->declaredJson();
            if (!answerJson.is_object() || !answerJson.contains("data") || !answerJson["data"].is_array())
                return results;
            for (const Json& item : answerJson["data"]) {
                auto result = DraevoSearch::readSpaceResult(item);
                if (!result)
                    continue;
                if (result->vaultName && result->vaultName->isEmpty())
                    result->vaultName = QStringLiteral("lblPrivateVault");
                results.append(std::move(*result));
            }
            return results;
        });
}

QFuture<DraevoSearch::Outcome> DraevoEntriesService::autofillSearchMultivault(const QString& spaceId,
                                                                              const QStringList& vaultIds) {
    auto space = env_.spaceById(spaceId);
    if (!space) {
        const auto all = env_.registry.getAllDraevoApplications();
        if (!all.empty())
            space = all.front();
    }
    const Json ids = DraevoSearch::parameters(vaultIds, nullptr)["repositoryIDs"];
    LogHelper::writeInLog(QStringLiteral("Search multivault request with vaults: ") +
                          QString::fromStdString(ids.dump()));
    const QByteArray body =
        QByteArray::fromStdString(DraevoSearch::parameters(vaultIds, DraevoSearch::autofillConditions()).dump());
    const auto url = space ? call::url(*space, QStringLiteral("api/search/multivault/autofill")) : std::nullopt;
    if (!url)
        return ready(failedSearch(QStringLiteral("null")));
    // Sent by hand for the autofill time-out of the post.
    const QString key = space->key();
    DraevoHttpRequests* requests = &requests_;
    return tokens_.accessToken(*space)
        .then(env_.context,
              [requests, url, body, key](const QString& token) {
                  return requests->post(*url, body, call::jsonHeaders(token), key, true);
              })
        .unwrap()
        .then(env_.context, &searchOutcome);
}

// ---- the local cache key ----

std::optional<QByteArray> DraevoEntriesService::getEncryptionKey() const {
    return StartupKeys::draevoKey(env_.storage);
}

QString DraevoEntriesService::encryptEntryData(const QString& text) const {
    const auto key = getEncryptionKey();
    if (!key || key->isEmpty())
        return {};
    const auto cipher = CryptoUtils::encrypt(text.toUtf8(), *key);
    if (!cipher || cipher->isEmpty())
        return {};
    return QString::fromLatin1(cipher->toBase64());
}

std::optional<QString> DraevoEntriesService::decryptEntryData(const models::Entry& entry,
                                                              const std::optional<QByteArray>& key) {
    if (!key)
        return std::nullopt;
    const auto plain = CryptoUtils::decryptBase64(entry.data.value_or(QString()), *key);
    if (!plain) {
        LogHelper::writeInLog(
            QStringLiteral("Failed to decrypt entry data for ") +
            (entry.metadata ? entry.metadata->name.value_or(QStringLiteral("null")) : QStringLiteral("null")));
        return std::nullopt;
    }
    return QString::fromUtf8(*plain);
}

// ---- parents ----

bool DraevoEntriesService::isChild(const DecryptedEntry& parent, const DecryptedEntry& child) {
    const auto idOf = [](const DecryptedEntry& entry) {
        return entry.connection ? std::optional<QString>(entry.connection->id) : std::nullopt;
    };
    if (idOf(child) == idOf(parent))
        return false;
    if (!parent.connection || !child.connection)
        return false;
    const auto parentType = parent.connection->connectionType;
    const bool parentIsRoot = parentType && *parentType == schema::ConnectionType::Root;
    const bool parentIsFolder = parentType && *parentType == schema::ConnectionType::Group;
    if (!parentIsRoot && !parentIsFolder)
        return false;
    const auto childType = child.connection->connectionType;
    const bool childIsFolder = childType && *childType == schema::ConnectionType::Group;
    const QString parentGroup = parent.connection->group.value_or(QString());
    const QString childGroup = child.connection->group.value_or(QString());
    if (parentIsFolder && childIsFolder && parentGroup == childGroup)
        return false;
    if (childIsFolder) {
        const QString name = child.connection->name.value_or(QString());
        return parentIsRoot ? childGroup == name : childGroup == parentGroup + QLatin1Char('\\') + name;
    }
    return parentIsRoot ? childGroup.isEmpty() : childGroup == parentGroup;
}

std::optional<DecryptedEntry> DraevoEntriesService::getParent(const DecryptedEntry& entry,
                                                              const QList<DecryptedEntry>& entries) {
    if (!entry.connection || entry.connection->group.value_or(QString()).isEmpty())
        return std::nullopt;
    for (const auto& candidate : entries)
        if (isChild(candidate, entry))
            return candidate;
    return std::nullopt;
}

}  // namespace tessary::draevo
