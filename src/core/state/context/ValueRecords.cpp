#include "core/state/context/ValueRecords.h"

#include "core/state/context/RecordText.h"

namespace tessary::state {

size_t qHashEntries(const std::optional<QList<models::DecryptedEntry>>& entries, size_t seed) {
    if (!entries)
        return ::qHash(0, seed);
    QtPrivate::QHashCombine combine;
    seed = combine(seed, entries->size());
    for (const models::DecryptedEntry& entry : *entries)
        seed = combine(seed, entry.id.value_or(QString()));
    return seed;
}

size_t qHash(const BusinessCredentialsParams& params, size_t seed) {
    return qHashMulti(seed, params.entry.get(), qHashEntries(params.allEntries), params.resolvedEntry.get(),
                      qHashEntries(params.userVaultEntries));
}

QString BusinessCredentialsParams::toString() const {
    return RecordText("BusinessCredentialsParams")
        .addObject("entry", entry ? &entry->entry : nullptr, "ResolvedDecryptedEntry")
        .addList("allEntries", std::optional<QList<models::DecryptedEntry>>(allEntries), "DecryptedEntry")
        .addObject("resolvedEntry", resolvedEntry ? &resolvedEntry->entry : nullptr, "ResolvedDecryptedEntry")
        .addList("userVaultEntries", userVaultEntries, "DecryptedEntry")
        .toString();
}

QString QuorvaneSend::toString() const {
    const auto type = tessaryEnumTable(messageType).nameOf(static_cast<std::int64_t>(messageType));
    return RecordText("QuorvaneSend")
        .add("messageType", QString(QStringLiteral("MessageType.") + QString::fromUtf8(type.data(), type.size())))
        .add("passwordValue", passwordValue ? QStringLiteral("<present>") : QStringLiteral("null"))
        .addObject("vault", vault.get(), "Vault")
        .addObject("entry", entry, "DecryptedEntry")
        .addObject("attachment", attachment.get(), "DecryptedAttachment")
        .add("file", file)
        .toString();
}

QString SystemMessageState::toString() const {
    return RecordText("SystemMessageState").add("isVisible", isVisible).toString();
}

QString SelectedEntryTray::toString() const {
    return RecordText("SelectedEntryTray")
        .addObject("selectedEntry", selectedEntry, "DecryptedEntry")
        .add("hasUsername", hasUsername)
        .add("hasPassword", hasPassword)
        .add("hasOTP", hasOTP)
        .add("canViewPassword", canViewPassword)
        .add("canViewSensitive", canViewSensitive)
        .toString();
}

}  // namespace tessary::state
