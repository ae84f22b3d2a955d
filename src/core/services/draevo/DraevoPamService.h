#pragma once

#include "core/models/draevo/pam/DraevoPamCheckout.h"
#include "core/models/draevo/pam/PamServiceRecords.h"
#include "core/services/draevo/DraevoOperations.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The privileged-access interface of a Draevo server: what a checkout request shows (approvers, policy,
// summaries, provider, global settings), the secrets of a checked-out credential (one-time password,
// certificate, password) and the life of a checkout. Lists are empty and records nothing on any failure.
class DraevoPamService {
public:
    DraevoPamService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    QFuture<QList<models::DraevoPamUserSummary>> getApprovers(const QString& credentialId);
    // Nothing without an id (no request).
    QFuture<std::optional<models::ProviderViewModel>> getCheckoutProviderSummary(
        const std::optional<QString>& providerId);
    QFuture<std::optional<models::DraevoPamConfigurationEntity>> getPamGlobalSettings();
    QFuture<std::optional<models::DraevoPamCheckoutPolicy>> getCheckoutPolicy(const QString& credentialId);
    QFuture<std::optional<models::DraevoPamCheckoutSummary>> getCheckoutSummary(
        const std::optional<QString>& checkoutId);
    QFuture<std::optional<models::DraevoOtpResult>> getPamResolvedOtp(const QString& entryId,
                                                                      bool includeOtpInfo = false);
    QFuture<std::optional<models::DraevoOtpCombineInfo>> getPamOtp(const QString& credentialId);
    QFuture<std::optional<models::DraevoCertificateInfo>> getPamCertificates(const QString& credentialId);
    QFuture<std::optional<QString>> getPamPassword(const QString& credentialId);
    // Created only on status 201.
    QFuture<std::optional<models::DraevoPamCheckout>> postCheckout(const models::DraevoPamCheckout& request);
    // A check-in is the active checkout with its status set to Ended by the caller.
    QFuture<std::optional<models::DraevoPamCheckout>> updateCheckIn(const models::DraevoPamCheckout& checkout);
    QFuture<std::optional<models::DraevoPamCheckout>> cancelCheckout(const models::DraevoPamCheckout& checkout);
    // The credential's active checkouts; empty without an id (no request).
    QFuture<QList<models::DraevoPamCheckout>> getActivePamCheckouts(const std::optional<QString>& credentialId);

private:
    QFuture<DraevoOperations::Outcome> run(const char* name, const QMap<QString, QString>& arguments = {},
                                           const QByteArray& body = {});

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
