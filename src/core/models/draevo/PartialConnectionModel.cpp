#include "core/models/draevo/PartialConnectionModel.h"

#include "core/models/RecordDefaults.h"

#include <algorithm>

namespace tessary::models {

TESSARY_RECORD_DEFINE(PartialConnectionModel, TESSARY_PARTIAL_CONNECTION_MODEL, RF::ExactKeys)
TESSARY_RECORD_DEFINE(PartialConnectionModelCollection, TESSARY_PARTIAL_CONNECTION_MODEL_COLLECTION, RF::ExactKeys)

namespace {

template <class E>
constexpr std::int64_t code(E value) {
    return static_cast<std::int64_t>(value);
}

// What an empty document gives a tree node or a cached tree.
Json treeDefaults(const record::RecordInfo& info) {
    Json defaults = blankDefaults(info, {"supportSessionRecording", "pamCheckouts", "logs"});
    const Json enums = {
        {"connectionType", code(schema::ConnectionType::Undefined)},
        {"domainOverrideType", code(schema::DomainOverrideType::Default)},
        {"userNameFormat", code(schema::ConnectionUserNameFormat::Default)},
        {"undockMaximized", code(schema::DefaultBoolean::Default)},
        {"templateSearchPathMode", code(schema::TemplateSearchPathMode::None)},
        {"checkOutMode", code(schema::CheckOutMode::Default)},
        {"checkOutCommentMode", code(schema::CheckOutCommentMode::Default)},
        {"passwordValidationUsage", code(schema::PasswordComplexityUsage::Default)},
        {"displayMode", code(schema::ConnectionDisplayMode::Embedded)},
        {"displayMonitor", code(schema::DisplayMonitor::Default)},
        {"displayVirtualDesktop", code(schema::DisplayVirtualDesktop::Current)},
        {"passwordPwnedUsage", code(schema::PasswordPwnedUsage::Default)},
        {"accessRequestResolvedAuthorizerSetting", code(schema::TemporaryAccessAuthorizer::Default)},
        {"temporaryAccessMode", code(schema::TemporaryAccessMode::Default)},
        {"temporaryAccessAuthorizer", code(schema::TemporaryAccessAuthorizer::Default)},
        {"resolvedCheckOutCommentMode", code(schema::CheckOutCommentMode::True)},
        {"resolvedCheckOutMode", code(schema::CheckOutMode::Default)},
        {"resolvedAllowOffline", code(schema::AllowOffline::Default)},
        {"resolvedSynchronizeDocumentToOfflineMode", code(schema::SynchronizeDocumentToOfflineMode::Default)},
        {"resolvedTemporaryAccessMode", code(schema::TemporaryAccessMode::Denied)},
        {"riskyEvents", code(schema::RiskyEvents::Default)},
        {"sealState", code(schema::SealState::None)},
        {"resolvedCredentialSourceMode", code(schema::CredentialSourceMode::SessionSpecific)},
        {"resolvedOtpCombineMode", code(schema::OTPCombineMode::None)},
        {"vpnApplication", code(schema::VPNApplication::Microsoft)},
    };
    for (const auto& [k, v] : enums.items())
        defaults[k] = v;
    return defaults;
}

bool isType(const record::Enum<schema::ConnectionType>& type, schema::ConnectionType wanted) {
    return type == wanted;
}

const QStringList& managedCredentialTypes() {
    static const QStringList types = {QStringLiteral("WindowsLocalAccount"), QStringLiteral("SqlServer"),
                                      QStringLiteral("DomainUser"), QStringLiteral("AzureADUser"),
                                      QStringLiteral("LocalUser")};
    return types;
}

}  // namespace

PartialConnectionModel::PartialConnectionModel() {
    static const Json defaults = treeDefaults(recordInfo());
    applyDefaults(recordInfo(), this, defaults);
}

bool PartialConnectionModel::isPam() const {
    return isType(connectionType, schema::ConnectionType::PAM);
}

bool PartialConnectionModel::isFolder() const {
    if (isType(connectionType, schema::ConnectionType::Group))
        return true;
    return isPam() && connectionSubType == QStringLiteral("Group");
}

bool PartialConnectionModel::isRoot() const {
    if (isType(connectionType, schema::ConnectionType::Root))
        return true;
    return isPam() && connectionSubType == QStringLiteral("Root");
}

bool PartialConnectionModel::isCheckedOut() const {
    for (std::size_t i = 0; i < connectionStateInformationDetail.size(); ++i) {
        const auto* detail = connectionStateInformationDetail.at(i);
        if (detail && detail->state == ConnectionStateType::CheckOut)
            return true;
    }
    return false;
}

bool PartialConnectionModel::isCheckedOutByCurrentUser(const QString& userId) const {
    if (isPam()) {
        for (std::size_t i = 0; i < pamCheckouts.size(); ++i) {
            const auto* checkout = pamCheckouts.at(i);
            if (checkout && checkout->status == PamCheckoutStatus::Active && checkout->userID == userId)
                return true;
        }
        return false;
    }
    if (!isCheckedOut())
        return false;
    for (std::size_t i = 0; i < connectionStateInformationDetail.size(); ++i) {
        const auto* detail = connectionStateInformationDetail.at(i);
        if (detail && detail->connectionID && detail->userID == userId)
            return true;
    }
    return false;
}

bool PartialConnectionModel::isManagedCredentialType() const {
    return connectionSubType && managedCredentialTypes().contains(*connectionSubType);
}

bool PartialConnectionModel::containsOrIsTypeMinusSubType(const QStringList& excludedSubTypes) const {
    if (isType(connectionType, schema::ConnectionType::Credential) &&
        !(connectionSubType && excludedSubTypes.contains(*connectionSubType)))
        return true;
    if (!isFolder() || !partialConnections.has_value())
        return false;
    for (std::size_t i = 0; i < partialConnections.size(); ++i) {
        const auto* child = partialConnections.at(i);
        if (child && child->containsOrIsTypeMinusSubType(excludedSubTypes))
            return true;
    }
    return false;
}

bool PartialConnectionModel::isRevoking() const {
    for (std::size_t i = 0; i < pamCheckouts.size(); ++i) {
        const auto* checkout = pamCheckouts.at(i);
        if (checkout && checkout->status == PamCheckoutStatus::Revoking)
            return true;
    }
    return false;
}

PartialConnectionModelCollection::PartialConnectionModelCollection()
    : offlineCreationDate(tessary::DateTime::fromQDateTime(QDateTime::currentDateTime())) {
    static const Json defaults = treeDefaults(recordInfo());
    applyDefaults(recordInfo(), this, defaults);
}

bool PartialConnectionModelCollection::isFolder() const {
    return isType(connectionType, schema::ConnectionType::Group);
}

PartialConnectionModel PartialConnectionModelCollection::toTreeNode() const {
    PartialConnectionModel node;
    node.connectionType = connectionType;
    node.id = id;
    node.name = name;
    node.checkOutMode = checkOutMode;
    node.checkOutCommentMode = checkOutCommentMode;
    node.partialConnections = partialConnections;
    node.connectionStateInformationDetail = connectionStateInformationDetail;
    node.repositoryId = repositoryId;
    node.root = root;
    node.permissions = permissions;
    node.summaryModel = summaryModel;
    return node;
}

}  // namespace tessary::models
