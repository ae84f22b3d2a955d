#include "core/services/business/UserVaultCredentials.h"

#include "core/schema/Connection.h"
#include "core/schema/SchemaRecords.h"
#include "core/services/business/EntriesUtils.h"

namespace tessary::services {
namespace {

using models::DecryptedEntry;
using schema::ConnectionType;

bool isNonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

std::optional<QString> UserVaultCredentials::getCredentialUserVaultSearchString(const DecryptedEntry* entry) {
    if (!entry || !entry->connection)
        return std::nullopt;
    const schema::Connection& c = *entry->connection;
    const bool isDataEntry = c.connectionType == ConnectionType::DataEntry;
    const std::optional<QString> fromDataEntry = c.dataEntry ? c.dataEntry->privateVaultSearchString : std::nullopt;
    const std::optional<QString> source =
        isDataEntry ? (c.dataEntry ? c.dataEntry->credentialConnectionID : std::nullopt) : c.credentialConnectionID;
    if (source != QLatin1String(EntriesUtils::kNoCredential) &&
        source != QLatin1String(EntriesUtils::kUserVaultSearchCredential))
        return std::nullopt;
    const std::optional<QString> fromConnection = c.credentialPrivateVaultSearchString;
    std::optional<QString> text = isDataEntry ? fromDataEntry : fromConnection;
    if (!text)
        text = isDataEntry ? fromConnection : fromDataEntry;
    return isNonEmpty(text) ? text : std::nullopt;
}

QFuture<UserVaultCredentials::Found> UserVaultCredentials::findCredentialInUserVault(
    const QString& searchText, const std::optional<models::Vault>& userVault, const EntriesLoader& load,
    QObject* context) {
    if (!userVault || !userVault->id || !load)
        return QtFuture::makeReadyFuture(Found());
    const models::Vault vault = *userVault;
    return load(*vault.id).then(context, [searchText, vault](const QList<DecryptedEntry>& entries) {
        for (const auto& entry : entries) {
            if (!entry.metadata || entry.metadata->name != searchText)
                continue;
            // A credential document leaves out the default kind, so a missing kind is the default one.
            const auto kind = entry.connection && entry.connection->credentials
                                  ? entry.connection->credentials->credentialType.value_or(
                                        schema::CredentialResolverConnectionType::Default)
                                  : schema::CredentialResolverConnectionType::Default;
            const bool isDefaultCredential = entry.connection &&
                                             entry.connection->connectionType == ConnectionType::Credential &&
                                             kind == schema::CredentialResolverConnectionType::Default;
            if (!isDefaultCredential)
                return Found();
            return Found{entry, vault, entries};
        }
        return Found();
    });
}

}  // namespace tessary::services
