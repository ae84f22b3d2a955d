#include "core/store/bindings/ModelMapper.h"

#include "core/common/DateTime.h"
#include "core/crypto/CryptoUtils.h"
#include "core/record/RecordRegistry.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace tessary::store {

namespace {

// Entities whose natural key travels as "id" in the service records.
struct NaturalKey {
    const char* entity;
    const char* property;
};
constexpr NaturalKey kNaturalKeys[] = {
    {"OBEntry", "entryId"},
    {"OBVault", "vaultId"},
    {"OBGroup", "groupId"},
    {"OBAuthenticatedUser", "userId"},
    {"OBSystemSettings", "systemSettingsId"},
    {"OBDraevoVault", "vaultId"},
    {"OBUserEntity", "userId"},
    {"OBUserAccountEntity", "accountId"},
    {"OBUserProfileEntity", "userProfileId"},
    {"OBUserSecurityEntity", "userSecurityEntityId"},
    {"OBDraevoAccountInfoEntity", "accountInfoId"},
    {"OBPartialConnectionModel", "connectionId"},
    {"OBPartialConnectionModelCollection", "partialConnectionId"},
};

// Text properties that keep a JSON member of the record as its text.
struct JsonText {
    const char* entity;
    const char* property;
    const char* key;
    bool emptyWhenNull;  // the stored text "null" reads as an empty map too
};
constexpr JsonText kJsonTexts[] = {
    {"OBPartialConnectionModel", "data", "data", false},
    {"OBPartialConnectionModelCollection", "dataJson", "data", true},
};

// Properties whose document key differs from their name, and values a property takes when the record leaves
// it out where that is not the kind's own default ("", false, 0; a date stays unset).
struct PropertyRule {
    const char* entity;
    const char* property;
    const char* key;  // nullptr: the property's own name
    bool hasDefault;
    qint64 whenAbsent;  // flags: 0 or 1; dates: milliseconds
};
constexpr PropertyRule kPropertyRules[] = {
    {"OBUserSecurityEntity", "customSecurityString", "customSecurity", false, 0},
    {"OBUserSecurityEntity", "customSecurityId", "customSecurityEntity", false, 0},
    // A tree node keeps its id twice, as its key and as its text id.
    {"OBPartialConnectionModel", "idString", "id", false, 0},
    {"OBUserSecurityEntity", "hasAccessAndroidOstrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessCli", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessIOSOstrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessPontrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessLinuxOstrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessMacOstrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessOstrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessScripting", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasUserVaultAccess", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessWeb", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessWebLogin", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessWindowsOstrel", nullptr, true, 1},
    {"OBUserSecurityEntity", "hasAccessTessary", nullptr, true, 1},
    {"OBUserSecurityEntity", "isEnabled", nullptr, true, 1},
    // A user without custom security keeps the server's own defaults: offline use allowed.
    {"OBCustomSecurity", "offlineMode", nullptr, true, 3},
    {"OBCustomSecurity", "timeBasedUsageDays", nullptr, true, 1},
    {"OBCustomSecurity", "timeBasedUsageHours", nullptr, true, 1},
    {"OBCustomSecurity", "tessaryOfflineMode", nullptr, true, 3},
    {"OBCustomSecurity", "allowDragAndDrop", nullptr, true, 1},
    {"OBVault", "type", nullptr, true, 1},
    {"OBVault", "version", nullptr, true, 1},
    {"OBOfflineSettings", "expirationDays", nullptr, true, 7},
    {"OBTessarySettings", "forceAutoLockDuration", nullptr, true, 30},
    {"OBKestrinNotification", "lastEmergencyKeyValidation", nullptr, true, 0},
    {"OBKestrinNotification", "nextEmergencyKeyNotification", nullptr, true, 0},
    {"OBUserInfoTemplate", "hasUserVaultAccess", nullptr, true, 1},
    {"OBRepositorySettings", "version", nullptr, true, 1},
    // Vaults written one by one may be used offline unless the server says otherwise.
    {"OBDraevoVault", "isAllowedOffline", nullptr, true, 1},
};

// Owned to-one records a mapped graph always carries, built from nothing when the record lacks them, so that
// a cached record reads back with them ("*": every to-one of the entity).
struct DefaultTarget {
    const char* entity;
    const char* property;
};
constexpr DefaultTarget kDefaultTargets[] = {
    {"OBVault", "vaultPermissionsId"},
    {"OBVault", "aggregatedUserPermissionsId"},
    {"OBVault", "auditId"},
    {"OBVault", "pamConfigurationsId"},
    {"OBVault", "vaultTransactionStatesId"},
    {"OBGroup", "auditId"},
    {"OBAuthenticatedUser", "auditId"},
    {"OBAuthenticatedUser", "systemPermissionId"},
    {"OBSystemSettings", "*"},
    {"OBEntry", "auditId"},
    {"OBEntryMetaData", "permissionsId"},
    {"OBEntryTemporaryPermission", "*"},
    {"OBUserEntity", "userAccountId"},
    {"OBUserEntity", "userProfileId"},
    {"OBUserSecurityEntity", "customSecurityId"},
    {"OBDraevoVault", "repositorySettingsId"},
    {"OBPartialConnectionModel", "metaInformationDataId"},
};

// Texts and numbers the cache keeps as null when the record leaves them out (every other one becomes "" or 0).
// "*text": every text property of the entity.
struct Nullable {
    const char* entity;
    const char* property;
};
constexpr Nullable kNullable[] = {
    {"OBAudit", "createdBy"},
    {"OBAudit", "createdByUsername"},
    {"OBAudit", "createdOn"},
    {"OBAudit", "modifiedBy"},
    {"OBAudit", "modifiedByUsername"},
    {"OBAudit", "modifiedOn"},
    {"OBVault", "description"},
    {"OBVaultPermissionRole", "roleId"},
    {"OBPAMVaultConfigurations", "passwordTemplateId"},
    {"OBVaultTransactionState", "vaultId"},
    {"OBVaultTransactionState", "transactionId"},
    {"OBVaultTransactionState", "tick"},
    {"OBEntryMetaData", "version"},
    {"OBEntryMetaData", "type"},
    {"OBEntryMetaData", "vaultVersion"},
    {"OBEntryMetaData", "parentId"},
    {"OBEntryMetaData", "targetEntryId"},
    {"OBSystemSettings", "disableReason"},
    {"OBSystemSettings", "encryptedEmergencyKey"},
    {"OBSystemSettings", "passwordTemplateId"},
    {"OBSystemSettings", "organizationId"},
    {"OBSystemSettings", "systemMessage"},
    {"OBPartialConnectionModel", "*text"},
    {"OBPartialConnectionModel", "attachmentCount"},
    {"OBConnectionStateInformationDetail", "comment"},
};

bool isNullable(const EntityInfo& entity, const PropertyInfo& property) {
    return std::any_of(std::begin(kNullable), std::end(kNullable), [&](const Nullable& item) {
        if (entity.name != QLatin1String(item.entity)) {
            return false;
        }
        if (qstrcmp(item.property, "*text") == 0) {
            return property.kind == PropertyKind::Text;
        }
        return property.name == QLatin1String(item.property);
    });
}

// To-many relations whose document key differs from their name.
struct RelationKey {
    const char* entity;
    const char* relation;
    const char* key;
};
constexpr RelationKey kRelationKeys[] = {
    {"OBDataSourceSettings", "userTemplates", "userTemplatesArray"},
};

// Related records a record reads back with even when the store holds none (built from nothing).
constexpr DefaultTarget kReadDefaultTargets[] = {
    {"OBPartialConnectionModelCollection", "summaryModelId"},
};

// Assignments whose rights record is gone: skipped, except system rights, which read back as all false.
constexpr const char* kAssignmentsReadWithoutRights[] = {"OBSystemPermissionAssignment"};

// Members a record reads back with although the cache does not keep them, or whatever it keeps.
struct ReadExtra {
    const char* entity;
    const char* key;
    bool value;
};
constexpr ReadExtra kReadExtras[] = {
    {"OBEntryPermission", "viewRecordings", false},
    {"OBEntryPermission", "editVPNSSHGatewayConfiguration", false},
    {"OBEntryPermission", "editSessionRecordingConfiguration", false},
    {"OBPartialConnectionModel", "isFavorite", false},
};

// The service record an entity caches: the registered record named as the entity without its "OB" prefix
// (assignments and the recently viewed list are the cache's own and have none).
const record::RecordInfo* recordOf(const EntityInfo& entity) {
    if (!entity.name.startsWith(QLatin1String("OB"))) {
        return nullptr;
    }
    return record::findRecord(entity.name.mid(2).toStdString());
}

// Per entity, which properties hold a member the record (or the cache, for a member it adds) marks secret,
// worked out once per entity.
const std::vector<bool>& secretProperties(const EntityInfo& entity) {
    static std::mutex mutex;
    static std::unordered_map<const EntityInfo*, std::vector<bool>> known;
    std::lock_guard lock(mutex);
    auto it = known.find(&entity);
    if (it == known.end()) {
        std::vector<bool> secret(entity.properties.size(), false);
        const record::RecordInfo* info = recordOf(entity);
        for (size_t i = 1; i < entity.properties.size(); ++i) {
            const PropertyInfo& property = entity.properties[i];
            const record::Field* field = info ? info->field(documentKey(entity, property).toStdString()) : nullptr;
            secret[i] = property.is(PropertyFlag::Secret) || (field && field->has(record::F::Secret));
        }
        it = known.emplace(&entity, std::move(secret)).first;
    }
    return it->second;
}

QString relationKey(const EntityInfo& entity, const ToManyInfo& relation) {
    for (const RelationKey& item : kRelationKeys) {
        if (entity.name == QLatin1String(item.entity) && relation.name == QLatin1String(item.relation)) {
            return QLatin1String(item.key);
        }
    }
    return relation.name;
}

bool keepsAssignmentsWithoutRights(const EntityInfo& assignment) {
    return std::any_of(std::begin(kAssignmentsReadWithoutRights), std::end(kAssignmentsReadWithoutRights),
                       [&](const char* name) { return assignment.name == QLatin1String(name); });
}

bool readsWithDefaultTarget(const EntityInfo& entity, const PropertyInfo& property) {
    return std::any_of(std::begin(kReadDefaultTargets), std::end(kReadDefaultTargets), [&](const DefaultTarget& item) {
        return entity.name == QLatin1String(item.entity) && property.name == QLatin1String(item.property);
    });
}

bool hasDefaultTarget(const EntityInfo& entity, const PropertyInfo& property) {
    for (const DefaultTarget& item : kDefaultTargets) {
        if (entity.name == QLatin1String(item.entity) &&
            (qstrcmp(item.property, "*") == 0 || property.name == QLatin1String(item.property))) {
            return true;
        }
    }
    return false;
}

const PropertyRule* ruleOf(const EntityInfo& entity, const PropertyInfo& property) {
    for (const PropertyRule& rule : kPropertyRules) {
        if (entity.name == QLatin1String(rule.entity) && property.name == QLatin1String(rule.property)) {
            return &rule;
        }
    }
    return nullptr;
}

const JsonText* jsonText(const EntityInfo& entity, const PropertyInfo& property) {
    for (const JsonText& item : kJsonTexts) {
        if (entity.name == QLatin1String(item.entity) && property.name == QLatin1String(item.property)) {
            return &item;
        }
    }
    return nullptr;
}

// The role of an assignment: its first owned to-one property.
const PropertyInfo* roleProperty(const EntityInfo& entity) {
    if (entity.propertyIndex(QStringLiteral("key")) < 0) {
        return nullptr;
    }
    for (const PropertyInfo& p : entity.properties) {
        if (p.kind == PropertyKind::ToOne && p.is(PropertyFlag::Owned)) {
            return &p;
        }
    }
    return nullptr;
}

QString textOf(const Json& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_null()) {
        return QString(QLatin1String(""));
    }
    return QString::fromStdString(value.dump());
}

}  // namespace

