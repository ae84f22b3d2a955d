#include "core/services/draevo/DraevoQuickAccessSearch.h"

#include "core/host/LogHelper.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoSearch.h"

#include <algorithm>

namespace tessary::draevo {
namespace {

QString idText(const Json& id) {
    return id.is_string() ? QString::fromStdString(id.get<std::string>()) : QString();
}

}  // namespace

DraevoSearchDecryptedEntry DraevoSearchDecryptedEntry::fromResult(const models::SearchResultConnection& result) {
    DraevoSearchDecryptedEntry hit;
    hit.entry.id = idText(result.id);
    models::EntryMetaData metadata;
    metadata.name = result.name;
    if (result.connectionType)
        metadata.connectionType = static_cast<std::int64_t>(*result.connectionType);
    hit.entry.metadata = metadata;
    schema::Connection connection;
    connection.customImageID = result.customImageId;
    connection.connectionType = result.connectionType;
    connection.connectionSubType = result.connectionSubType;
    hit.entry.connection = connection;
    hit.userName = result.userName;
    hit.userNameFormatted = result.userNameFormatted;
    hit.credentialUserName = result.credentialUserName;
    hit.hasPassword = result.hasPassword;
    hit.hasOTP = result.hasOTP;
    return hit;
}

QString DraevoSearchDecryptedEntry::displayUserName() const {
    for (const auto* name : {&credentialUserName, &userNameFormatted, &userName})
        if (*name && !(*name)->isEmpty())
            return **name;
    return QString();
}

DraevoQuickAccessSearch::DraevoQuickAccessSearch(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<QList<DraevoQuickAccessVault>> DraevoQuickAccessSearch::quickAccessSearchMultivaultBySpace(
    const DraevoApplication& space, const QList<models::DraevoVault>& vaults, const QString& searchText,
    std::function<void(const models::DraevoVault&)> onVault) {
    using Result = QList<DraevoQuickAccessVault>;
    QStringList vaultIds;
    for (const auto& vault : vaults)
        vaultIds.append(vault.idString.value_or(QString()));
    const Json ids = DraevoSearch::parameters(vaultIds, nullptr)["repositoryIDs"];
    LogHelper::writeInLog(QStringLiteral("Search multivault request with vaults: ") +
                          QString::fromStdString(ids.dump()));
    const auto url =
        call::url(space, QStringLiteral("api/search/multivault?includeDetails=true&resolveCredentials=true"));
    if (!url)
        return QtFuture::makeReadyFuture(Result());
    const QByteArray body =
        QByteArray::fromStdString(DraevoSearch::parameters(vaultIds, DraevoSearch::nameCondition(searchText)).dump());
    return requests_.postSigned(space, *url, body).then(env_.context, [vaults, onVault](DraevoAnswer answer) {
        Result found;
        if (!answer || answer->status != 200)
            return found;
        const Json json = answer->declaredJson();
        const Json* data = DraevoResponse::dataArray(json);
        if (!data)
            return found;
        for (const Json& item : *data) {
            auto result = DraevoSearch::readSpaceResult(item);
            if (!result)
                continue;
            const QString vaultId = idText(result->repositoryId);
            const auto vault = std::find_if(vaults.begin(), vaults.end(),
                                            [&](const models::DraevoVault& v) { return v.id == vaultId; });
            if (vault == vaults.end())
                continue;
            if (onVault)
                onVault(*vault);
            auto group = std::find_if(found.begin(), found.end(),
                                      [&](const DraevoQuickAccessVault& g) { return g.vault.id == vault->id; });
            if (group == found.end()) {
                found.append(DraevoQuickAccessVault{*vault, {}});
                group = found.end() - 1;
            }
            DraevoSearchDecryptedEntry hit = DraevoSearchDecryptedEntry::fromResult(*result);
            const auto same =
                std::find_if(group->entries.begin(), group->entries.end(),
                             [&](const DraevoSearchDecryptedEntry& e) { return e.entry.id == hit.entry.id; });
            if (same == group->entries.end())
                group->entries.append(std::move(hit));
            else
                *same = std::move(hit);  // the later hit of an entry is kept
        }
        return found;
    });
}

}  // namespace tessary::draevo
