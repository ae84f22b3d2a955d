#include "core/services/draevo/DraevoFolderPermissions.h"

#include "core/models/business/EntryPermission.h"
#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"

#include <memory>

namespace tessary::draevo {
namespace {

using models::PartialConnectionModel;
using Result = DraevoFolderPermissionCheckResult;
using Right = DraevoEntryPermissionType;

QFuture<Result> ready(Result result) {
    return QtFuture::makeReadyFuture(std::move(result));
}

DraevoPermissionAnswer ask(const DraevoFolderPermissions::Context& context, Right right,
                           const PartialConnectionModel* node, bool canDeleteSealed) {
    DraevoPermissionOptions options;
    options.canDeleteSealedEntries = canDeleteSealed;
    options.partialConnectionModel = node;
    return DraevoPermissionsService::canOnEntry(right, context.account ? &*context.account : nullptr,
                                                context.vault ? &*context.vault : nullptr, nullptr, options);
}

bool hasChildren(const PartialConnectionModel* node) {
    return node && node->partialConnections.size() > 0;
}

// The message keys of each operation: nothing may be done, some children may not.
struct OperationTexts {
    FolderOperationType operation;
    const char* nothing;
    const char* someChildren;
};
constexpr OperationTexts kTexts[] = {
    {FolderOperationType::Delete, "TheEntryXCannotBeDeleted", "TheEntryXHasXChildEntriesThatCannotBeDeleted"},
    {FolderOperationType::Move, "TheEntryXCannotBeMoved", "TheEntryXHasXChildEntriesThatCannotBeMoved"},
    {FolderOperationType::Copy, "AllChildEntriesWithinTheEntryXCannotBeCopied",
     "TheEntryXHasXChildEntriesThatCannotBeCopied"},
};

const OperationTexts& textsOf(FolderOperationType operation) {
    for (const OperationTexts& texts : kTexts)
        if (texts.operation == operation)
            return texts;
    return kTexts[0];
}

bool flag(const record::Box<models::PartialConnectionPermissions>& permissions,
          std::optional<bool> models::PartialConnectionPermissions::*member) {
    return permissions && ((*permissions).*member).value_or(false);
}

bool isAdmin(const std::optional<models::DraevoAccountInfoEntity>& account) {
    return account && account->isAdmin.value_or(false);
}

bool isUser(const std::optional<QString>& userId, const std::optional<models::DraevoAccountInfoEntity>& account) {
    return account && userId && account->userId == userId;
}

std::optional<std::int64_t> integerIn(const Json& map, const char* key) {
    if (!map.is_object())
        return std::nullopt;
    const auto it = map.find(key);
    if (it == map.end() || !it->is_number())
        return std::nullopt;
    return static_cast<std::int64_t>(it->get<double>());
}

}  // namespace

const PartialConnectionModel* DraevoFolderPermissions::findNodeById(const PartialConnectionModel& root,
                                                                    const QString& id) {
    if (root.id == id)
        return &root;
    for (std::size_t i = 0; i < root.partialConnections.size(); ++i)
        if (const PartialConnectionModel* child = root.partialConnections.at(i))
            if (const PartialConnectionModel* found = findNodeById(*child, id))
                return found;
    return nullptr;
}

bool DraevoFolderPermissions::canOnChildren(const Context& context, const PartialConnectionModel* node, Right right,
                                            Result& result, QList<const PartialConnectionModel*>& refused,
                                            QList<std::int64_t>& refusalCodes) {
    const DraevoPermissionAnswer answer = ask(context, right, node, context.canDeleteSealedEntries);
    bool refusedHere = answer.allowed == false;
    std::optional<std::int64_t> code = answer.code;
    if (right == Right::MoveEntries) {
        // Moving also changes the entry: both rights are needed.
        const DraevoPermissionAnswer edit = ask(context, Right::EditEntries, node, false);
        const bool moveAllowed = answer.allowed == true;
        refusedHere = !(moveAllowed && edit.allowed == true);
        code = moveAllowed ? edit.code : answer.code;
    }
    if (refusedHere) {
        refused.append(node);
        refusalCodes.append(code.value_or(0));
        return false;
    }
    bool all = true;
    const std::size_t count = node ? node->partialConnections.size() : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!canOnChildren(context, node->partialConnections.at(i), right, result, refused, refusalCodes))
            all = false;
    if (!all)
        return false;
    const QString id = node ? node->id.value_or(QString()) : QString();
    if (count > 0) {
        result.allowedFolderIds.append(id);
        for (std::size_t i = 0; i < count; ++i)
            if (const PartialConnectionModel* child = node->partialConnections.at(i))
                result.allowedEntryIds.removeAll(child->id.value_or(QString()));
    } else {
        result.allowedEntryIds.append(id);
    }
    return true;
}