QString documentKey(const EntityInfo& entity, const PropertyInfo& property) {
    for (const NaturalKey& key : kNaturalKeys) {
        if (entity.name == QLatin1String(key.entity) && property.name == QLatin1String(key.property)) {
            return QStringLiteral("id");
        }
    }
    if (const PropertyRule* rule = ruleOf(entity, property); rule && rule->key) {
        return QLatin1String(rule->key);
    }
    if (const JsonText* item = jsonText(entity, property)) {
        return QLatin1String(item->key);
    }
    if (property.kind == PropertyKind::ToOne && property.name.endsWith(QLatin1String("Id"))) {
        return property.name.chopped(2);
    }
    return property.name;
}

std::optional<qint64> millisFromText(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto parsed = DateTime::parse(value.get<std::string>());
    if (!parsed) {
        return std::nullopt;
    }
    return parsed->toQDateTime().toMSecsSinceEpoch();
}

Json textFromMillis(std::optional<qint64> millis) {
    if (!millis) {
        return nullptr;
    }
    return DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(*millis).toLocalTime()).toIsoUtf8();
}

bool isSecretProperty(const EntityInfo& entity, const PropertyInfo& property) {
    const int index = entity.propertyIndex(property.name);
    return index > 0 && secretProperties(entity)[size_t(index)];
}

