#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <memory>

namespace tessary::services {

// The folders of a Kestrin Business vault for the password-analyser reports: read once from "/vaults/<id>/
// Entries", decrypted, and kept on the service until the next successful read (a forced read, or the first).
// A failed read keeps the previous list.
class BusinessFoldersService : public net::BusinessRequests {
public:
    explicit BusinessFoldersService(BusinessContext& context);

    QFuture<QList<models::DecryptedEntry>> getFolders(const QString& vaultId, bool forceGet = false);

    // The kept list, empty before the first successful read.
    QList<models::DecryptedEntry> folders() const;

private:
    BusinessContext& ctx_;
    // Shared with the pending continuations, which may finish after the caller dropped the service.
    std::shared_ptr<std::optional<QList<models::DecryptedEntry>>> folders_;
};

}  // namespace tessary::services
