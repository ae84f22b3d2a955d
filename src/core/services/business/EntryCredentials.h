#pragma once

#include "core/common/Json.h"
#include "core/models/DecryptedEntry.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessary::services {

// The password of an entry as its type keeps it (still in its protected "Safe" form).
struct PasswordResult {
    enum class Kind { None, Text, List, CreditCard, EmailAccount };
    Kind kind = Kind::None;
    std::optional<QString> text;              // Text; the card's password
    Json list;                                // List: the password-list items
    std::optional<QString> pin;               // CreditCard
    std::optional<QString> pop3, imap, smtp;  // EmailAccount
};

// Where an entry keeps its password: a JSON path into the connection document, or a marker for the two
// data-entry kinds that hold several.
struct PasswordPath {
    enum class Kind { None, Path, EmailAccount, CreditCard };
    Kind kind = Kind::None;
    QString path;
};

// The user name, domain and password members of every entry type, as one table; a linked credential
// answers first, shortcuts answer nothing, folders and the root read their own sub-objects.
class EntryCredentials {
public:
    static PasswordResult getPasswordByEntry(const models::DecryptedEntry& entry,
                                             const QList<models::DecryptedEntry>* entries);
    static std::optional<QString> getUsernameByEntry(const models::DecryptedEntry& entry,
                                                     const QList<models::DecryptedEntry>* entries);
    static std::optional<QString> getDomainByEntry(const models::DecryptedEntry& entry,
                                                   const QList<models::DecryptedEntry>* entries);
    static PasswordPath getPasswordJsonPathByEntry(const models::DecryptedEntry& entry,
                                                   const QList<models::DecryptedEntry>* entries);
    // The user name written in the entry's user-name format (domain\user, user@domain, ...).
    static std::optional<QString> getUsernameFormatByEntry(const models::DecryptedEntry* entry,
                                                           const QList<models::DecryptedEntry>* entries);
};

}  // namespace tessary::services
