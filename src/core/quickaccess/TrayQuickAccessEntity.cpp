#include "core/quickaccess/TrayQuickAccessEntity.h"

namespace tessary::quickaccess {

namespace {

// Entries without an id cannot be told apart: each is kept.
template <class E>
qsizetype indexOfId(const QList<E>& list, const std::optional<QString>& id) {
    if (!id)
        return -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

template <class E>
void addOrReplaceIn(QList<E>& list, const QList<E>& more) {
    for (const E& entry : more) {
        const qsizetype at = indexOfId(list, entry.id);
        if (at < 0)
            list.append(entry);
        else
            list[at] = entry;
    }
}

}  // namespace

bool TrayQuickAccessEntity::holdsVault(const std::optional<QString>& vaultId) const {
    return vaultId && vault && vault->id == vaultId;
}

bool TrayQuickAccessEntity::sameDraevoVault(const models::DraevoVault& a, const models::DraevoVault& b) {
    if (a.id && b.id)
        return a.id == b.id;
    return b.idString && a.idString == b.idString;
}

bool TrayQuickAccessEntity::holdsDraevoVault(const models::DraevoVault& other) const {
    return draevoVault && sameDraevoVault(*draevoVault, other);
}

bool TrayQuickAccessEntity::holdsDraevoVault(const std::optional<QString>& vaultId) const {
    if (!draevoVault || !vaultId)
        return false;
    return draevoVault->id ? draevoVault->id == vaultId : draevoVault->idString == vaultId;
}

void TrayQuickAccessEntity::addIfNotExists(const QList<models::Entry>& more) {
    for (const auto& entry : more) {
        if (indexOfId(entries, entry.id) < 0)
            entries.append(entry);
    }
}

void TrayQuickAccessEntity::addOrReplace(const QList<models::Entry>& more) {
    addOrReplaceIn(entries, more);
}

void TrayQuickAccessEntity::addOrReplaceDecrypted(const QList<models::DecryptedEntry>& more) {
    addOrReplaceIn(decryptedEntries, more);
}

}  // namespace tessary::quickaccess
