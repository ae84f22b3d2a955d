#include "core/models/DecryptedEntry.h"

#include "core/models/EnumText.h"
#include "core/record/KeyLookup.h"
#include "core/schema/common/ConnectionMetaInformation.h"
#include "core/schema/dataentry/DataEntryConnection.h"

#include <algorithm>
#include <array>

namespace tessary::models {

using schema::ConnectionType;

namespace {

constexpr std::int64_t kMsPerMinute = 60 * 1000;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

// The connection types that are sessions.
constexpr std::array kSessionTypes = {1,  3,  4,  5,  6,  7,   9,   11,  12,  13,  15,  17,  21,  22, 33, 37, 39,
                                      40, 41, 43, 46, 47, 48,  49,  53,  54,  56,  57,  58,  60,  61, 62, 64, 65,
                                      70, 71, 72, 74, 75, 76,  77,  80,  81,  82,  83,  84,  85,  86, 89, 90, 91,
                                      94, 95, 96, 97, 98, 102, 103, 107, 109, 110, 111, 113, 114, 116};

constexpr std::int64_t kCredentialDefault = 0;
constexpr std::int64_t kCredentialPasswordList = 39;
constexpr std::int64_t kCredentialAccessCode = 62;

const char* const kUnhealthyMessages[] = {
    "TheEntryDataIsInvalid",
    "TheEntryVaultMismatchCurrentVaultVersion",
    "TheEntryConnectionTypeIsNotSet",
    "TheEntryTypeIsWrong",
    "TheParentEntryIsNotFound",
    "TheEntryDontHavePasswordOrSensitiveKeySet",
    "TheEntryPasswordKeyOrSensitiveKeyIsInvalid",
};

std::optional<std::int64_t> typeCode(const record::SharedRecord<schema::Connection>& connection) {
    if (!connection || !connection->connectionType)
        return std::nullopt;
    return connection->connectionType.code;
}

bool hasType(const record::SharedRecord<schema::Connection>& connection, ConnectionType type) {
    return typeCode(connection) == static_cast<std::int64_t>(type);
}

// A sub-object of the document in its written form, whether the document holds it as a record or as
// carried JSON.
Json subObject(const schema::Connection& connection, std::string_view key) {
    Json value = record::memberValue(schema::Connection::recordInfo(), &connection, key);
    return value.is_object() ? value : Json();
}

const Json* field(const Json& object, std::string_view key) {
    const Json* v = record::lookupKey(object, key);
    return v && !v->is_null() ? v : nullptr;
}

std::optional<QDateTime> dateField(const Json& object, std::string_view key) {
    const Json* v = field(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    const auto parsed = tessary::DateTime::parse(std::string_view(v->get_ref<const std::string&>()));
    if (!parsed)
        return std::nullopt;
    return parsed->toQDateTime().toLocalTime();
}

std::optional<QDateTime> metaExpiration(const record::SharedRecord<schema::Connection>& connection) {
    if (!connection || !connection->metaInformation || !connection->metaInformation->expiration)
        return std::nullopt;
    return connection->metaInformation->expiration->toQDateTime().toLocalTime();
}

bool heldByMe(const record::Box<EntryState>& state, std::optional<bool> EntryState::*flag,
              record::Box<Audit> EntryState::*audit, const std::optional<QString>& userId) {
    if (!state || !((*state).*flag).value_or(false))
        return false;
    const record::Box<Audit>& stamp = (*state).*audit;
    if (stamp && stamp->modifiedBy)
        return stamp->modifiedBy == userId;
    if (!stamp || !stamp->createdBy)
        return !userId.has_value();
    return stamp->createdBy == userId;
}

// Whole minutes from `now` to `date`, truncated toward zero.
std::int64_t minutesAhead(const QDateTime& now, const QDateTime& date) {
    return now.msecsTo(date) / kMsPerMinute;
}

bool isNear(const std::optional<QDateTime>& date, const QDateTime& now) {
    if (!date)
        return false;
    const std::int64_t minutes = minutesAhead(now, *date);
    return minutes >= 1 && minutes <= 43200;
}

QString count(std::int64_t n, const char* unit) {
    return QString::number(n) + QLatin1String(unit);
}

}  // namespace

bool DecryptedEntry::operator==(const DecryptedEntry& other) const {
    return static_cast<const Entry&>(*this) == static_cast<const Entry&>(other) && vaultId == other.vaultId &&
           connection == other.connection && connectionTypeLabelKey == other.connectionTypeLabelKey &&
           parentVaultId == other.parentVaultId && parentVaultName == other.parentVaultName &&
           originalID == other.originalID && unhealthyFlags == other.unhealthyFlags &&
           resolvedState == other.resolvedState && isFavoriteEntry == other.isFavoriteEntry &&
           isShortcutDraevo == other.isShortcutDraevo && isSensitivePromptViewed == other.isSensitivePromptViewed &&
           isPasswordPromptViewed == other.isPasswordPromptViewed;
}

DecryptedEntry DecryptedEntry::clone() const {
    DecryptedEntry copy;
    copy.connection = connection;  // shared until either side changes it
    copy.metadata = metadata;
    copy.audit = audit;
    copy.resolvedState = resolvedState;
    copy.aggregatedUserPermissions = aggregatedUserPermissions;
    copy.aggregatedUserTemporaryPermissions = aggregatedUserTemporaryPermissions;
    copy.id = id;
    copy.data = data;
    copy.version = version;
    copy.connectionTypeLabelKey = connectionTypeLabelKey;
    copy.parentVaultId = parentVaultId;
    copy.parentVaultName = parentVaultName;
    copy.originalID = originalID;
    copy.unhealthyFlags = unhealthyFlags;
    copy.isFavoriteEntry = isFavoriteEntry;
    copy.isShortcutDraevo = isShortcutDraevo;
    copy.isSensitivePromptViewed = isSensitivePromptViewed;
    copy.isPasswordPromptViewed = isPasswordPromptViewed;
    return copy;
}

std::optional<QString> DecryptedEntry::labelKeyOf(const schema::Connection& document) {
    if (!document.connectionType)
        return std::nullopt;
    return enumText(*document.connectionType);
}

QStringList DecryptedEntry::unhealthyMessageKeys() const {
    QStringList keys;
    for (std::size_t bit = 0; bit < std::size(kUnhealthyMessages); ++bit) {
        if (unhealthyFlags & (std::int64_t{1} << bit))
            keys << QLatin1String(kUnhealthyMessages[bit]);
    }
    return keys;
}

// ---- kind of item ----------------------------------------------------------------------------------------

bool DecryptedEntry::isFolder() const {
    if (metadata && metadata->connectionType)
        return *metadata->connectionType == static_cast<std::int64_t>(ConnectionType::Group);
    return hasType(connection, ConnectionType::Group);
}

bool DecryptedEntry::isRoot() const {
    if (metadata && metadata->connectionType)
        return *metadata->connectionType == static_cast<std::int64_t>(ConnectionType::Root);
    if (hasType(connection, ConnectionType::Root))
        return true;
    return hasType(connection, ConnectionType::PAM) && connection->connectionSubType == QStringLiteral("Root");
}

std::optional<std::int64_t> DecryptedEntry::dataEntryKind() const {
    if (!hasType(connection, ConnectionType::DataEntry))
        return std::nullopt;
    const Json dataEntry = subObject(*connection, "DataEntry");
    if (dataEntry.is_null())
        return std::nullopt;
    const Json* infos = field(dataEntry, "ConnectionTypeInfos");
    if (!infos || !infos->is_array() || infos->empty() || !infos->front().is_object())
        return std::nullopt;
    const Json* kind = field(infos->front(), "DataEntryConnectionType");
    if (!kind || !kind->is_number())
        return std::nullopt;
    return kind->get<std::int64_t>();
}

bool DecryptedEntry::isCustomOtherDataEntry() const {
    return dataEntryKind() == DataEntryKind::Custom;
}
bool DecryptedEntry::isSecureNote() const {
    return dataEntryKind() == DataEntryKind::SecureNote;
}
bool DecryptedEntry::isWIFI() const {
    return dataEntryKind() == DataEntryKind::Wifi;
}
bool DecryptedEntry::isDriverLicense() const {
    return dataEntryKind() == DataEntryKind::DriverLicense;
}
bool DecryptedEntry::isPassport() const {
    return dataEntryKind() == DataEntryKind::Passport;
}
bool DecryptedEntry::isCreditCard() const {
    return dataEntryKind() == DataEntryKind::CreditCard;
}
bool DecryptedEntry::isSocialSecurityNumber() const {
    return dataEntryKind() == DataEntryKind::SocialSecurityNumber;
}

bool DecryptedEntry::isUsernamePasswordOrPasswordList() const {
    if (!hasType(connection, ConnectionType::Credential))
        return false;
    const Json credentials = subObject(*connection, "Credentials");
    if (credentials.is_null())
        return true;
    const Json* type = field(credentials, "CredentialType");
    if (!type || !type->is_number())
        return true;
    const auto code = type->get<std::int64_t>();
    return code == kCredentialDefault || code == kCredentialPasswordList;
}

bool DecryptedEntry::isSession() const {
    const auto code = typeCode(connection);
    return code && std::find(kSessionTypes.begin(), kSessionTypes.end(), *code) != kSessionTypes.end();
}

bool DecryptedEntry::shouldOpenWithOstrelOrPontrel(const std::function<bool(DecryptedEntry&)>& isEntrySupported) {
    return isSession() || (isEntrySupported && !isEntrySupported(*this));
}

bool DecryptedEntry::isSupportedDraevo(bool serverVersionSupported) const {
    const auto code = typeCode(connection);
    if (!code)
        return false;
    switch (static_cast<ConnectionType>(*code)) {
        case ConnectionType::WebBrowser:
        case ConnectionType::RDPConfigured:
        case ConnectionType::Group:
        case ConnectionType::Document:
            return serverVersionSupported;
        case ConnectionType::DataEntry:
            return (connection->connectionSubType == QStringLiteral("SecureNote") ||
                    connection->connectionSubType == QStringLiteral("CreditCard")) &&
                   serverVersionSupported;
        case ConnectionType::Credential: {
            const Json credentials = subObject(*connection, "Credentials");
            if (!credentials.is_null()) {
                const Json* type = field(credentials, "CredentialType");
                if (type && type->is_number()) {
                    const auto c = type->get<std::int64_t>();
                    if (c != kCredentialDefault && c != kCredentialAccessCode)
                        return false;
                }
            }
            return serverVersionSupported;
        }
        default:
            return false;
    }
}

// ---- holder of the checkout, lock and opening -------------------------------------------------------------

bool DecryptedEntry::isOpenedByMe(const std::optional<QString>& userId) const {
    return heldByMe(resolvedState, &EntryState::isOpened, &EntryState::openedAudit, userId);
}

bool DecryptedEntry::isLockedByMe(const std::optional<QString>& userId) const {
    return heldByMe(resolvedState, &EntryState::isLockedForEdit, &EntryState::lockedAudit, userId);
}

bool DecryptedEntry::isCheckedOutByMe(const std::optional<QString>& userId) const {
    return heldByMe(resolvedState, &EntryState::isCheckedOut, &EntryState::checkoutAudit, userId);
}

// ---- expiry ------------------------------------------------------------------------------------------------

std::optional<QDateTime> DecryptedEntry::creditCardExpiry() const {
    if (!connection || !connection->dataEntry)
        return std::nullopt;
    const auto expiry = connection->dataEntry->creditCardExpiry();
    if (!expiry)
        return std::nullopt;
    return expiry->toQDateTime().toLocalTime();
}

std::optional<QDateTime> DecryptedEntry::expiringDate() const {
    if (auto expiration = metaExpiration(connection))
        return expiration;
    return dataEntryExpiry();
}

std::optional<QDateTime> DecryptedEntry::dataEntryExpiry() const {
    const auto kind = dataEntryKind();
    if (!kind)
        return std::nullopt;
    const Json dataEntry = subObject(*connection, "DataEntry");
    switch (*kind) {
        case DataEntryKind::CreditCard:
            return creditCardExpiry();
        case DataEntryKind::Serial:
            return dateField(dataEntry, "SoftwareExpiration");
        case DataEntryKind::Passport:
            return dateField(dataEntry, "PassportExpiration");
        default:
            return std::nullopt;
    }
}

bool DecryptedEntry::isDateAfterNow(const std::optional<QDateTime>& date, const QDateTime& now) {
    return date && *date < now;
}

bool DecryptedEntry::isExpired(const QDateTime& now) const {
    if (auto expiration = metaExpiration(connection))
        return isDateAfterNow(expiration, now);
    const auto kind = dataEntryKind();
    if (kind == DataEntryKind::CreditCard || kind == DataEntryKind::Serial || kind == DataEntryKind::Passport)
        return isDateAfterNow(dataEntryExpiry(), now);
    return connection && connection->status == QLatin1String(kExpiredStatus);
}

bool DecryptedEntry::isExpiring(const QDateTime& now) const {
    if (isNear(metaExpiration(connection), now))
        return true;
    return isNear(dataEntryExpiry(), now);
}

std::optional<QString> DecryptedEntry::expirationStatus(const QDateTime& now) const {
    std::optional<QDateTime> reference = expiringDate();
    if (!reference && isExpired(now) && audit && audit->modifiedDate)
        reference = audit->modifiedDate->toQDateTime().toLocalTime();
    if (!reference)
        return std::nullopt;
    const std::int64_t ms = now.msecsTo(*reference);
    if (ms >= 0) {
        const std::int64_t days = ms / kMsPerDay;
        if (days > 30)
            return QStringLiteral("more than 30 day(s)");
        if (ms / kMsPerMinute < 60)
            return count(ms / kMsPerMinute, " minute(s)");
        if (ms / kMsPerHour < 24)
            return count(ms / kMsPerHour, " hour(s)");
        return count(days, " day(s)");
    }
    const std::int64_t back = -ms;
    const std::int64_t days = back / kMsPerDay;
    if (back / kMsPerMinute < 60)
        return count(back / kMsPerMinute, " minute(s) ago");
    if (back / kMsPerHour < 24)
        return count(back / kMsPerHour, " hour(s) ago");
    if (days < 30)
        return count(days, " day(s) ago");
    if (days < 365)
        return count(days / 30, " month(s) ago");
    return count(days / 365, " year(s) ago");
}

QDateTime DecryptedEntry::getExpirationDateString(const QDateTime& now) const {
    if (connection && connection->status == QLatin1String(kExpiredStatus))
        return audit && audit->modifiedDate ? audit->modifiedDate->toQDateTime().toLocalTime() : now;
    if (auto expiration = metaExpiration(connection); expiration && *expiration < now)
        return *expiration;
    if (hasType(connection, ConnectionType::Credential)) {
        const Json credentials = subObject(*connection, "Credentials");
        const Json* list = credentials.is_null() ? nullptr : field(credentials, "PasswordList");
        if (list && list->is_array()) {
            for (const Json& item : *list) {
                if (!item.is_object())
                    continue;
                if (auto date = dateField(item, "ExpirationDateTimeString"); date && *date < now)
                    return *date;
            }
        }
    }
    return now;
}

namespace {
// T: the current local time cut to the minute; D: the local midnight that starts the expiry's day.
std::optional<std::pair<QDateTime, QDateTime>> expiryFrame(const record::SharedRecord<schema::Connection>& connection,
                                                           const QDateTime& now) {
    const auto expiration = metaExpiration(connection);
    if (!expiration)
        return std::nullopt;
    const QDateTime local = now.toLocalTime();
    const QDateTime t(local.date(), QTime(local.time().hour(), local.time().minute()), Qt::LocalTime);
    const QDateTime d(expiration->date(), QTime(0, 0), Qt::LocalTime);
    return std::make_pair(t, d);
}
}  // namespace

std::int64_t DecryptedEntry::expiringInDays(const QDateTime& now) const {
    const auto frame = expiryFrame(connection, now);
    if (!frame)
        return 0;
    const auto& [t, d] = *frame;
    return 30 - d.msecsTo(t.addMSecs(30 * kMsPerDay)) / kMsPerDay;
}

std::int64_t DecryptedEntry::expiringInHours(const QDateTime& now) const {
    const auto frame = expiryFrame(connection, now);
    if (!frame)
        return 0;
    const auto& [t, d] = *frame;
    return t.msecsTo(d) / kMsPerHour;
}

// ---- access ------------------------------------------------------------------------------------------------

bool DecryptedEntry::isRestrictedEntry() const {
    std::optional<bool> view;
    if (!aggregatedUserTemporaryPermissions) {
        if (!aggregatedUserPermissions)
            return false;
        view = aggregatedUserPermissions->viewEntries;
    } else {
        // Temporary grants without aggregated rights: the grants alone decide.
        const EntryPermission base = aggregatedUserPermissions ? *aggregatedUserPermissions : EntryPermission();
        view = EntryPermission::mergeTemporaryPermission(base, *aggregatedUserTemporaryPermissions).viewEntries;
    }
    return view.has_value() && !*view;
}

}  // namespace tessary::models
