#include "core/services/base/EntryDocument.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/schema/SchemaRecords.h"

namespace tessary::services {

using models::DecryptedEntry;
using models::Entry;

QString EntryDocument::nameOf(const Entry& entry) {
    if (entry.metadata && entry.metadata->name)
        return *entry.metadata->name;
    return QStringLiteral("Unknown");
}

std::optional<Json> EntryDocument::plainJsonObject(const std::optional<QString>& data) {
    if (!data || data->isEmpty())
        return std::nullopt;
    // Ciphertexts are long: look at the first character that is not blank instead of trimming a copy.
    qsizetype first = 0;
    while (first < data->size() && data->at(first).isSpace())
        ++first;
    if (first == data->size() || data->at(first) != QLatin1Char('{'))
        return std::nullopt;
    auto json = tryParseJson(data->toUtf8());
    if (!json || !json->is_object())
        return std::nullopt;
    return json;
}

std::optional<Json> EntryDocument::decryptEntry(const Entry& entry, const std::optional<QByteArray>& key) {
    if (auto plain = plainJsonObject(entry.data))
        return plain;
    if (key && !key->isEmpty()) {
        if (const auto text = CryptoUtils::decryptBase64(entry.data.value_or(QString()), *key)) {
            const auto json = tryParseJson(*text);
            if (json && json->is_object())
                return json;
            if (json && json->is_null())
                return std::nullopt;
            LogHelper::writeInLog(QStringLiteral("Error decoding json in decryptEntry."));
            return std::nullopt;
        }
    }
    return Json::object();
}

void EntryDocument::fillFrom(DecryptedEntry& out, const Entry& entry) {
    static_cast<Entry&>(out) = entry;
    out.attachments.reset();
    out.version.reset();
}

void EntryDocument::setConnection(DecryptedEntry& out, const Json& document, const QString& name) {
    if (!readConnectionInto(out, document, name))
        out.connection.emplace();
}

bool EntryDocument::readConnectionInto(DecryptedEntry& out, const Json& document, const QString& name) {
    try {
        schema::Connection connection = record::fromJson<schema::Connection>(document);
        if (!connection.metaInformation)
            connection.metaInformation.emplace();
        if (!connection.events)
            connection.events.emplace();
        out.connectionTypeLabelKey = DecryptedEntry::labelKeyOf(connection);
        out.connection = std::move(connection);
        return true;
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error parsing connection for entry '") + name + QStringLiteral("': ") +
                              QString::fromUtf8(error.what()));
        return false;
    }
}

std::optional<DecryptedEntry> EntryDocument::buildEntryWithData(const Entry& entry,
                                                                const std::optional<QByteArray>& key) {
    std::optional<Json> document = plainJsonObject(entry.data);
    if (!document && entry.data && !entry.data->isEmpty())
        document = decryptEntry(entry, key);
    if (!document || document->empty())
        return std::nullopt;
    DecryptedEntry out;
    fillFrom(out, entry);
    setConnection(out, *document, nameOf(entry));
    if (out.metadata && out.metadata->parentId && out.metadata->parentId == entry.id)
        out.metadata->parentId.reset();
    return out;
}

}  // namespace tessary::services
