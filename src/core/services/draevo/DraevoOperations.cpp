#include "core/services/draevo/DraevoOperations.h"

#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo {
namespace {

using H = DraevoOperations::Headers;
using S = DraevoOperations::Success;

constexpr DraevoOperations::Operation kOperations[] = {
    // access requests and temporary access
    {"getAccessRequestFromId", "GET", "api/accessrequest/{id}?lockRequest={lock}", H::JsonAnyAccept, S::ResultOne,
     false},
    {"getAccessRequestLinkedConnections", "GET", "api/accessrequest/linked-connections/{entryId}?accessRequestId={id}",
     H::JsonAnyAccept, S::ResultOne, false},
    {"saveAccessRequest", "PUT", "api/accessrequest/save?createLinkedRequests=true", H::JsonAnyAccept, S::ResultOne,
     false},
    {"approveAccessRequest", "PUT", "api/accessrequest/approve", H::JsonAnyAccept, S::ResultOne, false},
    {"denyAccessRequest", "PUT", "api/accessrequest/deny", H::JsonAnyAccept, S::ResultOne, false},
    {"revokeTemporaryAccessStatus", "PUT", "api/accessrequest/revoke/{id}", H::JsonAnyAccept, S::Status200, false},
    {"unlockAccessRequest", "PUT", "api/accessrequest/unlock/{id}", H::JsonAnyAccept, S::ResultOne, false},
    // a vault request of vault type 1 asks for role 7 to be granted
    {"updateRepositoryAccessRequest", "PUT", "api/repository-access-request", H::JsonAnyAccept, S::ResultOne, false},
    {"updateRepositoryAccessRequestGrantingRole", "PUT", "api/repository-access-request?roleToGrant=7",
     H::JsonAnyAccept, S::ResultOne, false},
    {"getRepositoryAccessRequest", "GET", "api/repository-access-request/{id}", H::JsonAnyAccept, S::ResultOne, false},
    // privileged-access credentials and checkouts
    {"getApprovers", "GET", "api/pam/credentials/{id}/approvers", H::Bearer, S::Status200, false},
    {"getCheckoutProviderSummary", "GET", "api/pam/providers/{id}/summary", H::Bearer, S::Filled, false},
    {"getPamGlobalSettings", "GET", "api/configuration/pam-global-settings", H::JsonAnyAccept, S::ResultOne, false},
    {"getCheckoutPolicy", "GET", "api/pam/credentials/{id}/checkout-policy", H::Bearer, S::Status200, false},
    {"getCheckoutSummary", "GET", "api/pam/checkouts/{id}/summary", H::Bearer, S::Filled, false},
    {"getPamResolvedOtp", "GET", "api/pam/otp/resolve/{id}?includeOtpInfo={includeOtpInfo}", H::Bearer, S::Status200,
     false},
    {"getPamOtp", "GET", "api/pam/otp/combine-info/{id}", H::Bearer, S::Status200, false},
    {"getPamCertificates", "GET", "api/pam/certificates/{id}", H::Bearer, S::ResultOne, false},
    {"getPamPassword", "GET", "api/pam/passwords/{id}", H::Bearer, S::ResultOne, false},
    {"postCheckout", "POST", "api/pam/checkouts", H::JsonAnyAccept, S::Created, false},
    {"updateCheckIn", "PUT", "api/pam/checkouts/{id}", H::JsonAnyAccept, S::Filled, false},
    {"cancelCheckout", "GET", "api/pam/checkouts/{id}/cancel", H::JsonAnyAccept, S::Filled, false},
    {"getActivePamCheckouts", "GET", "api/pam/checkouts?credentialID={id}&status=4", H::Bearer, S::Status200, false},
    // privileged access and report queries
    {"getPamAccountCount", "GET", "api/pam/credentials/count?pamVaultId={vaultId}", H::Bearer, S::Status200, false},
    {"getCheckouts", "GET", "api/user/getcheckout/report/{userId}/{vaultId}", H::JsonAnyAccept, S::Status200, false},
    {"getCheckoutsList", "GET", "api/pam/checkouts/summary?pamVaultId=", H::Bearer, S::Status200, false},
    {"getVaultAccessRequestsData", "GET", "api/repository-access-request?status=1", H::JsonAnyAccept, S::ResultOne,
     false},
    {"getAccessRequestsData", "GET",
     "api/v3/access-requests?accessRequestStatus=1&pageNumber=1&pageSize=1000&sortOrder=1&userId={userId}",
     H::JsonAnyAccept, S::Status200, false},
    {"getAccessRequestCount", "GET", "api/accessrequest/count", H::JsonAnyAccept, S::Status200, false},
    {"getPasswordStrengthReport", "POST", "api/password-strength/report?dashboard=true", H::JsonAnyAccept, S::Status200,
     false},
    {"getFavorites", "GET", "api/connections/favorite?includeDetails=false", H::JsonAnyAccept, S::Status200, false},
    // gateways
    {"getAllGateways", "GET",
     "api/gateway-paged?filter=&grouped=false&isDefault=false&gatewayIds=&gatewayTypes=1%2C0&pageNumber=1"
     "&pageSize=2147483647",
     H::JsonAnyAccept, S::JsonObject, false},
    {"getGatewayFromID", "GET",
     "api/gateway-paged?filter=&isDefault=&gatewayIds={id}&gatewayTypes=1%2C0%2C2&pageNumber=1&pageSize=1",
     H::JsonAnyAccept, S::JsonObject, false},
    {"getGatewayHealth", "GET", "api/gateway/{id}/health", H::JsonAnyAccept, S::ResultOne, false},
    {"getGatewayToken", "GET", "api/connection/{id}/gateway-token", H::JsonAnyAccept, S::ResultOne, false},
    // dashboard, favourites, images, sealing, issues
    {"getDashboardSummary", "GET", "api/connections/partial/tree/{vaultId}?includeSummary=true", H::JsonAnyAccept,
     S::ResultOne, true},
    {"getDashboardLayout", "GET", "api/user/{userId}/dashboard-layout?vaultId={vaultId}", H::JsonAnyAccept,
     S::ResultOne, false},
    {"updateDashboardLayout", "PUT", "api/user/{userId}/dashboard-layout", H::JsonAnyAccept, S::ResultOne, false},
    {"addFavorite", "POST", "api/connections/favorite", H::JsonAnyAccept, S::ResultOne, false},
    {"editFavorite", "PUT", "api/connections/favorite", H::JsonAnyAccept, S::ResultOne, false},
    {"deleteFavorite", "DELETE", "api/connections/favorite", H::JsonAnyAccept, S::ResultOne, false},
    {"getCustomImages", "GET", "api/custom-images?pageNumber={page}&pageSize={size}&sortOrder=1", H::JsonAnyAccept,
     S::JsonObject, false},
    {"getCustomImagesWithImage", "GET",
     "api/custom-images?pageNumber={page}&pageSize={size}&sortOrder=1&imageId={imageId}", H::JsonAnyAccept,
     S::JsonObject, false},
    {"unsealEntry", "POST", "api/connection/unseal/{id}", H::JsonAnyAccept, S::ResultOne, false},
    {"sealEntry", "POST", "api/connection/seal/{id}", H::Json, S::Status200, false},
    {"reportAnIssue", "POST", "api/report-an-issue", H::Json, S::Status200, false},
    // multi-factor resets and locked users
    {"getResetMfa", "GET", "api/security/users?mfaRequest=true", H::Bearer, S::DataArray, false},
    {"getLockedUsers", "GET", "api/security/users?locked=true", H::Bearer, S::DataArray, false},
    {"unlockUsers", "PUT", "api/security/unlockusers", H::BearerJson, S::Status200, false},
    {"cancelRequest", "POST", "api/cancel-2fa-request/{id}", H::Bearer, S::Status200, false},
    // roles, permission sets, cultures, web settings, generated passwords
    {"getRolesList", "GET", "api/security/roles/list", H::Bearer, S::DataArray, true},
    {"getPermissionSetsByType", "GET", "api/data-source-settings/permission-set?permissionSetType=0", H::JsonAnyAccept,
     S::ResultOne, false},
    {"getAllCultures", "GET", "api/cultures", H::JsonAnyAccept, S::JsonObject, false},
    {"updateUserWebSettings", "PUT", "api/user-web-settings", H::JsonAnyAccept, S::ResultOne, false},
    {"getSpecifiedPasswords", "POST", "api/specified-passwords", H::Json, S::ResultOne, false},
};

bool passes(DraevoOperations::Success success, const DraevoAnswer& answer, const Json& json) {
    if (!answer)
        return false;
    if (success == S::Created)
        return answer->status == 201 && !answer->body.isEmpty();
    if (answer->status != 200)
        return false;
    switch (success) {
        case S::Created:
            return false;
        case S::Filled:
            return !answer->body.isEmpty();
        case S::Status200:
            return true;
        case S::JsonObject:
            return json.is_object();
        case S::DataArray:
            return json.is_object() && json.contains("data") && json["data"].is_array();
        case S::ResultOne:
            return json.is_object() && json.contains("result") && json["result"].is_number() &&
                   json["result"].get<double>() == 1;
    }
    return false;
}

}  // namespace

