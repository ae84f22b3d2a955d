#include "core/services/business/EntryCrypto.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/schema/MiscHelper.h"
#include "core/schema/SchemaRecords.h"
#include "core/services/base/EntryDocument.h"

#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <vector>

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using models::Entry;

const models::EntryState* stateFor(const Entry& entry, const QList<models::EntryState>* states) {
    if (!states || !entry.id)
        return nullptr;
    for (const auto& state : *states)
        if (state.entryId == entry.id)
            return &state;
    return nullptr;
}

// One entry of a bulk list; nothing when it cannot be used.
std::optional<DecryptedEntry> buildOne(Entry entry, const QByteArray& key, const models::EntryState* state) {
    if (!entry.id) {
        LogHelper::writeInLog(QStringLiteral("Warning: Entry has null ID, skipping"));
        return std::nullopt;
    }
    std::optional<Json> document = EntryDocument::plainJsonObject(entry.data);
    if (!document) {
        const auto plain = CryptoUtils::decryptBase64(entry.data.value_or(QString()), key);
        if (!plain)
            return std::nullopt;
        document = tryParseJson(*plain);
        if (!document || !(document->is_object() || document->is_null()))
            return std::nullopt;
    }
    const QString name = EntryDocument::nameOf(entry);
    // Made from the entry itself: a default-made entry would read the clock again (a slow call that
    // threads take turns at).
    DecryptedEntry out{std::move(entry)};
    out.attachments.reset();
    out.version.reset();
    if (state)
        out.resolvedState = *state;
    if (document->is_null() || document->empty()) {
        out.unhealthyFlags = models::UnhealthyFlag::InvalidData;
        return out;
    }
    if (!EntryDocument::readConnectionInto(out, *document, name))
        return std::nullopt;
    return out;
}

}  // namespace

DecryptedEntry EntryCrypto::buildEntryWithDecryptedData(const Entry& entry, const std::optional<QByteArray>& key,
                                                        const std::optional<QString>& parentVaultId,
                                                        const std::optional<QString>& parentVaultName,
                                                        const QList<models::EntryState>* states) {
    const std::optional<Json> document = EntryDocument::decryptEntry(entry, key);
    if (!document || document->empty())
        LogHelper::writeInLog(QStringLiteral("The entry ") + EntryDocument::nameOf(entry) +
                              QStringLiteral(" cannot be decrypted."));
    DecryptedEntry out;
    EntryDocument::fillFrom(out, entry);
    out.parentVaultId = parentVaultId;
    out.parentVaultName = parentVaultName;
    if (const auto* state = stateFor(entry, states))
        out.resolvedState = *state;
    out.unhealthyFlags = document ? 0 : static_cast<std::int64_t>(models::UnhealthyFlag::InvalidData);
    if (!document || document->empty())
        out.connection.emplace();
    else
        EntryDocument::setConnection(out, *document, EntryDocument::nameOf(entry));
    return out;
}

