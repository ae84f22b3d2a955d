// The name searches of the entries service: over the current space for the search view, over any space
// for the global search list, and raw for the quick-access window.
#include "core/record/RecordEngine.h"
#include "core/services/business/BusinessEntriesService.h"

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using models::Entry;
using net::HttpResponse;

struct Hit {
    QString vaultId;
    Entry entry;
};

// The answer's entries in order: vault ids in answer order, entries in array order. A hit carries the
// entry's id, stamps, data and metadata only, and is dated now for the offline cache.
QList<Hit> readHits(const HttpResponse& response) {
    QList<Hit> hits;
    if (!response.ok())
        return hits;
    const Json json = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return hits;
    for (const auto& [vaultKey, items] : json.items()) {
        if (!items.is_array())
            continue;
        for (const Json& item : items) {
            auto entry = record::tryFromJson<Entry>(item);
            if (!entry)
                continue;
            Entry hit;
            hit.id = entry->id;
            hit.audit = entry->audit;
            hit.data = entry->data;
            hit.metadata = entry->metadata;
            hits.append({QString::fromStdString(vaultKey), std::move(hit)});
        }
    }
    return hits;
}

bool isRoot(const Entry& entry) {
    return entry.metadata && entry.metadata->name == QStringLiteral("[Root]");
}

const models::Vault* vaultIn(const QList<models::Vault>& vaults, const QString& id) {
    for (const auto& vault : vaults)
        if (vault.id == id)
            return &vault;
    return nullptr;
}

QByteArray searchBody(const QString& text) {
    Json request = Json::object();
    request["name"] = text.toStdString();
    return QByteArray::fromStdString(request.dump());
}

}  // namespace

QFuture<QList<DecryptedEntry>> BusinessEntriesService::searchAllVaults(const QString& text,
                                                                       const QList<models::Vault>& vaults) {
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    auto results = searchResults_;
    return send("POST", QStringLiteral("/searches/entries"), searchBody(text), space)
        .then(ctx_.env.context, [vaults, key, results](const HttpResponse& response) {
            QList<DecryptedEntry> found;
            for (const Hit& hit : readHits(response)) {
                if (isRoot(hit.entry))
                    continue;
                const models::Vault* vault = vaultIn(vaults, hit.vaultId);
                const QString vaultName = vault ? vault->name.value_or(QString()) : QString();
                found.append(EntryCrypto::buildEntryWithDecryptedData(hit.entry, key, hit.vaultId, vaultName));
            }
            results->append(found);
            return found;
        });
}

QFuture<QList<CustomEntry>> BusinessEntriesService::searchAllVaultsInSpace(const QString& text,
                                                                           const BusinessApplication& space,
                                                                           const QList<models::Vault>& vaults) {
    const auto key = ctx_.companyKey(space.id);
    return send("POST", QStringLiteral("/searches/entries"), searchBody(text), space, space.url)
        .then(ctx_.env.context, [vaults, key, space](const HttpResponse& response) {
            QList<CustomEntry> found;
            for (const Hit& hit : readHits(response)) {
                const models::Vault* vault = vaultIn(vaults, hit.vaultId);
                if (!vault || isRoot(hit.entry))
                    continue;
                CustomEntry item;
                item.vault = *vault;
                item.applicationName = space.name.value_or(QString());
                item.applicationId = space.id.value_or(QString());
                item.applicationUrl = space.url.value_or(QString());
                item.entry = EntryCrypto::buildEntryWithDecryptedData(hit.entry, key, hit.vaultId,
                                                                      vault->name.value_or(QString()));
                item.applicationType = ApplicationType::PasswordKestrin;
                item.source = EntrySource::Remote;
                found.append(std::move(item));
            }
            return found;
        });
}

QFuture<QList<TrayQuickAccessEntity>> BusinessEntriesService::quickAccessSearchAllVaultsInSpace(
    const QString& text, const BusinessApplication& space, const QList<models::Vault>& vaults,
    const std::optional<models::AuthenticatedUser>& user) {
    const models::LightApplication application(
        space.id, space.name,
        space.isAppPersonal() ? models::LightApplicationType::Personal : models::LightApplicationType::PasswordKestrin);
    return send("POST", QStringLiteral("/searches/entries"), searchBody(text), space, space.url)
        .then(ctx_.env.context, [vaults, application, user](const HttpResponse& response) {
            QList<TrayQuickAccessEntity> entities;
            for (const Hit& hit : readHits(response)) {
                const models::Vault* vault = vaultIn(vaults, hit.vaultId);
                if (!vault || isRoot(hit.entry))
                    continue;
                populateTrayQuickAccessEntity(entities, *vault, hit.entry, application, user);
            }
            return entities;
        });
}

}  // namespace tessary::services
