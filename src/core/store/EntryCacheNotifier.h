#pragma once

#include "core/models/DecryptedEntry.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tessary::store {

// The decrypted entries of the open vault, by entry id in insertion order, held in memory for forms,
// selectors and views. Every change publishes a new state (readers holding the old one keep a consistent
// snapshot) and emits `changed`.
class EntryCacheNotifier : public QObject {
    Q_OBJECT

public:
    using State = std::vector<std::pair<QString, models::DecryptedEntry>>;

    explicit EntryCacheNotifier(QObject* parent = nullptr);

    std::shared_ptr<const State> state() const { return state_; }

    // Nothing happens unless both the id and the entry are given; an existing id keeps its place.
    void setEntry(const std::optional<QString>& id, const std::optional<models::DecryptedEntry>& entry);
    // Replaces the whole content with one publish, as a refill does: entries without an id are left out, and a
    // repeated id keeps the place of its first arrival with the value of its last.
    void replaceAll(std::vector<models::DecryptedEntry> entries);
    void removeEntry(const std::optional<QString>& id);
    void clear();

    std::vector<models::DecryptedEntry> getAllEntries() const;
    // The first entry whose connection is the root; entries without a connection never count.
    std::optional<models::DecryptedEntry> getRootEntry() const;
    // The folders other than the entry of the given id.
    std::vector<models::DecryptedEntry> getFolders(const QString& id) const;
    std::optional<models::DecryptedEntry> getEntryById(const QString& id) const;

Q_SIGNALS:
    void changed();

private:
    void publish(State next);

    std::shared_ptr<const State> state_;
};

}  // namespace tessary::store