StoreObject objectFromJson(const StoreModel& model, const QString& entityName, const Json& document,
                           const std::optional<QByteArray>& sealKey) {
    const EntityInfo* entity = model.entity(entityName);
    StoreObject object(entity);
    const Json empty = Json::object();
    const Json& doc = document.is_object() ? document : empty;
    auto find = [&](const QString& key) -> const Json& {
        static const Json null;
        auto it = doc.find(key.toStdString());
        return it == doc.end() ? null : *it;
    };
    static const Json absent;
    const std::vector<bool>& secret = secretProperties(*entity);
    for (size_t i = 1; i < entity->properties.size(); ++i) {
        const PropertyInfo& p = entity->properties[i];
        if (secret[i]) {
            // Never in clear: a secret text is sealed with the space's cache key, or left out without one.
            const Json& value = find(documentKey(*entity, p));
            if (sealKey && p.kind == PropertyKind::Text && value.is_string() && !value.get<std::string>().empty()) {
                const auto sealed =
                    CryptoUtils::encryptToBase64(QByteArray::fromStdString(value.get<std::string>()), *sealKey);
                if (sealed) {
                    object.setAt(int(i), *sealed);
                    continue;
                }
            }
        }
        const Json& value = secret[i] ? absent : find(documentKey(*entity, p));
        switch (p.kind) {
            case PropertyKind::Text:
                if (!value.is_null() || !isNullable(*entity, p)) {
                    object.setAt(int(i), textOf(value));
                }
                break;
            case PropertyKind::Bool:
                if (value.is_boolean()) {
                    object.setAt(int(i), value.get<bool>());
                } else {
                    const PropertyRule* rule = ruleOf(*entity, p);
                    object.setAt(int(i), rule && rule->hasDefault && rule->whenAbsent != 0);
                }
                break;
            case PropertyKind::Long:
                if (value.is_number_integer()) {
                    object.setAt(int(i), qint64(value.get<std::int64_t>()));
                } else if (value.is_number()) {
                    object.setAt(int(i), qint64(value.get<double>()));
                } else if (!isNullable(*entity, p)) {
                    const PropertyRule* rule = ruleOf(*entity, p);
                    object.setAt(int(i), rule && rule->hasDefault ? rule->whenAbsent : qint64(0));
                }
                break;
            case PropertyKind::Date:
                if (auto millis = millisFromText(value)) {
                    object.setAt(int(i), *millis);
                } else if (const PropertyRule* rule = ruleOf(*entity, p); rule && rule->hasDefault) {
                    object.setAt(int(i), rule->whenAbsent);
                }
                break;
            case PropertyKind::TextList: {
                QStringList list;
                if (value.is_array()) {
                    for (const Json& item : value) {
                        list << (item.is_string() ? QString::fromStdString(item.get<std::string>()) : QString());
                    }
                }
                object.setAt(int(i), list);
                break;
            }
            case PropertyKind::ToOne:
                if (p.is(PropertyFlag::Owned) && value.is_object()) {
                    object.setTarget(p.name, objectFromJson(model, p.target, value, sealKey));
                } else if (p.is(PropertyFlag::Owned) && hasDefaultTarget(*entity, p)) {
                    object.setTarget(p.name, objectFromJson(model, p.target, Json::object()));
                }
                break;
            case PropertyKind::Id:
                break;
        }
    }
    for (const ToManyInfo& relation : entity->toMany) {
        const Json& value = find(relationKey(*entity, relation));
        const EntityInfo* target = model.entity(relation.target);
        std::vector<StoreObject> members;
        if (value.is_array()) {
            for (const Json& item : value) {
                if (item.is_object()) {
                    members.push_back(objectFromJson(model, relation.target, item, sealKey));
                }
            }
        } else if (value.is_object()) {
            // A key given no role gets no assignment; system rights given as nothing are all false.
            const PropertyInfo* role = roleProperty(*target);
            const bool keepsRightless = keepsAssignmentsWithoutRights(*target);
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (role && !it.value().is_object() && !keepsRightless) {
                    continue;
                }
                StoreObject assignment(target);
                assignment.set(QStringLiteral("key"), QString::fromStdString(it.key()));
                if (role) {
                    assignment.setTarget(
                        role->name,
                        objectFromJson(model, role->target, it.value().is_object() ? it.value() : empty, sealKey));
                }
                members.push_back(std::move(assignment));
            }
        }
        object.setLinks(relation.name, std::move(members));
    }
    // Children held by backlink (tree nodes, their state records) travel as arrays under the backlink's name.
    for (const BacklinkInfo& backlink : entity->backlinks) {
        const Json& value = find(backlink.name);
        if (!value.is_array()) {
            continue;
        }
        std::vector<StoreObject> members;
        for (const Json& item : value) {
            if (item.is_object()) {
                members.push_back(objectFromJson(model, backlink.source, item, sealKey));
            }
        }
        object.setLinks(backlink.name, std::move(members));
    }
    return object;
}

