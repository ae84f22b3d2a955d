#pragma once

#include "core/common/Json.h"
#include "core/models/draevo/pam/DraevoPamCheckout.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// What the session opening does next for an entry, from the server's next action.
enum class DraevoNextStep {
    CheckoutEntry,
    CheckoutCredential,
    OpenSession,
    TemporaryAccessRequestWaitingApproval,
    TemporaryAccessRequestCreate,
    PamModuleNotAvailable,
    PromptConnection,
    PromptPasswordList,
    EntryConnectionTypeNotAvailablePamBrokering,
};

// The step of a next-action code ("nextAction"); nothing for Invalid or an unknown code.
std::optional<DraevoNextStep> nextStepOf(int nextAction);

// Privileged-access checkouts of a Draevo server: one checkout, its update, what a credential's checkout
// needs, and the next action before an entry opens. Stateless.
class DraevoCheckoutService {
public:
    struct NextAction {
        std::optional<DraevoNextStep> step;
        Json action;                    // the server's "data"
        std::optional<QString> notice;  // a refusal ("result" 0) to show; "AnErrorOccured" without message
    };
    struct UpdateResult {
        std::optional<QString> errorMessage;
        std::optional<models::DraevoPamCheckout> checkout;
    };

    DraevoCheckoutService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    QFuture<std::optional<models::DraevoPamCheckout>> getCheckoutFromId(const QString& checkoutId);
    // Nothing on an empty success answer.
    QFuture<std::optional<UpdateResult>> updateCheckout(const models::DraevoPamCheckout& checkout);
    // The checkout policy (servers 2024.3.0.0 and later) or the credential record (earlier ones).
    QFuture<std::optional<Json>> getCheckoutCredentials(const QString& credentialId);
    QFuture<std::optional<NextAction>> getNextAction(const std::optional<QString>& entryId);

private:
    QFuture<DraevoAnswer> send(const QByteArray& verb, const QString& path, bool jsonHeaders, const QByteArray& body);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
