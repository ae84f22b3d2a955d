#include "core/services/business/BusinessEntriesService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/PreferenceService.h"
#include "core/host/StringHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"
#include "core/services/business/BusinessCache.h"

#include <QDateTime>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using models::Entry;
using models::EntryState;
using net::HttpResponse;

constexpr const char* kRootName = "[Root]";

bool isRootByName(const Entry& entry) {
    return entry.metadata && entry.metadata->name == QString::fromLatin1(kRootName);
}

std::optional<QString> textMember(const QByteArray& body, const char* key) {
    const auto json = AnswerBody::parse(body);
    if (!json || !json->is_object() || !json->contains(key) || !(*json)[key].is_string())
        return std::nullopt;
    return QString::fromStdString((*json)[key].get<std::string>());
}

QString keyPiece(int type) {
    return type == 1 ? QStringLiteral("password-key") : QStringLiteral("sensitive-key");
}

const char* keyName(int type) {
    return type == 1 ? "passwordKey" : "sensitiveKey";
}

}  // namespace

BusinessEntriesService::BusinessEntriesService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")),
      ctx_(context),
      searchResults_(std::make_shared<QList<DecryptedEntry>>()) {}

std::optional<QList<Entry>> BusinessEntriesService::readEntryList(const QByteArray& body, bool getRoot, bool whole) {
    const auto json = AnswerBody::parse(body);
    if (!json || !json->is_array())
        return std::nullopt;
    // Long answers are read as records in parallel chunks, each record straight into its own slot; the order
    // of the answer is kept.
    std::vector<std::optional<Entry>> slots(json->size());
    const Entry fresh;
    auto readRange = [&json, &slots, &fresh](const QPair<std::size_t, std::size_t>& range) {
        for (std::size_t i = range.first; i < range.second; ++i)
            slots[i] = EntryCrypto::readEntry((*json)[i], fresh);
    };
    constexpr std::size_t kChunk = 500;
    QList<QPair<std::size_t, std::size_t>> ranges;
    for (std::size_t start = 0; start < json->size(); start += kChunk)
        ranges.append({start, std::min(json->size(), start + kChunk)});
    if (ranges.size() <= 1) {
        for (const auto& range : ranges)
            readRange(range);
    } else {
        QtConcurrent::blockingMap(ranges, readRange);
    }
    QList<Entry> entries;
    entries.reserve(static_cast<qsizetype>(slots.size()));
    for (auto& slot : slots) {
        if (!slot) {
            if (whole)
                return std::nullopt;
            continue;
        }
        if (getRoot || !isRootByName(*slot))
            entries.append(std::move(*slot));
    }
    return entries;
}

QList<Entry> BusinessEntriesService::readEntries(const QByteArray& body, bool getRoot) {
    return readEntryList(body, getRoot, false).value_or(QList<Entry>());
}

QFuture<QList<Entry>> BusinessEntriesService::getAll(const QString& vaultId, const std::optional<QString>& baseUrl,
                                                     bool getRoot) {
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries"), {}, std::nullopt, baseUrl,
                baseUrl.has_value())
        .then(ctx_.env.context, [getRoot](const HttpResponse& response) { return readOffThread(response, getRoot); })
        .unwrap();
}

QFuture<QList<Entry>> BusinessEntriesService::readOffThread(const HttpResponse& response, bool getRoot) {
    if (!response.ok())
        return QtFuture::makeReadyFuture(QList<Entry>());
    // Long lists are read on the thread pool, never on the window's thread.
    const QByteArray body = response.body;
    return QtConcurrent::run([body, getRoot] { return readEntries(body, getRoot); });
}

QFuture<QList<Entry>> BusinessEntriesService::getOfflineEntries(const QString& vaultId, bool getRoot) {
    if (vaultId.isEmpty())
        return QtFuture::makeReadyFuture(QList<Entry>());
    return send("GET", QStringLiteral("/offline/vaults/") + vaultId + QStringLiteral("/entries"))
        .then(ctx_.env.context, [getRoot](const HttpResponse& response) { return readOffThread(response, getRoot); })
        .unwrap();
}

// ---- reading with the outcome ----