const DraevoOperations::Operation* DraevoOperations::find(const QString& name) {
    for (const Operation& operation : kOperations)
        if (name == QLatin1String(operation.name))
            return &operation;
    return nullptr;
}

DraevoOperations::DraevoOperations(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<DraevoOperations::Outcome> DraevoOperations::run(const QString& name, const QMap<QString, QString>& arguments,
                                                         const QByteArray& body) {
    const Operation* operation = find(name);
    const auto space = env_.currentSpace();
    if (!operation || !space || (operation->refusedOffline && env_.isOffline()))
        return QtFuture::makeReadyFuture(Outcome());
    QString path = QString::fromLatin1(operation->path);
    for (auto it = arguments.begin(); it != arguments.end(); ++it)
        path.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), call::component(it.value()));
    const auto url = call::url(*space, path);
    if (!url || path.contains(QLatin1Char('{')))
        return QtFuture::makeReadyFuture(Outcome());
    const Success success = operation->success;
    return requests_.sendSigned(*space, operation->verb, *url, body, operation->headers)
        .then(env_.context, [success](DraevoAnswer answer) {
            Outcome outcome;
            if (answer) {
                outcome.answer = answer->declaredJson();
                outcome.body = answer->body;
            }
            outcome.ok = passes(success, answer, outcome.answer);
            if (outcome.answer.is_object() && outcome.answer.contains("data"))
                outcome.data = outcome.answer["data"];
            return outcome;
        });
}

}  // namespace tessary::draevo
