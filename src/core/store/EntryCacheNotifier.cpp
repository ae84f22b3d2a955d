#include "core/store/EntryCacheNotifier.h"

#include <QHash>

namespace tessary::store {

namespace {

bool connectionIs(const models::DecryptedEntry& entry, schema::ConnectionType type) {
    return entry.connection && entry.connection->connectionType &&
           entry.connection->connectionType.code == static_cast<std::int64_t>(type);
}

}  // namespace

EntryCacheNotifier::EntryCacheNotifier(QObject* parent) : QObject(parent), state_(std::make_shared<const State>()) {}

void EntryCacheNotifier::publish(State next) {
    state_ = std::make_shared<const State>(std::move(next));
    Q_EMIT changed();
}

void EntryCacheNotifier::setEntry(const std::optional<QString>& id,
                                  const std::optional<models::DecryptedEntry>& entry) {
    if (!id || !entry) {
        return;
    }
    State next = *state_;
    for (auto& item : next) {
        if (item.first == *id) {
            item.second = *entry;
            publish(std::move(next));
            return;
        }
    }
    next.emplace_back(*id, *entry);
    publish(std::move(next));
}

void EntryCacheNotifier::replaceAll(std::vector<models::DecryptedEntry> entries) {
    State next;
    next.reserve(entries.size());
    QHash<QString, std::size_t> places;
    places.reserve(static_cast<qsizetype>(entries.size()));
    for (auto& entry : entries) {
        if (!entry.id)
            continue;
        const auto place = places.constFind(*entry.id);
        if (place != places.cend()) {
            next[*place].second = std::move(entry);
            continue;
        }
        places.insert(*entry.id, next.size());
        QString id = *entry.id;
        next.emplace_back(std::move(id), std::move(entry));
    }
    publish(std::move(next));
}

void EntryCacheNotifier::removeEntry(const std::optional<QString>& id) {
    if (!id) {
        return;
    }
    State next;
    for (const auto& item : *state_) {
        if (item.first != *id) {
            next.push_back(item);
        }
    }
    publish(std::move(next));
}

void EntryCacheNotifier::clear() {
    publish({});
}

std::vector<models::DecryptedEntry> EntryCacheNotifier::getAllEntries() const {
    std::vector<models::DecryptedEntry> all;
    for (const auto& item : *state_) {
        all.push_back(item.second);
    }
    return all;
}

std::optional<models::DecryptedEntry> EntryCacheNotifier::getRootEntry() const {
    for (const auto& item : *state_) {
        if (connectionIs(item.second, schema::ConnectionType::Root)) {
            return item.second;
        }
    }
    return std::nullopt;
}

std::vector<models::DecryptedEntry> EntryCacheNotifier::getFolders(const QString& id) const {
    std::vector<models::DecryptedEntry> folders;
    for (const auto& item : *state_) {
        if (connectionIs(item.second, schema::ConnectionType::Group) && item.second.id != id) {
            folders.push_back(item.second);
        }
    }
    return folders;
}

std::optional<models::DecryptedEntry> EntryCacheNotifier::getEntryById(const QString& id) const {
    for (const auto& item : *state_) {
        if (item.first == id) {
            return item.second;
        }
    }
    return std::nullopt;
}

}  // namespace tessary::store