QFuture<std::optional<QList<Entry>>> BusinessEntriesService::fetchEntries(const QString& vaultId, bool getRoot,
                                                                          bool offlinePath) {
    using Result = std::optional<QList<Entry>>;
    if (vaultId.isEmpty())
        return QtFuture::makeReadyFuture(Result());
    const QString route = offlinePath
                              ? QString(QStringLiteral("/offline/vaults/") + vaultId + QStringLiteral("/entries"))
                              : QString(path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries"));
    return send("GET", route)
        .then(ctx_.env.context,
              [getRoot](const HttpResponse& response) {
                  if (!response.ok())
                      return QtFuture::makeReadyFuture(Result());
                  // A 200 whose body is no list of entries is no answer either: it must not replace a cache.
                  const QByteArray body = response.body;
                  return QtConcurrent::run([body, getRoot] { return readEntryList(body, getRoot, true); });
              })
        .unwrap();
}

QFuture<std::optional<DecryptedEntry>> BusinessEntriesService::getEntry(const QString& vaultId,
                                                                        const QString& entryId) {
    const auto space = resolveSpace();
    BusinessContext* ctx = &ctx_;
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries/") + entryId, {}, space)
        .then(ctx_.env.context, [ctx, space](const HttpResponse& response) -> std::optional<DecryptedEntry> {
            if (!response.ok())
                return std::nullopt;
            const auto json = AnswerBody::parse(response.body);
            if (!json)
                return std::nullopt;
            const auto entry = record::tryFromJson<Entry>(*json);
            if (!entry)
                return std::nullopt;
            return EntryCrypto::buildEntryWithDecryptedData(*entry, ctx->companyKey(space ? space->id : std::nullopt));
        });
}

QFuture<EntryCrypto::BulkResult> BusinessEntriesService::loadVault(const QString& vaultId, bool getRoot) {
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt).value_or(QByteArray());
    QObject* context = ctx_.env.context;
    QFuture<HttpResponse> answer = send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries"));
    QFuture<QList<EntryState>> states = getEntryStates(vaultId, space);
    return QtFuture::whenAll(answer, states)
        .then(context,
              [answer, states, key,
               getRoot](const QList<std::variant<QFuture<HttpResponse>, QFuture<QList<EntryState>>>>&) {
                  const HttpResponse response = answer.result();
                  if (!response.ok())
                      return QtFuture::makeReadyFuture(EntryCrypto::BulkResult());
                  const QList<EntryState> stateList = states.result();
                  // The answer is read and decrypted on the thread pool, never on the window's thread.
                  return QtConcurrent::run([body = response.body, stateList, key, getRoot] {
                      return EntryCrypto::loadDecryptedEntries(body, key, stateList, getRoot);
                  });
              })
        .unwrap();
}

QFuture<std::optional<QString>> BusinessEntriesService::getPasswordOrSensitiveKey(
    const QString& vaultId, const QString& entryId, int type, const std::optional<QString>& baseUrl) {
    const QString keyPath =
        path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries/") + entryId + QLatin1Char('/') + keyPiece(type);
    return send("GET", keyPath, {}, std::nullopt, baseUrl, baseUrl.has_value())
        .then(ctx_.env.context, [type](const HttpResponse& response) -> std::optional<QString> {
            if (!response.ok())
                return std::nullopt;
            return textMember(response.body, keyName(type));
        });
}

QFuture<std::optional<EntryPassword>> BusinessEntriesService::getEntryPasswordKeyWithPermission(
    const QString& vaultId, const QString& entryId) {
    // 5: the position of the view-password right among the entry rights.
    const QString keyPath = path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries/") + entryId +
                            QStringLiteral("/password-key-permission?permission=5");
    return send("GET", keyPath)
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<EntryPassword> {
            if (!response.ok())
                return std::nullopt;
            const auto json = AnswerBody::parse(response.body);
            if (!json || !json->is_object())
                return std::nullopt;
            EntryPassword out;
            if ((*json)["passwordKey"].is_string())
                out.passwordKey = QString::fromStdString((*json)["passwordKey"].get<std::string>());
            if ((*json)["sensitiveKey"].is_string())
                out.sensitiveKey = QString::fromStdString((*json)["sensitiveKey"].get<std::string>());
            if ((*json)["version"].is_number())
                out.version = static_cast<qint64>((*json)["version"].get<double>());
            return out;
        });
}

