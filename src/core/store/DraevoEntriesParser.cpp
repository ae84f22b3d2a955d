#include "core/store/DraevoEntriesParser.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"

#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace tessary::store {

namespace {

bool isJsonObjectText(const QString& text) {
    const Json parsed = Json::parse(text.toStdString(), nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

}  // namespace

std::vector<models::Entry> DraevoEntriesParser::parseEntries(const QString& text) {
    const Json list = Json::parse(text.toStdString(), nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        throw std::runtime_error("the entry list is not a JSON array");
    }
    std::vector<models::Entry> entries;
    entries.reserve(list.size());
    for (const Json& item : list) {
        if (!item.is_object()) {
            throw std::runtime_error("an entry of the list is not a JSON object");
        }
        entries.push_back(models::Entry::fromJson(item));
    }
    return entries;
}

QFuture<std::vector<models::Entry>> DraevoEntriesParser::parseInBackground(const QString& text) {
    return QtConcurrent::run([text] { return parseEntries(text); });
}

QFuture<std::vector<std::optional<models::DecryptedEntry>>> DraevoEntriesParser::parseDecryptedEntriesInBackground(
    ObjectBoxService& store, const std::optional<QString>& vaultId, std::vector<models::Entry> entries,
    std::optional<QByteArray> key) {
    store.putEntries(vaultId, entries);
    return QtConcurrent::run(
        [entries = std::move(entries), key = std::move(key)] { return decryptEntries(entries, key); });
}

std::vector<std::optional<models::DecryptedEntry>> DraevoEntriesParser::decryptEntries(
    const std::vector<models::Entry>& entries, const std::optional<QByteArray>& key) {
    std::vector<std::optional<models::DecryptedEntry>> result;
    result.reserve(entries.size());
    for (const models::Entry& entry : entries) {
        std::optional<QString> plain;
        if (entry.data && isJsonObjectText(*entry.data)) {
            plain = entry.data;
        } else if (entry.data && key) {
            plain = CryptoUtils::decryptText(*entry.data, *key);
        }
        try {
            result.push_back(buildEntry(entry, plain));
        } catch (const std::exception& error) {
            LogHelper::writeInLog(QStringLiteral("Unexpected error processing entry '") + entry.id.value_or(QString()) +
                                  QStringLiteral("': ") + QString::fromUtf8(error.what()));
            result.push_back(std::nullopt);
        }
    }
    return result;
}

std::optional<models::DecryptedEntry> DraevoEntriesParser::buildEntry(const models::Entry& entry,
                                                                      const std::optional<QString>& plain) {
    models::DecryptedEntry decrypted;
    static_cast<models::Entry&>(decrypted) = entry;
    decrypted.attachments.reset();
    decrypted.version.reset();
    decrypted.vaultId.reset();
    decrypted.data = plain;
    if (!plain) {
        decrypted.connection.emplace();
        return decrypted;
    }
    const Json document = Json::parse(plain->toStdString(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("the entry's document is not a JSON object");
    }
    if (document.empty()) {
        return decrypted;
    }
    std::optional<record::RecordError> error;
    auto connection = record::tryFromJson<schema::Connection>(document, &error);
    if (!connection) {
        LogHelper::writeInLog(QStringLiteral("Error parsing connection for entry '") +
                              (entry.metadata ? entry.metadata->name.value_or(QString()) : QString()) +
                              QStringLiteral("': ") + QString::fromUtf8(error ? error->what() : ""));
        decrypted.connection.emplace();
        return decrypted;
    }
    decrypted.connectionTypeLabelKey = models::DecryptedEntry::labelKeyOf(*connection);
    decrypted.connection = std::move(*connection);
    return decrypted;
}

}  // namespace tessary::store
