#pragma once

#include "core/models/draevo/DraevoTokenContainer.h"
#include "core/models/draevo/GatewayHealth.h"
#include "core/models/draevo/GatewayServer.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The gateways of a Draevo server: the picker's list, one gateway, its health and the token of a web-based
// session. Stateless.
class DraevoGatewayService {
public:
    // Told when the server refused a gateway token: its "errorMessage", else the text key "AnErrorOccured"
    // (the window shows it for three seconds in the error colour).
    using Notice = std::function<void(const QString& message)>;

    DraevoGatewayService(DraevoEnvironment& environment, DraevoHttpRequests& requests, Notice notice = {});

    // Farms and standalone gateways; empty on failure.
    QFuture<QList<models::QuorvaneGateway>> getAllGateways();
    // Farm members included; nothing without an id (no request) or when no gateway matches.
    QFuture<std::optional<models::QuorvaneGateway>> getGatewayFromID(const std::optional<QString>& gatewayId);
    // The report carries the asked id as its "ID" and "GatewayID"; judging it is the caller's business.
    QFuture<std::optional<models::QuorvaneGatewayHealth>> getGatewayHealth(const std::optional<QString>& gatewayId);
    // "association" for SSH sessions, no type for RDP ones.
    QFuture<std::optional<models::DraevoTokenContainer>> getGatewayToken(const std::optional<QString>& entryId,
                                                                         const std::optional<QString>& tokenType = {});

    // The gateways of a paged answer ({"data": {"data": [...]}}); nothing when it has none.
    static std::optional<QList<models::QuorvaneGateway>> pagedGateways(const Json& answer);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    Notice notice_;
};

}  // namespace tessary::draevo