namespace {

// The bulk engine: `count` entries, each produced by `entryAt` (nothing: not a record, left out without
// counting) and built into its own slot, in parallel chunks of 200. A built entry is large: results are
// never copied between threads.
template <typename EntryAt>
EntryCrypto::BulkResult buildInSlots(qsizetype count, const EntryAt& entryAt, const QByteArray& key,
                                     const QList<models::EntryState>& states) {
    QHash<QString, const models::EntryState*> stateIndex;
    stateIndex.reserve(states.size());
    for (const auto& state : states)
        if (state.entryId && !stateIndex.contains(*state.entryId))
            stateIndex.insert(*state.entryId, &state);
    enum class Slot : char { Skipped, Failed, Built };
    std::vector<std::optional<DecryptedEntry>> slots(static_cast<std::size_t>(count));
    std::vector<Slot> outcome(static_cast<std::size_t>(count), Slot::Skipped);
    auto work = [&](const QPair<qsizetype, qsizetype>& range) {
        for (qsizetype i = range.first; i < range.second; ++i) {
            const auto at = static_cast<std::size_t>(i);
            std::optional<Entry> entry = entryAt(i);
            if (!entry)
                continue;
            outcome[at] = Slot::Failed;
            const QString id = entry->id.value_or(QString());
            try {
                const models::EntryState* state = entry->id ? stateIndex.value(*entry->id, nullptr) : nullptr;
                slots[at] = buildOne(std::move(*entry), key, state);
                if (slots[at])
                    outcome[at] = Slot::Built;
            } catch (const std::exception& error) {
                LogHelper::writeInLog(QStringLiteral("Unexpected error processing entry '") + id +
                                      QStringLiteral("': ") + QString::fromUtf8(error.what()));
            }
        }
    };
    constexpr qsizetype kChunk = 200;
    QList<QPair<qsizetype, qsizetype>> ranges;
    for (qsizetype start = 0; start < count; start += kChunk)
        ranges.append({start, std::min(count, start + kChunk)});
    if (ranges.size() <= 1) {
        for (const auto& range : ranges)
            work(range);
    } else {
        QtConcurrent::blockingMap(ranges, work);
    }
    EntryCrypto::BulkResult result;
    result.entries.reserve(count);
    int considered = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (outcome[i] == Slot::Skipped)
            continue;
        ++considered;
        if (outcome[i] == Slot::Built)
            result.entries.append(std::move(*slots[i]));
        else
            ++result.failed;
    }
    if (result.failed > 0)
        LogHelper::writeInLog(QStringLiteral("Warning: ") + QString::number(result.failed) +
                              QStringLiteral(" out of ") + QString::number(considered) +
                              QStringLiteral(" entries failed to process"));
    return result;
}

bool isRootByName(const Entry& entry) {
    return entry.metadata && entry.metadata->name == QStringLiteral("[Root]");
}

}  // namespace

