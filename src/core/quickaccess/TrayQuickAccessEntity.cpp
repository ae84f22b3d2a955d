#include "core/quickaccess/TrayQuickAccessEntity.h"

#include "core/models/EnumText.h"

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

namespace {

template <class R>
Json written(const std::optional<R>& record) {
    return record ? record->toJson() : Json();
}

template <class R>
std::optional<R> readIfHeld(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    return R::fromJson(*found);
}

}  // namespace

Json TrayQuickAccessEntity::toJson() const {
    Json list = Json::array();
    for (const auto& entry : entries)
        list.push_back(entry.toJson());
    return Json{{"entries", std::move(list)},
                {"partialConnectionModel", written(tree)},
                {"vault", written(vault)},
                {"draevoVault", written(draevoVault)},
                {"source", models::enumName(tessaryEnumTable(source), static_cast<std::int64_t>(source)).toStdString()},
                {"application", application.toJson()},
                {"draevoUser", written(accountInfo)},
                {"user", written(user)}};
}

TrayQuickAccessEntity TrayQuickAccessEntity::fromJson(const Json& object) {
    if (!object.is_object())
        throw record::RecordError(record::RecordError::Type::Type, "", "a quick-access entity is an object");
    TrayQuickAccessEntity entity;
    entity.vault = readIfHeld<models::Vault>(object, "vault");
    entity.draevoVault = readIfHeld<models::DraevoVault>(object, "draevoVault");
    entity.tree = readIfHeld<models::PartialConnectionModel>(object, "partialConnectionModel");
    entity.user = readIfHeld<models::AuthenticatedUser>(object, "user");
    entity.accountInfo = readIfHeld<models::DraevoAccountInfoEntity>(object, "draevoUser");
    if (const auto found = object.find("application"); found != object.end() && !found->is_null())
        entity.application = models::LightApplication::read(*found);
    if (const auto found = object.find("source"); found != object.end() && !found->is_null()) {
        const auto code = found->is_string() ? models::enumFromText(tessaryEnumTable(entity.source),
                                                                    QString::fromStdString(found->get<std::string>()))
                                             : std::nullopt;
        if (!code)
            throw record::RecordError(record::RecordError::Type::Argument, "source",
                                      "not one of the supported values: Memory, Locale, Remote");
        entity.source = static_cast<models::TrayQuickAccessEntitySource>(*code);
    }
    if (const auto found = object.find("entries"); found != object.end() && found->is_array()) {
        for (const Json& item : *found) {
            if (!item.is_null())
                entity.entries.append(models::Entry::fromJson(item));
        }
    }
    return entity;
}

}  // namespace tessary::quickaccess
