#pragma once

#include "core/models/business/Audit.h"
#include "core/models/business/Entry.h"
#include "core/record/SharedRecord.h"
#include "core/schema/Connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace tessary::models {

// The status text that marks an expired entry.
inline constexpr const char* kExpiredStatus = "{7B926104-9C7E-4c91-BDAC-DFCCC36B8D70}";

// Health problems of a decrypted entry, as bits of `unhealthyFlags`.
enum UnhealthyFlag : std::int64_t {
    InvalidData = 1,
    VaultVersionMismatch = 2,
    ConnectionTypeNotSet = 4,
    WrongType = 8,
    ParentNotFound = 16,
    MissingKeys = 32,
    InvalidKeys = 64,
};

// The working form of one entry in both editions: the service's entry with its decoded document and the
// state screens need. It is written as the entry it came from (the document is never written); `version`
// is the decrypted entry's own version. A copy is a whole, independent value; its document is shared with the
// original until either changes it, since the document is most of an entry's weight.
struct DecryptedEntry : Entry {
    record::SharedRecord<schema::Connection> connection;
    std::optional<QString> connectionTypeLabelKey;
    std::optional<QString> parentVaultId;
    std::optional<QString> parentVaultName;
    std::optional<QString> originalID;
    std::int64_t unhealthyFlags = 0;
    record::Box<EntryState> resolvedState;
    bool isFavoriteEntry = false;
    bool isShortcutDraevo = false;
    bool isSensitivePromptViewed = false;
    bool isPasswordPromptViewed = false;

    bool operator==(const DecryptedEntry& other) const;

    // A copy for editing: document, metadata, audit, state, rights and the screen state are carried; the
    // keys, attachments and cache vault are not, and the copy is stamped now.
    DecryptedEntry clone() const;

    // The text form of the document's connection type ("ConnectionType.Group"), or nothing.
    static std::optional<QString> labelKeyOf(const schema::Connection& connection);
    // One message key per set bit of `unhealthyFlags`, lowest bit first.
    QStringList unhealthyMessageKeys() const;

    // ---- queries (the clock-dependent ones take the current time; the plain forms use the clock) ----
    bool isFolder() const;
    bool isRoot() const;
    bool isOpenedByMe(const std::optional<QString>& userId) const;
    bool isLockedByMe(const std::optional<QString>& userId) const;
    bool isCheckedOutByMe(const std::optional<QString>& userId) const;

    std::optional<QDateTime> expiringDate() const;
    bool isExpired() const { return isExpired(QDateTime::currentDateTime()); }
    bool isExpired(const QDateTime& now) const;
    static bool isDateAfterNow(const std::optional<QDateTime>& date, const QDateTime& now);
    std::optional<QString> expirationStatus() const { return expirationStatus(QDateTime::currentDateTime()); }
    std::optional<QString> expirationStatus(const QDateTime& now) const;
    QDateTime getExpirationDateString() const { return getExpirationDateString(QDateTime::currentDateTime()); }
    QDateTime getExpirationDateString(const QDateTime& now) const;
    bool isExpiring() const { return isExpiring(QDateTime::currentDateTime()); }
    bool isExpiring(const QDateTime& now) const;
    std::int64_t expiringInDays() const { return expiringInDays(QDateTime::currentDateTime()); }
    std::int64_t expiringInDays(const QDateTime& now) const;
    std::int64_t expiringInHours() const { return expiringInHours(QDateTime::currentDateTime()); }
    std::int64_t expiringInHours(const QDateTime& now) const;

    bool isRestrictedEntry() const;
    bool isSession() const;
    // Sessions, and entries the application does not support (the check of the service client, which
    // may fill in a missing credential type), are opened by the sibling applications.
    bool shouldOpenWithOstrelOrPontrel(const std::function<bool(DecryptedEntry&)>& isEntrySupported);
    // Whether the Draevo edition can add or edit this entry, given whether the server is new enough.
    bool isSupportedDraevo(bool serverVersionSupported) const;

    bool isCustomOtherDataEntry() const;
    bool isSecureNote() const;
    bool isWIFI() const;
    bool isDriverLicense() const;
    bool isPassport() const;
    bool isCreditCard() const;
    bool isSocialSecurityNumber() const;
    bool isUsernamePasswordOrPasswordList() const;

    // The data-entry kind: the code of the first "ConnectionTypeInfos" item of a data entry.
    std::optional<std::int64_t> dataEntryKind() const;
    // The credit-card expiry: its date, else the first day of its month and year at local midnight.
    std::optional<QDateTime> creditCardExpiry() const;
    // The expiry of a credit card, a software licence or a passport; nothing for other kinds.
    std::optional<QDateTime> dataEntryExpiry() const;
};

// Codes of the data-entry kinds the queries name.
namespace DataEntryKind {
inline constexpr std::int64_t CreditCard = 2;
inline constexpr std::int64_t Custom = 6;
inline constexpr std::int64_t Serial = 8;
inline constexpr std::int64_t SecureNote = 10;
inline constexpr std::int64_t Passport = 12;
inline constexpr std::int64_t Wifi = 15;
inline constexpr std::int64_t DriverLicense = 17;
inline constexpr std::int64_t SocialSecurityNumber = 18;
}  // namespace DataEntryKind

}  // namespace tessary::models
