#pragma once

#include "core/host/BusinessApplication.h"
#include "core/services/business/AuthServiceV3.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

namespace tessary {
class SharedPreferences;
}

namespace tessary::services {

class BusinessContext;

// Registers a signed-in Kestrin space and its tokens. The least forms the sign-in needs: creating a space
// here does not yet enable autofill, record a recent instance or write a telemetry event.
class BusinessService {
public:
    using AfterConnection = std::function<void(const AuthenticationResult&)>;

    BusinessService(BusinessContext& context, SharedPreferences& preferences);

    // Updates the row of the same user on the same instance, else inserts `space`. The row keeps the id it
    // already had, so its tokens and store stay its own; `space.id` is set to the id written.
    bool createOrUpdateApplication(BusinessApplication& space);
    // Updates the row by its id.
    bool updateApplication(const BusinessApplication& space);
    // Stores the token record of the space and checks it with a pre-login: true when the instance lets the
    // user in. A refusal or a failed call goes to `afterConnection` and gives false. Without an id, false.
    QFuture<bool> connectionSuccessful(const std::optional<QString>& spaceId, const QString& accessToken,
                                       const QString& companyKey, const QString& idToken, const QString& refreshToken,
                                       AfterConnection afterConnection = {});

    // The token record as the token helper keeps it.
    static Json tokenRecord(const QString& accessToken, const QString& refreshToken, const QString& idToken,
                            const QString& companyKey);

private:
    BusinessContext& ctx_;
    SharedPreferences& preferences_;
};

}  // namespace tessary::services
