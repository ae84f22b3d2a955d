#pragma once

#include "core/common/Json.h"
#include "support/business/KestrinStandIn.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tessary::test {

// The gateways an instance knows, added to a Kestrin stand-in: gateway records whose configuration is
// encrypted with the company key, each gateway's signing key (a PEM encrypted with the company key), the
// view check, and the sessions registered with the instance.
class KestrinGatewayRoutes {
public:
    explicit KestrinGatewayRoutes(KestrinStandIn& kestrin);

    // Adds a gateway whose decrypted configuration is `configuration`; returns its id. `farmId` makes it a
    // member of that farm.
    QString addGateway(const QString& name, Json configuration, const QString& farmId = {});
    // A gateway whose data is not readable with the company key.
    QString addUndecryptableGateway(const QString& name);
    void setPrivateKey(const QString& gatewayId, const QByteArray& pem, const QString& publicKeyId);

    QList<QString> order;
    QMap<QString, Json> gateways;
    QMap<QString, Json> privateKeys;
    QMap<QString, bool> viewable;        // absent: viewable
    std::optional<QByteArray> listBody;  // when set, the list answers it
    QList<Json> initiated;               // bodies of session registrations
    QList<Json> updatedSessions;         // bodies of session updates

private:
    KestrinStandIn& kestrin_;
};

}  // namespace tessary::test