QFuture<DecryptedEntry> BusinessEntriesService::getSetPasswordKey(const DecryptedEntry& entry, const QString& vaultId) {
    const bool filled = entry.metadata && entry.metadata->passwordKey && !entry.metadata->passwordKey->isEmpty() &&
                        entry.metadata->sensitiveKey && !entry.metadata->sensitiveKey->isEmpty();
    if (filled)
        return QtFuture::makeReadyFuture(entry);
    return getEntryPasswordKeyWithPermission(vaultId, entry.id.value_or(QString()))
        .then(ctx_.env.context, [entry](const std::optional<EntryPassword>& answer) {
            DecryptedEntry out = entry;
            auto& metadata = out.metadata.ensure();
            metadata.passwordKey = answer ? answer->passwordKey : std::nullopt;
            metadata.sensitiveKey = answer ? answer->sensitiveKey : std::nullopt;
            return out;
        });
}

QFuture<std::optional<QString>> BusinessEntriesService::resolvePassword(
    const QString& vaultId, const std::optional<DecryptedEntry>& entry, const QString& value,
    const std::optional<BusinessApplication>& app, const std::optional<QString>& entryId,
    const std::optional<QString>& promptResponse, bool isNewEntry) {
    using Result = std::optional<QString>;
    if (value.isEmpty())
        return QtFuture::makeReadyFuture(Result());
    if (!EntryCrypto::looksProtected(value))
        return QtFuture::makeReadyFuture(Result(value));
    const auto stored = EntryCrypto::readProtected(value);
    if (!stored)
        return QtFuture::makeReadyFuture(Result(value));
    const int type = stored->type;
    const bool local = ctx_.env.isOffline() || isNewEntry;
    if (local) {
        std::optional<QString> keyText;
        if (entry && entry->metadata)
            keyText = type == 0   ? entry->metadata->sensitiveKey
                      : type == 1 ? entry->metadata->passwordKey
                                  : std::nullopt;
        const auto key = keyText ? CryptoUtils::fromBase64(*keyText) : std::nullopt;
        if (!key || key->isEmpty())
            return QtFuture::makeReadyFuture(Result(QString()));
        const auto plain = EntryCrypto::decryptProtected(*stored, *key);
        return QtFuture::makeReadyFuture(plain ? Result(StringHelper::utf8Decode(*plain)) : Result());
    }
    auto decryptWith = [stored](const std::optional<QString>& keyText) -> Result {
        const auto key = keyText ? CryptoUtils::fromBase64(*keyText) : std::nullopt;
        if (!key)
            return std::nullopt;
        return EntryCrypto::decryptProtected(*stored, *key);
    };
    if (promptResponse) {
        const QString keyText = textMember(promptResponse->toUtf8(), keyName(type))
                                    .value_or(promptResponse->trimmed().remove(QLatin1Char('"')));
        return QtFuture::makeReadyFuture(decryptWith(keyText));
    }
    const QString id = entry && entry->id ? *entry->id : entryId.value_or(QString());
    const QString keyPath =
        path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries/") + id + QLatin1Char('/') + keyPiece(type);
    const auto space = resolveSpace(app);
    return send("GET", keyPath, {}, space, space ? space->url : std::nullopt)
        .then(ctx_.env.context, [decryptWith, type](const HttpResponse& response) -> Result {
            if (!response.ok() || response.body.isEmpty())
                return std::nullopt;
            return decryptWith(textMember(response.body, keyName(type)));
        });
}

QString BusinessEntriesService::decryptPrivateKeyData(const DecryptedEntry& entry, const QString& value) {
    const QString passwordKey = entry.metadata ? entry.metadata->passwordKey.value_or(QString()) : QString();
    const QString sensitiveKey = entry.metadata ? entry.metadata->sensitiveKey.value_or(QString()) : QString();
    return CryptoUtils::decryptPasswordValue(value, passwordKey, sensitiveKey).value_or(value);
}