QFuture<Result> DraevoFolderPermissions::canOnFolderCheck(const Context& context, const PartialConnectionModel* node,
                                                          Right right, FolderOperationType operation, bool silent) {
    auto result = std::make_shared<Result>();
    QList<const PartialConnectionModel*> refused;
    QList<std::int64_t> codes;
    const bool decision = canOnChildren(context, node, right, *result, refused, codes);
    const bool children = hasChildren(node);
    const bool listsEmpty = result->allowedEntryIds.isEmpty() && result->allowedFolderIds.isEmpty();
    auto finish = [result, silent, children, listsEmpty](bool decided) {
        result->isAllowed = silent && children && !listsEmpty ? true : decided;
        return *result;
    };
    if (decision || silent)
        return ready(finish(decision));

    const QString name = node ? node->name.value_or(QString()) : QString();
    DraevoFolderRefusal refusal;
    if (!children) {
        refusal.messageKey = models::EntryPermission::getPermissionDeniedString(codes.value(0, 0));
        refusal.singleEntry = true;
    } else if (listsEmpty) {
        refusal.messageKey = QLatin1String(textsOf(operation).nothing);
        refusal.values = {name};
    } else {
        refusal.messageKey = QLatin1String(textsOf(operation).someChildren);
        refusal.values = {name, QString::number(refused.size())};
    }
    refusal.offersContinue = !(listsEmpty && operation != FolderOperationType::Copy);
    for (int i = 0; i < refused.size(); ++i) {
        const PartialConnectionModel* item = refused[i];
        refusal.refused.append({item ? item->id.value_or(QString()) : QString(),
                                item ? item->name.value_or(QString()) : QString(),
                                item ? item->connectionType.get() : std::nullopt,
                                models::EntryPermission::getPermissionDeniedString(codes[i])});
    }
    if (!context.ask)
        return ready(finish(false));
    QFuture<bool> shown = context.ask(refusal);
    if (refusal.singleEntry)
        return ready(finish(false));  // the small warning is not awaited
    return shown.then(context.context, [finish](bool continued) { return finish(continued); });
}

QFuture<Result> DraevoFolderPermissions::checkSelection(const Context& context,
                                                        QList<const PartialConnectionModel*> nodes, Right right,
                                                        FolderOperationType operation, bool silent) {
    struct Walk {
        Context context;
        QList<const PartialConnectionModel*> nodes;
        Right right;
        FolderOperationType operation;
        bool silent;
        Result combined;
        QPromise<Result> promise;

        void next(std::shared_ptr<Walk> self, int index) {
            if (index >= nodes.size()) {
                promise.addResult(combined);
                promise.finish();
                return;
            }
            canOnFolderCheck(context, nodes[index], right, operation, silent)
                .then(context.context, [self, index](const Result& one) {
                    if (!one.allowed()) {
                        self->promise.addResult(Result::result());
                        self->promise.finish();
                        return;
                    }
                    self->combined.allowedEntryIds += one.allowedEntryIds;
                    self->combined.allowedFolderIds += one.allowedFolderIds;
                    self->combined.isAllowed = true;
                    self->next(self, index + 1);
                });
        }
    };
    auto walk = std::make_shared<Walk>(Walk{context, std::move(nodes), right, operation, silent, {}, {}});
    QFuture<Result> future = walk->promise.future();
    walk->promise.start();
    walk->next(walk, 0);
    return future;
}