EntryCrypto::BulkResult EntryCrypto::buildDecryptedEntries(const QList<Entry>& entries, const QByteArray& key,
                                                           const QList<models::EntryState>& states) {
    return buildInSlots(
        entries.size(), [&entries](qsizetype i) { return std::optional<Entry>(entries[i]); }, key, states);
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The byte ranges of the elements of a top-level JSON array, found by one scan that follows strings and
// nesting, so each element can be parsed on its own thread. Nothing when the text is not one array; each
// element is checked by its own parse.
std::optional<std::vector<std::pair<qsizetype, qsizetype>>> splitArray(const QByteArray& body) {
    const char* text = body.constData();
    const qsizetype size = body.size();
    qsizetype i = 0;
    while (i < size && isBlank(text[i]))
        ++i;
    if (i == size || text[i] != '[')
        return std::nullopt;
    ++i;
    std::vector<std::pair<qsizetype, qsizetype>> elements;
    auto endsHere = [&](qsizetype after) {
        while (after < size && isBlank(text[after]))
            ++after;
        return after == size;
    };
    qsizetype first = i;
    while (first < size && isBlank(text[first]))
        ++first;
    if (first < size && text[first] == ']')
        return endsHere(first + 1) ? std::optional(elements) : std::nullopt;
    qsizetype start = i;
    int depth = 0;
    bool inString = false;
    for (; i < size; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                if (c != ']')
                    return std::nullopt;
                elements.emplace_back(start, i);
                return endsHere(i + 1) ? std::optional(elements) : std::nullopt;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            elements.emplace_back(start, i);
            start = i + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Entry> EntryCrypto::readEntry(const Json& item, const Entry& fresh) {
    std::optional<Entry> entry = fresh;
    try {
        record::read(Entry::recordInfo(), item, &*entry);
    } catch (const record::RecordError&) {
        return std::nullopt;
    }
    return entry;
}

EntryCrypto::BulkResult EntryCrypto::loadDecryptedEntries(const QByteArray& body, const QByteArray& key,
                                                          const QList<models::EntryState>& states, bool getRoot) {
    // The answer is split into its elements first, so that parsing too is spread over the workers.
    const auto elements = splitArray(body);
    if (!elements)
        return {};
    std::atomic<bool> malformed = false;
    // Every entry of one answer is dated by one reading of the clock: each record starts as a copy of a
    // fresh one.
    const Entry fresh;
    auto entryAt = [&body, &elements, &malformed, &fresh, getRoot](qsizetype i) -> std::optional<Entry> {
        const auto [from, to] = (*elements)[static_cast<std::size_t>(i)];
        const Json item = Json::parse(body.constData() + from, body.constData() + to, nullptr, false);
        if (item.is_discarded()) {
            malformed = true;
            return std::nullopt;
        }
        std::optional<Entry> entry = readEntry(item, fresh);
        if (entry && !getRoot && isRootByName(*entry))
            return std::nullopt;
        return entry;
    };
    BulkResult result = buildInSlots(static_cast<qsizetype>(elements->size()), entryAt, key, states);
    // An answer that is not valid JSON as a whole gives nothing, as its parse as a whole would.
    return malformed ? BulkResult() : result;
}

std::optional<QString> EntryCrypto::encryptEntry(const DecryptedEntry& entry, const QByteArray& key) {
    if (!entry.connection)
        return std::nullopt;
    // The clean form with its kept members, as every save path writes it.
    const std::string clean = schema::MiscHelper::cleanConnection(*entry.connection);
    return CryptoUtils::encryptToBase64(QByteArray::fromStdString(clean), key).value_or(QString());
}

Entry EntryCrypto::getEntryFromDecryptedEntry(const DecryptedEntry& entry, const QByteArray& key) {
    DecryptedEntry copy = entry;
    if (copy.connection)
        copy.connection->id = copy.id;
    Entry out;
    out.id = copy.id;
    out.audit = copy.audit;
    out.metadata = copy.metadata;
    out.sensitiveKey = copy.sensitiveKey;
    out.passwordKey = copy.passwordKey;
    out.aggregatedUserPermissions = copy.aggregatedUserPermissions;
    out.aggregatedUserTemporaryPermissions = copy.aggregatedUserTemporaryPermissions;
    out.data = encryptEntry(copy, key);
    return out;
}

bool EntryCrypto::looksProtected(const QString& value) {
    return value.contains(QStringLiteral("\"Data\":")) || value.contains(QStringLiteral("\"Type\":1"));
}

std::optional<EntryCrypto::Protected> EntryCrypto::readProtected(const QString& value) {
    const auto json = tryParseJson(value.toUtf8());
    if (!json || !json->is_object() || !json->contains("Data") || (*json)["Data"].is_null())
        return std::nullopt;
    Protected out;
    const Json& type = (*json)["Type"];
    out.type = type.is_number() ? static_cast<int>(type.get<double>()) : 0;
    const Json& data = (*json)["Data"];
    if (data.is_string()) {
        const auto bytes = CryptoUtils::fromBase64(QString::fromStdString(data.get<std::string>()));
        if (!bytes)
            return std::nullopt;
        out.data = *bytes;
    } else if (data.is_array()) {
        for (const Json& byte : data) {
            if (!byte.is_number_integer())
                return std::nullopt;
            out.data.append(static_cast<char>(byte.get<int>()));
        }
    } else {
        return std::nullopt;
    }
    return out;
}

std::optional<QString> EntryCrypto::decryptProtected(const Protected& value, const QByteArray& key) {
    const auto plain = CryptoUtils::decrypt(value.data, key);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

QString EntryCrypto::protect(const QString& plain, int type, const QByteArray& key) {
    Json value = Json::object();
    value["Data"] = CryptoUtils::encryptText(plain, key).value_or(QString()).toStdString();
    value["Type"] = type;
    return QString::fromStdString(value.dump());
}

}  // namespace tessary::services
