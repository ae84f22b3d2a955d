#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// The edition-neutral facade through which screens save and delete entries. Kestrin spaces go through the
// Kestrin entries service after the facade's normalisation; Draevo spaces through the handlers the Draevo
// client installs.
class EntriesService {
public:
    struct DraevoHandlers {
        std::function<QFuture<std::optional<models::DecryptedEntry>>(const QString& vaultId,
                                                                     const models::DecryptedEntry& entry, bool isNew)>
            save;
        std::function<QFuture<bool>(const QString& entryId)> remove;
    };

    explicit EntriesService(BusinessContext& context) : ctx_(context) {}

    void setDraevo(bool isDraevo, DraevoHandlers handlers = {}) {
        isDraevo_ = isDraevo;
        draevo_ = std::move(handlers);
    }
    // Told when an existing entry was saved, so the user's favourites hold its new copy.
    std::function<void(const models::DecryptedEntry& entry, const QString& vaultId)> favoriteChanged;

    // Kestrin: "AppVersion" set to the major and minor version, never a shared template, the metadata's
    // connection type from the document, empty permission maps when none are set; an existing entry goes out
    // with its metadata keys cleared (the instance keeps its own) and the caller's record is left unchanged.
    QFuture<std::optional<models::DecryptedEntry>> saveEntry(const QString& vaultId,
                                                             const std::optional<models::DecryptedEntry>& entry,
                                                             bool isNew, bool isFromAuthenticator = false,
                                                             const std::optional<QString>& url = std::nullopt,
                                                             const std::optional<QString>& userId = std::nullopt);
    QFuture<bool> deleteEntry(const QString& vaultId, const std::optional<models::DecryptedEntry>& entry);

    // The entry as the Kestrin save sends it (exposed for the edit forms' preview and for tests).
    models::DecryptedEntry normalizedForSave(const models::DecryptedEntry& entry, bool isNew) const;

private:
    BusinessContext& ctx_;
    bool isDraevo_ = false;
    DraevoHandlers draevo_;
};

}  // namespace tessary::services
