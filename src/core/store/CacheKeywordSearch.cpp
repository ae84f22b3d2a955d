#include "core/store/CacheKeywordSearch.h"

#include <algorithm>
#include <map>

namespace tessary::store {

namespace {

const char* const kPrivateVaultKey = "lblPrivateVault";

}  // namespace

SearchSpace SearchSpace::of(const BusinessApplication& space) {
    SearchSpace result;
    result.id = space.id.value_or(QString());
    result.name = space.name.value_or(QString());
    result.address = space.url.value_or(QString());
    result.personal = space.isPersonal == 1;
    result.userId = space.userId;
    return result;
}

SearchSpace SearchSpace::of(const DraevoApplication& space) {
    SearchSpace result;
    result.id = space.id.value_or(QString());
    result.name = space.serverName.value_or(space.name.value_or(QString()));
    result.address = space.serverUrl.value_or(QString());
    result.draevo = true;
    result.userId = space.userID;
    return result;
}

QString SearchSpace::lightApplicationType() const {
    if (draevo) {
        return QStringLiteral("Draevo");
    }
    return personal ? QStringLiteral("Personal") : QStringLiteral("PasswordKestrin");
}

CacheKeywordSearch::CacheKeywordSearch(ObjectBoxService& service, Translate translate)
    : service_(service), translate_(std::move(translate)) {}

std::vector<ObjectBoxService::KeywordMatch> CacheKeywordSearch::matches(const SearchSpace& space,
                                                                        const QString& keyword) {
    auto found = service_.findEntriesByKeyword(space.id, space.draevo, keyword);
    for (auto& match : found) {
        if (match.draevoVault && match.draevoVault->name.value_or(QString()).isEmpty()) {
            const QString key = QLatin1String(kPrivateVaultKey);
            match.draevoVault->name = translate_ ? translate_(key) : key;
        }
    }
    return found;
}

Json CacheKeywordSearch::quickAccessEntities(const SearchSpace& space, const QString& keyword) {
    Json entities = Json::array();
    const auto found = matches(space, keyword);
    if (found.empty()) {
        return entities;
    }
    const Json application = {{"applicationId", space.id.toStdString()},
                              {"applicationName", space.name.toStdString()},
                              {"applicationType", space.lightApplicationType().toStdString()}};
    Json user;
    Json draevoUser;
    if (space.draevo) {
        if (auto account = service_.getDraevoUserById(space.userId, space.id)) {
            draevoUser = account->toJson();
        }
    } else if (auto cached = service_.getUserById(space.userId.value_or(QString(QLatin1String(""))), space.id)) {
        user = cached->toJson();
    }
    std::vector<QString> order;
    std::map<QString, Json> byVault;
    for (const auto& match : found) {
        const QString vaultId = match.entry.vaultId.value_or(QString());
        auto [it, added] = byVault.try_emplace(vaultId);
        Json& entity = it->second;
        if (added) {
            order.push_back(vaultId);
            Json tree;
            if (match.draevoVault) {
                if (auto cachedTree = service_.getPartialConnectionTree(vaultId, space.id)) {
                    tree = cachedTree->toJson();
                }
            }
            entity = Json{{"entries", Json::array()},
                          {"partialConnectionModel", tree},
                          {"vault", match.vault ? match.vault->toJson() : Json()},
                          {"draevoVault", match.draevoVault ? match.draevoVault->toJson() : Json()},
                          {"source", "Locale"},
                          {"application", application},
                          {"draevoUser", space.draevo ? draevoUser : Json()},
                          {"user", space.draevo ? Json() : user}};
        }
        // One entry per id: a later match of the same id replaces the earlier one in place.
        Json& entries = entity["entries"];
        const Json entryJson = match.entry.toJson();
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const Json& e) { return e.value("id", Json()) == entryJson.value("id", Json()); });
        if (same != entries.end() && !entryJson.value("id", Json()).is_null()) {
            *same = entryJson;
        } else {
            entries.push_back(entryJson);
        }
    }
    for (const QString& vaultId : order) {
        entities.push_back(std::move(byVault[vaultId]));
    }
    return entities;
}

std::vector<CacheSearchRow> CacheKeywordSearch::customEntries(const SearchSpace& space, const QString& keyword,
                                                              const DecryptEntry& decrypt) {
    std::vector<CacheSearchRow> rows;
    for (auto& match : matches(space, keyword)) {
        CacheSearchRow row;
        row.vault = match.vault;
        row.draevoVault = match.draevoVault;
        row.spaceName = space.name;
        row.spaceId = space.id;
        row.spaceAddress = space.address;
        row.applicationType = space.draevo ? QStringLiteral("Draevo") : QStringLiteral("PasswordKestrin");
        if (!space.draevo) {
            row.decryptedEntry = decrypt ? decrypt(match.entry) : std::nullopt;
            if (!row.decryptedEntry) {
                continue;
            }
        }
        row.entry = std::move(match.entry);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tessary::store