Json jsonFromObject(const StoreObject& object, const std::optional<QByteArray>& sealKey) {
    const EntityInfo& entity = object.entity();
    Json doc = Json::object();
    const std::vector<bool>& secret = secretProperties(entity);
    for (size_t i = 1; i < entity.properties.size(); ++i) {
        const PropertyInfo& p = entity.properties[i];
        const std::string key = documentKey(entity, p).toStdString();
        QVariant value = object.valueAt(int(i));
        if (secret[i]) {
            // Only what the cache key unseals comes back; without the key a secret reads as absent.
            std::optional<QString> plain;
            if (sealKey && p.kind == PropertyKind::Text && !value.toString().isEmpty()) {
                plain = CryptoUtils::decryptText(value.toString(), *sealKey);
            }
            value = plain ? QVariant(*plain) : QVariant();
        }
        switch (p.kind) {
            case PropertyKind::Text:
                if (const JsonText* item = jsonText(entity, p)) {
                    // No stored text reads as an empty map; the text "null" as no map, except on a tree.
                    const Json parsed = value.isNull() || value.toString().isEmpty()
                                            ? Json::object()
                                            : Json::parse(value.toString().toStdString(), nullptr, false);
                    doc[key] = parsed.is_discarded() ? Json() : parsed;
                    if (parsed.is_null() && item->emptyWhenNull) {
                        doc[key] = Json::object();
                    }
                } else if (value.isNull() && isNullable(entity, p)) {
                    doc[key] = nullptr;
                } else {
                    doc[key] = value.toString().toStdString();
                }
                break;
            case PropertyKind::Bool:
                doc[key] = value.toBool();
                break;
            case PropertyKind::Long:
                doc[key] = value.isNull() && isNullable(entity, p) ? Json() : Json(std::int64_t(value.toLongLong()));
                break;
            case PropertyKind::Date:
                doc[key] = textFromMillis(value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong()));
                break;
            case PropertyKind::TextList: {
                Json list = Json::array();
                for (const QString& item : value.toStringList()) {
                    list.push_back(item.toStdString());
                }
                doc[key] = list;
                break;
            }
            case PropertyKind::ToOne:
                if (const StoreObject* target = object.target(p.name)) {
                    doc[key] = jsonFromObject(*target, sealKey);
                } else if (readsWithDefaultTarget(entity, p)) {
                    doc[key] = jsonFromObject(objectFromJson(*StoreModel::standard(), p.target, Json::object()));
                }
                break;
            case PropertyKind::Id:
                break;
        }
    }
    for (const ToManyInfo& relation : entity.toMany) {
        const auto* members = object.links(relation.name);
        if (!members) {
            continue;
        }
        const EntityInfo* target =
            members->empty() ? StoreModel::standard()->entity(relation.target) : members->front().entityInfo();
        const PropertyInfo* role = target ? roleProperty(*target) : nullptr;
        const std::string relationDocKey = relationKey(entity, relation).toStdString();
        if (role) {
            const bool keepsRightless = keepsAssignmentsWithoutRights(*target);
            Json map = Json::object();
            for (const StoreObject& member : *members) {
                const std::string key = member.text(QStringLiteral("key")).toStdString();
                if (const StoreObject* roleObject = member.target(role->name)) {
                    map[key] = jsonFromObject(*roleObject, sealKey);
                } else if (keepsRightless) {
                    map[key] = jsonFromObject(objectFromJson(*StoreModel::standard(), role->target, Json::object()));
                }
            }
            doc[relationDocKey] = map;
        } else {
            Json list = Json::array();
            for (const StoreObject& member : *members) {
                list.push_back(jsonFromObject(member, sealKey));
            }
            doc[relationDocKey] = list;
        }
    }
    for (const ReadExtra& extra : kReadExtras) {
        if (entity.name == QLatin1String(extra.entity)) {
            doc[extra.key] = extra.value;
        }
    }
    for (const BacklinkInfo& backlink : entity.backlinks) {
        if (const auto* members = object.links(backlink.name)) {
            Json list = Json::array();
            for (const StoreObject& member : *members) {
                list.push_back(jsonFromObject(member, sealKey));
            }
            doc[backlink.name.toStdString()] = list;
        }
    }
    return doc;
}

}  // namespace tessary::store