std::optional<QString> BusinessEntriesService::encryptAutofillData(const QString& text) const {
    if (text.isEmpty())
        return QString();
    const auto keyText = ctx_.env.preferences.getText(QStringLiteral("autofillKey"));
    const auto key = keyText ? CryptoUtils::fromBase64(*keyText) : std::nullopt;
    if (!key || key->isEmpty())
        return QString();
    return CryptoUtils::encryptToBase64(text.toUtf8(), *key);
}

std::optional<QString> BusinessEntriesService::decryptAutofillData(const QString& data) const {
    if (data.isEmpty())
        return QString();
    const auto keyText = ctx_.env.preferences.getText(QStringLiteral("autofillKey"));
    const auto key = keyText ? CryptoUtils::fromBase64(*keyText) : std::nullopt;
    if (!key || key->isEmpty())
        return QString();
    const auto plain = CryptoUtils::decryptBase64(data, *key);
    if (!plain)
        return std::nullopt;
    return QUrl::fromPercentEncoding(*plain);
}

QFuture<bool> BusinessEntriesService::sendLogsAfterReveal(const QString& vaultId, const QString& entryId, bool isCopy,
                                                          bool isSensitive,
                                                          const std::optional<BusinessApplication>& app) {
    if (vaultId.isEmpty() || entryId.isEmpty())
        return QtFuture::makeReadyFuture(false);
    const QString revealPath = path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries/") + entryId +
                               QStringLiteral("/show-password?isCopy=") + (isCopy ? "true" : "false") +
                               QStringLiteral("&isSensitive=") + (isSensitive ? "true" : "false");
    const auto space = resolveSpace(app);
    return send("POST", revealPath, "", space, space ? space->url : std::nullopt)
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<QString> BusinessEntriesService::encryptPassword(const QString& vaultId, const DecryptedEntry& entry,
                                                         const QString& value, int type, bool isAdd) {
    if (isAdd) {
        // A new entry's values are encrypted with the key of their own type, which the entry already carries.
        std::optional<QString> keyText;
        if (entry.metadata)
            keyText = type == 1 ? entry.metadata->passwordKey : entry.metadata->sensitiveKey;
        const auto key = keyText ? CryptoUtils::fromBase64(*keyText) : std::nullopt;
        if (!key || key->isEmpty())
            return QtFuture::makeReadyFuture(QString());
        return QtFuture::makeReadyFuture(CryptoUtils::encryptToBase64(value.toUtf8(), *key).value_or(QString()));
    }
    const QString keyPath = path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries/") +
                            entry.id.value_or(QString()) + QLatin1Char('/') + keyPiece(type);
    return send("GET", keyPath).then(ctx_.env.context, [value, type](const HttpResponse& response) {
        if (!response.ok())
            return QString();
        const auto keyText = textMember(response.body, keyName(type));
        const auto key = keyText ? CryptoUtils::fromBase64(*keyText) : std::nullopt;
        if (!key)
            return QString();
        return CryptoUtils::encryptToBase64(value.toUtf8(), *key).value_or(QString());
    });
}

QFuture<std::optional<DecryptedEntry>> BusinessEntriesService::upsertEntry(
    const QString& vaultId, const DecryptedEntry& entry, bool isFromAuthenticator,
    const std::optional<QString>& address, bool forBackup, const std::optional<QString>& userId) {
    using Result = std::optional<DecryptedEntry>;
    if (!entry.connection || !entry.id)
        return QtFuture::makeReadyFuture(Result());
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    if (!key)
        return QtFuture::makeReadyFuture(Result());
    Entry outgoing = EntryCrypto::getEntryFromDecryptedEntry(entry, *key);
    const QByteArray body = QByteArray::fromStdString(record::toJson(outgoing).dump());
    BusinessContext* ctx = &ctx_;
    const QString entryPath = path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries/") + *entry.id;
    const auto resolvedState = entry.resolvedState;
    return send("PUT", entryPath, body, space, address, forBackup)
        .then(ctx_.env.context,
              [ctx, space, key, vaultId, resolvedState, isFromAuthenticator, address,
               userId](const HttpResponse& response) -> Result {
                  if (!response.ok())
                      return std::nullopt;
                  const auto json = AnswerBody::parse(response.body);
                  const auto saved = json ? record::tryFromJson<Entry>(*json) : std::nullopt;
                  if (!saved)
                      return std::nullopt;
                  DecryptedEntry result = EntryCrypto::buildEntryWithDecryptedData(*saved, key);
                  result.resolvedState = resolvedState;
                  // The recent-entries record runs detached: the save does not wait for it.
                  const QString user = userId.value_or(space && space->userId
                                                           ? *space->userId
                                                           : (space && space->id && ctx->cachedUser(*space->id)
                                                                  ? ctx->cachedUser(*space->id)->id.value_or(QString())
                                                                  : QString()));
                  if (!user.isEmpty()) {
                      Json recent = Json::object();
                      recent["vaultId"] = vaultId.toStdString();
                      recent["entryId"] = saved->id.value_or(QString()).toStdString();
                      recent["entry"] = record::toJson(*saved);
                      recent["date"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
                      net::BusinessRequests(ctx->env).send(
                          "PUT", QStringLiteral("/users/") + user + QStringLiteral("/recent-entries"),
                          QByteArray::fromStdString(recent.dump()), space, address);
                  }
                  if (!isFromAuthenticator && ctx->store && space && space->id)
                      ctx->store->putEntry(*space->id, vaultId, *saved);
                  return result;
              });
}

QFuture<bool> BusinessEntriesService::deleteEntryById(const QString& vaultId, const QString& entryId,
                                                      const std::optional<QString>& address) {
    if (vaultId.isEmpty())
        return QtFuture::makeReadyFuture(false);
    return send("DELETE", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries/") + entryId, {}, std::nullopt,
                address, address.has_value())
        .then(ctx_.env.context, [](const HttpResponse& response) { return response.ok(); });
}

QFuture<bool> BusinessEntriesService::deleteEntry(const QString& vaultId, const DecryptedEntry& entry) {
    const auto space = resolveSpace();
    const QString entryId = entry.id.value_or(QString());
    BusinessContext* ctx = &ctx_;
    return send("DELETE", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entries/") + entryId, {}, space)
        .then(ctx_.env.context, [ctx, space, vaultId, entryId](const HttpResponse& response) {
            if (!response.ok())
                return false;
            if (ctx->store && space && space->id)
                ctx->store->deleteEntry(*space->id, vaultId, entryId);
            return true;
        });
}

QFuture<QList<EntryState>> BusinessEntriesService::getEntryStates(const QString& vaultId,
                                                                  const std::optional<BusinessApplication>& app) {
    if (vaultId.isEmpty())
        return QtFuture::makeReadyFuture(QList<EntryState>());
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entry-states"), {}, app,
                app ? app->url : std::nullopt)
        .then(ctx_.env.context, [](const HttpResponse& response) {
            return response.ok() ? AnswerBody::readableItems<EntryState>(response.body) : QList<EntryState>();
        });
}

QFuture<std::optional<EntryState>> BusinessEntriesService::getEntryState(const QString& vaultId,
                                                                         const QString& entryId) {
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/entry-states/") + entryId)
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<EntryState> {
            if (!response.ok())
                return std::nullopt;
            return AnswerBody::one<EntryState>(response.body);
        });
}

QFuture<QList<DecryptedEntry>> BusinessEntriesService::getEntriesForAdvancedSearch(const models::Vault& vault) {
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    const QString vaultId = vault.id.value_or(QString());
    const QString vaultName = vault.name.value_or(QString());
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries"), {}, space)
        .then(ctx_.env.context, [key, vaultId, vaultName](const HttpResponse& response) {
            QList<DecryptedEntry> results;
            if (!response.ok() || response.body.isEmpty())
                return results;
            for (const Entry& entry : readEntries(response.body, true)) {
                DecryptedEntry built = EntryCrypto::buildEntryWithDecryptedData(entry, key, vaultId, vaultName);
                const bool shortcut = built.metadata && built.metadata->type == 2;
                const bool hidden =
                    isRootByName(built) || (built.connection && built.connection->sharedTemplate == true);
                if (shortcut || !hidden)
                    results.append(std::move(built));
            }
            return results;
        });
}

QList<QList<Json>> BusinessEntriesService::chunkUp(const Json& records, qsizetype size) {
    QList<QList<Json>> chunks;
    for (const Json& record : records) {
        if (chunks.isEmpty() || chunks.last().size() >= size)
            chunks.append(QList<Json>());
        chunks.last().append(record);
    }
    return chunks;
}

std::optional<BusinessEntriesService::VaultEntries> BusinessEntriesService::parseVaultEntries(const QByteArray& body) {
    const auto json = AnswerBody::parse(body);
    if (!json || !json->is_array())
        return std::nullopt;
    // A vault with a record of the wrong shape (no entry map, an element that is no entry) is left out of the
    // answer altogether, so its cache stays as it was instead of being replaced by what could be read.
    struct Parsed {
        VaultEntries vaults;
        QSet<QString> unreadable;
    };
    const Entry fresh;
    auto parseChunk = [&fresh](const QList<Json>& chunk) {
        Parsed parsed;
        for (const Json& record : chunk) {
            if (!record.is_object() || !record.contains("vaultId") || !record["vaultId"].is_string())
                continue;
            const QString vaultId = QString::fromStdString(record["vaultId"].get<std::string>());
            QList<Entry> entries;
            bool readable = record.contains("entries") && record["entries"].is_object();
            if (readable) {
                for (const auto& [id, value] : record["entries"].items()) {
                    std::optional<Entry> entry;
                    if (value.is_object() && value.contains("entry"))
                        entry = EntryCrypto::readEntry(value["entry"], fresh);
                    if (!entry) {
                        readable = false;
                        break;
                    }
                    entries.append(std::move(*entry));
                }
            }
            if (!readable) {
                parsed.unreadable.insert(vaultId);
                continue;
            }
            // A later record of the same vault in the same chunk replaces the earlier one.
            auto same = std::find_if(parsed.vaults.begin(), parsed.vaults.end(),
                                     [&](const auto& item) { return item.first == vaultId; });
            if (same != parsed.vaults.end())
                same->second = entries;
            else
                parsed.vaults.emplace_back(vaultId, entries);
        }
        return parsed;
    };
    const QList<QList<Json>> chunks = chunkUp(*json);
    QList<Parsed> results;
    if (chunks.size() <= 1) {
        for (const auto& chunk : chunks)
            results.append(parseChunk(chunk));
    } else {
        results = QtConcurrent::blockingMapped<QList<Parsed>>(chunks, parseChunk);
    }
    QSet<QString> unreadable;
    for (const auto& result : results)
        unreadable.unite(result.unreadable);
    VaultEntries merged;
    for (const auto& result : results) {
        for (const auto& [vaultId, entries] : result.vaults) {
            if (unreadable.contains(vaultId))
                continue;
            auto same =
                std::find_if(merged.begin(), merged.end(), [&](const auto& item) { return item.first == vaultId; });
            if (same != merged.end())
                same->second.append(entries);
            else
                merged.emplace_back(vaultId, entries);
        }
    }
    return merged;
}

QFuture<QStringList> BusinessEntriesService::getAllEntriesFromVaultsList(const QStringList& vaultIds,
                                                                         const QString& spaceId) {
    const auto space = ctx_.env.registry.getBusinessApplication(spaceId);
    if (!space)
        return QtFuture::makeReadyFuture(QStringList());
    Json ids = Json::array();
    for (const QString& id : vaultIds)
        ids.push_back(id.toStdString());
    BusinessContext* ctx = &ctx_;
    QObject* context = ctx_.env.context;
    return send("POST", QStringLiteral("/autofill/from-vaults-list/streamed"), QByteArray::fromStdString(ids.dump()),
                space, space->url)
        .then(context,
              [](const HttpResponse& response) {
                  if (!response.ok())
                      return QtFuture::makeReadyFuture(std::optional<VaultEntries>());
                  const QByteArray body = response.body;
                  return QtConcurrent::run([body] { return parseVaultEntries(body); });
              })
        .unwrap()
        .then(context, [ctx, spaceId](const std::optional<VaultEntries>& parsed) {
            QStringList stored;
            if (!parsed)
                return stored;
            for (const auto& [vaultId, entries] : *parsed) {
                LogHelper::writeInLog(QStringLiteral("AutoSync refreshed entries for vault: ") + vaultId);
                if (ctx->store && ctx->store->putEntries(spaceId, vaultId, entries))
                    stored.append(vaultId);
            }
            return stored;
        });
}

}  // namespace tessary::services