QFuture<Result> DraevoFolderPermissions::canOnFolder(const Context& context, const PartialConnectionModel* node,
                                                     FolderOperationType operation, Right permissionType,
                                                     const PartialConnectionModel* root,
                                                     const std::optional<QStringList>& selectedNodeIds, bool silent) {
    if (!selectedNodeIds || !root)
        return canOnFolderCheck(context, node, permissionType, operation, silent);
    QList<const PartialConnectionModel*> nodes;
    for (const QString& id : *selectedNodeIds)
        nodes.append(findNodeById(*root, id));
    return checkSelection(context, nodes, permissionType, operation, silent);
}

QFuture<Result> DraevoFolderPermissions::canOnFolderWithoutTree(const Context& context,
                                                                const PartialConnectionModel* tree,
                                                                const PartialConnectionModel* node,
                                                                const std::optional<QStringList>& selectedNodeIds,
                                                                bool silent) {
    if (selectedNodeIds) {
        QList<const PartialConnectionModel*> nodes;
        for (const QString& id : *selectedNodeIds)
            if (const PartialConnectionModel* found = tree ? findNodeById(*tree, id) : nullptr)
                nodes.append(found);
        return checkSelection(context, nodes, Right::DeleteEntries, FolderOperationType::Delete, silent);
    }
    if (node)
        return canOnFolderCheck(context, node, Right::DeleteEntries, FolderOperationType::Delete, silent);
    return ready(Result::result());
}

// ---- checked-out entries and privileged-access credentials ----

const QList<int>& DraevoFolderPermissions::restrictedAccounts() {
    static const QList<int> codes{1, 6, 12};
    return codes;
}

const QList<int>& DraevoFolderPermissions::unRestrictedAccounts() {
    static const QList<int> codes{8, 7, 5, 2, 3, 18, 17};
    return codes;
}

bool DraevoFolderPermissions::canForceCheckIn(const PartialConnectionModel& node,
                                              const std::optional<models::DraevoAccountInfoEntity>& account,
                                              const std::optional<models::DraevoLoginAccessEntity>& access) {
    const models::ConnectionStateInformationDetail* checkout = nullptr;
    for (std::size_t i = 0; i < node.connectionStateInformationDetail.size() && !checkout; ++i) {
        const auto* detail = node.connectionStateInformationDetail.at(i);
        if (detail && detail->state == models::ConnectionStateType::CheckOut)
            checkout = detail;
    }
    if (!checkout)
        return false;
    if (isUser(checkout->userID, account) || isAdmin(account))
        return true;
    if (access && access->hasAccessCheckinOverride.value_or(false))
        return true;
    return access && access->ownsVault(node.repositoryId);
}

bool DraevoFolderPermissions::canPamForceCheckIn(const PartialConnectionModel& node,
                                                 const std::optional<models::DraevoAccountInfoEntity>& account,
                                                 const std::optional<models::DraevoLoginAccessEntity>& access) {
    const models::DraevoPamCheckout* active = nullptr;
    for (std::size_t i = 0; i < node.pamCheckouts.size() && !active; ++i) {
        const auto* checkout = node.pamCheckouts.at(i);
        if (checkout && checkout->status == models::PamCheckoutStatus::Active)
            active = checkout;
    }
    if (!active)
        return false;
    if (isUser(active->userID, account) || isAdmin(account))
        return true;
    if (access && (access->hasAccessPamManageCredentials.value_or(false) || access->ownsVault(node.repositoryId)))
        return true;
    return flag(node.permissions, &models::PartialConnectionPermissions::canForceCheckin);
}

namespace {

bool anyCheckoutIn(const PartialConnectionModel& node, models::PamCheckoutStatus status) {
    for (std::size_t i = 0; i < node.pamCheckouts.size(); ++i)
        if (const auto* checkout = node.pamCheckouts.at(i); checkout && checkout->status == status)
            return true;
    return false;
}

}  // namespace

bool DraevoFolderPermissions::hasActivePamCheckout(const PartialConnectionModel& node) {
    return anyCheckoutIn(node, models::PamCheckoutStatus::Active);
}

bool DraevoFolderPermissions::hasCheckoutInRevokingStance(const PartialConnectionModel& node) {
    return anyCheckoutIn(node, models::PamCheckoutStatus::Revoking);
}

