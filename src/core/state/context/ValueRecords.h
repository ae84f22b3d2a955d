#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Attachment.h"
#include "core/models/business/Vault.h"
#include "core/models/enums/ToolEnums.h"
#include "core/services/shared/ResolvedDecryptedEntry.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tessary::state {

// The small immutable records that key families and hold the state of small notifiers. Members compare in
// one of three ways: by value (texts, flags, enumeration members, entries by their own equality), deeply
// (lists element by element, in order) or by identity (objects without value equality, held as shared
// pointers, equal only when they are the very same object). Equal records hash alike.

// Hashes a list of entries by their ids, which their equality also compares.
size_t qHashEntries(const std::optional<QList<models::DecryptedEntry>>& entries, size_t seed = 0);

// The key of the Kestrin credential group view: the overviews build a new one on every build, so equal
// lists of entries must find the same view again.
struct BusinessCredentialsParams {
    std::shared_ptr<const services::ResolvedDecryptedEntry> entry;          // identity
    QList<models::DecryptedEntry> allEntries;                               // deep
    std::shared_ptr<const services::ResolvedDecryptedEntry> resolvedEntry;  // identity, may be absent
    std::optional<QList<models::DecryptedEntry>> userVaultEntries;          // deep, may be absent

    bool operator==(const BusinessCredentialsParams&) const = default;
    QString toString() const;
};
size_t qHash(const BusinessCredentialsParams& params, size_t seed = 0);

// The secure-send form: what is sent and what it was made from. The text form tells only whether a
// password is present.
struct QuorvaneSend {
    models::MessageType messageType = models::MessageType::newMessage;
    std::optional<QString> passwordValue;
    std::shared_ptr<const models::Vault> vault;                     // identity
    std::optional<models::DecryptedEntry> entry;                    // by value
    std::shared_ptr<const models::DecryptedAttachment> attachment;  // identity
    std::optional<QString> file;                                    // the local file's path

    bool operator==(const QuorvaneSend&) const = default;
    QString toString() const;
};

// Whether the system-message banner shows.
struct SystemMessageState {
    bool isVisible = false;

    bool operator==(const SystemMessageState&) const = default;
    QString toString() const;
};

// The entry selected in the quick-access window and what may be copied from it.
struct SelectedEntryTray {
    std::optional<models::DecryptedEntry> selectedEntry;
    bool hasUsername = false;
    bool hasPassword = false;
    bool hasOTP = false;
    bool canViewPassword = false;
    bool canViewSensitive = false;

    bool operator==(const SelectedEntryTray&) const = default;
    QString toString() const;
};

}  // namespace tessary::state
