#pragma once

#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/DraevoLoginAccessEntity.h"
#include "core/models/draevo/DraevoSessionEntry.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/services/draevo/DraevoPermissionsService.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessary::draevo {

enum class FolderOperationType { Copy = 0, Move = 1, Delete = 2 };

// What a copy, move or delete may act on: single entries, and folders with everything below them.
struct DraevoFolderPermissionCheckResult {
    std::optional<bool> isAllowed;  // unset: nothing was checked, which counts as not allowed
    QStringList allowedEntryIds;
    QStringList allowedFolderIds;

    // A refusal: not allowed, both lists empty.
    static DraevoFolderPermissionCheckResult result() { return {false, {}, {}}; }
    bool allowed() const { return isAllowed.value_or(false); }
};

// The warning shown when a folder check refuses. `values` fill the message's placeholders (the node's name,
// and the number of refused nodes). A single entry gets the small warning with "lblOk", which is not awaited:
// the check is refused at once. Otherwise the form lists every refused node with the refusal text of its
// code, and offers "lblCancel" and, when `offersContinue`, "lblContinue" (the user's decision).
struct DraevoFolderRefusal {
    struct Refused {
        QString id;
        QString name;
        std::optional<schema::ConnectionType> connectionType;
        QString reasonKey;
    };
    QString messageKey;
    QStringList values;
    bool singleEntry = false;
    bool offersContinue = false;
    QList<Refused> refused;
};

// The folder checks and the checks on privileged-access credentials, checked-out entries, temporary access
// and in-application sessions, decided on the client from what the caller holds. The nodes handed to a folder
// check must outlive its future.
class DraevoFolderPermissions {
public:
    // Shows the warning; resolves to true when the user chose to continue. Without one nothing is shown
    // and the refusal stands.
    using Ask = std::function<QFuture<bool>(const DraevoFolderRefusal&)>;

    struct Context {
        std::optional<models::DraevoAccountInfoEntity> account;
        std::optional<models::DraevoVault> vault;
        bool canDeleteSealedEntries = false;  // the server is 2025.2.0.2 or later
        Ask ask;
        QObject* context = nullptr;  // continuations run on this object's thread
    };

    // One node and everything below it (an absent node is refused unless the vault is private or the user
    // an administrator). The selection form: each selected id looked up depth first under `root`, checked in
    // order, the first refusal ending the check.
    static QFuture<DraevoFolderPermissionCheckResult> canOnFolder(
        const Context& context, const models::PartialConnectionModel* node, FolderOperationType operation,
        DraevoEntryPermissionType permissionType = DraevoEntryPermissionType::EditEntries,
        const models::PartialConnectionModel* root = nullptr, const std::optional<QStringList>& selectedNodeIds = {},
        bool silent = false);
    // The delete check of the current tree (`tree`), without a tree view: the selected ids, else the given node.
    static QFuture<DraevoFolderPermissionCheckResult> canOnFolderWithoutTree(
        const Context& context, const models::PartialConnectionModel* tree,
        const models::PartialConnectionModel* node = nullptr, const std::optional<QStringList>& selectedNodeIds = {},
        bool silent = false);

    // The walk of one node: true when it and everything below it is allowed; fills the result's lists and
    // the refused nodes with their codes.
    static bool canOnChildren(const Context& context, const models::PartialConnectionModel* node,
                              DraevoEntryPermissionType right, DraevoFolderPermissionCheckResult& result,
                              QList<const models::PartialConnectionModel*>& refused, QList<std::int64_t>& refusalCodes);

    static const models::PartialConnectionModel* findNodeById(const models::PartialConnectionModel& root,
                                                              const QString& id);

    // ---- checked-out entries and privileged-access credentials ----
    static bool canForceCheckIn(const models::PartialConnectionModel& node,
                                const std::optional<models::DraevoAccountInfoEntity>& account,
                                const std::optional<models::DraevoLoginAccessEntity>& access);
    static bool canPamForceCheckIn(const models::PartialConnectionModel& node,
                                   const std::optional<models::DraevoAccountInfoEntity>& account,
                                   const std::optional<models::DraevoLoginAccessEntity>& access);
    static bool canPamCheckOut(const models::PartialConnectionModel* node);
    static bool hasActivePamCheckout(const models::PartialConnectionModel& node);
    static bool hasCheckoutInRevokingStance(const models::PartialConnectionModel& node);
    // Account types whose credentials may always be checked out (Standalone, Certificate, Custom, and the
    // managed user kinds); any other kind only when it is unmanaged.
    static const QList<int>& restrictedAccounts();
    static const QList<int>& unRestrictedAccounts();

    // ---- temporary access ----
    static bool canGrantTempAccess(const models::PartialConnectionModel& node,
                                   const std::optional<models::DraevoAccountInfoEntity>& account);
    static bool canRequestTempAccess(const models::PartialConnectionModel& node,
                                     const std::optional<models::DraevoAccountInfoEntity>& account);

    // ---- in-application sessions ----
    static models::DraevoWebBasedSessionPermissions canOpenWebBasedSession(
        const models::PartialConnectionModel* node, const std::optional<models::DraevoLoginAccessEntity>& access);

private:
    static QFuture<DraevoFolderPermissionCheckResult> canOnFolderCheck(const Context& context,
                                                                       const models::PartialConnectionModel* node,
                                                                       DraevoEntryPermissionType right,
                                                                       FolderOperationType operation, bool silent);
    static QFuture<DraevoFolderPermissionCheckResult> checkSelection(const Context& context,
                                                                     QList<const models::PartialConnectionModel*> nodes,
                                                                     DraevoEntryPermissionType right,
                                                                     FolderOperationType operation, bool silent);
};

}  // namespace tessary::draevo