bool DraevoFolderPermissions::canPamCheckOut(const PartialConnectionModel* node) {
    if (!node)
        return false;
    const Json& data = node->data;
    const bool isUnmanaged =
        data.is_object() && data.contains("isUnmanaged") && data["isUnmanaged"].is_boolean() && data["isUnmanaged"];
    const auto accountType = integerIn(data, "pamConnectionType");
    if (!(node->connectionType == schema::ConnectionType::PAM))
        return false;
    if (!flag(node->permissions, &models::PartialConnectionPermissions::canCheckout))
        return false;
    if (hasCheckoutInRevokingStance(*node) || hasActivePamCheckout(*node))
        return false;
    if (accountType &&
        (restrictedAccounts().contains(int(*accountType)) || unRestrictedAccounts().contains(int(*accountType))))
        return true;
    return isUnmanaged;
}

// ---- temporary access ----

bool DraevoFolderPermissions::canGrantTempAccess(const PartialConnectionModel& node,
                                                 const std::optional<models::DraevoAccountInfoEntity>& account) {
    if (!(node.resolvedTemporaryAccessMode == schema::TemporaryAccessMode::Allowed))
        return false;
    if (isAdmin(account))
        return true;
    return flag(node.permissions, &models::PartialConnectionPermissions::canGrantTemporaryAccess);
}

bool DraevoFolderPermissions::canRequestTempAccess(const PartialConnectionModel& node,
                                                   const std::optional<models::DraevoAccountInfoEntity>& account) {
    if (!(node.resolvedTemporaryAccessMode == schema::TemporaryAccessMode::Allowed))
        return false;
    // Administrators have the access already; a user whose flag is unknown may not ask either.
    if (!account || account->isAdmin != false)
        return false;
    return flag(node.permissions, &models::PartialConnectionPermissions::canCreateTemporaryAccessRequest);
}

// ---- in-application sessions ----

models::DraevoWebBasedSessionPermissions DraevoFolderPermissions::canOpenWebBasedSession(
    const PartialConnectionModel* node, const std::optional<models::DraevoLoginAccessEntity>& access) {
    models::DraevoWebBasedSessionPermissions answer;
    if (!node)
        return answer;
    if (node->connectionType == schema::ConnectionType::WebBrowser) {
        answer.isAvailable = true;
        answer.canOpen = true;
        answer.message = QStringLiteral("lblOpenInAppSession");
        return answer;
    }
    if (!(node->connectionType == schema::ConnectionType::SSHShell ||
          node->connectionType == schema::ConnectionType::RDPConfigured))
        return answer;

    const bool viaOstrel = access && access->hasAccessToDraevoViaOstrel.value_or(false);
    const bool viaPontrel = access && access->hasAccessToDraevoViaPontrel;
    bool gateway = false;
    bool credential = false;
    if (node->data.is_object() && node->data.contains("vpn")) {
        if (const auto entry = record::tryFromJson<models::DraevoRDPConfiguredEntry>(node->data)) {
            const QString zero = QString::fromLatin1(call::kZeroGuid);
            gateway = entry->vpn && entry->vpn->usesQuorvaneGateway();
            credential = flag(node->permissions, &models::PartialConnectionPermissions::canViewPassword) ||
                         entry->credentialConnectionId == zero || entry->personalCredentialConnectionId == zero;
        }
    }
    answer.requiresSessionRecording =
        node->sessionRecordingSettings && node->sessionRecordingSettings->requiresLocalRecording();
    answer.canOpen = gateway && credential && !answer.requiresSessionRecording;
    if (!gateway)
        answer.message = QStringLiteral("QuorvaneGatewayMustBeConfiguredOnTheConnection");
    else if (!credential)
        answer.message = QStringLiteral("YouMustHaveViewPasswordPermissionToUseInAppSession");
    else if (answer.requiresSessionRecording)
        answer.message = QStringLiteral("ThisSessionRequiresSessionRecordingItCannotBeOpenedFromThisApplication");
    else
        answer.message = QStringLiteral("lblOpenInAppSession");
    answer.isAvailable = viaOstrel || viaPontrel;
    return answer;
}

}  // namespace tessary::draevo
