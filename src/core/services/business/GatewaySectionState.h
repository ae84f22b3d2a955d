#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Gateway.h"
#include "core/services/business/BusinessContext.h"
#include "core/common/Family.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tessary::services {

class GatewayService;

// What the VPN, tunnel and gateway section of one entry's edit form knows about the instance's gateways:
// the entry it was made for, the gateways the user may pick (decrypted, in the instance's order) and, per
// gateway, whether the user may see it. `changed()` is emitted only when one of these really changes; when
// loads overlap, only the latest one publishes.
class GatewaySectionState : public QObject {
    Q_OBJECT

public:
    // `entry` is absent for an entry being created.
    GatewaySectionState(BusinessContext& context, std::optional<models::DecryptedEntry> entry,
                        QObject* parent = nullptr);
    ~GatewaySectionState() override;

    const std::optional<models::DecryptedEntry>& entry() const { return entry_; }
    const QList<models::DecryptedGateway>& gateways() const { return gateways_; }
    bool isLoading() const { return loading_; }
    bool isLoaded() const { return loaded_; }
    // A gateway of the loaded list by id.
    std::optional<models::DecryptedGateway> gateway(const QString& gatewayId) const;
    // Whether the user may see the gateway; nothing until it was checked.
    std::optional<bool> canView(const QString& gatewayId) const;

    // Reads the gateway list again. A failed read leaves an empty list (the section offers no gateway).
    QFuture<void> load();
    // Asks the instance whether the user may see the gateway and keeps the answer; an empty id is false
    // without a request.
    QFuture<bool> checkVisibility(const QString& gatewayId);

Q_SIGNALS:
    void changed();

private:
    void setLoading(bool loading);

    // Held by pointer: its header brings a second set of record enumerations this header need not see.
    std::unique_ptr<GatewayService> service_;
    // Answers arrive on the services' context, which outlives the state: a state dropped meanwhile is not
    // touched.
    QObject* anchor_;
    std::optional<models::DecryptedEntry> entry_;
    QList<models::DecryptedGateway> gateways_;
    QMap<QString, bool> visible_;
    bool loading_ = false;
    bool loaded_ = false;
    quint64 generation_ = 0;
};

// One gateway-section state per entry, made on first use and kept until invalidated (the edit form drops its
// entry's state when it closes, so the next form starts fresh). The key is the entry's id; an entry being
// created (no entry, or an entry without id) uses the empty key.
class GatewaySectionFamily : public state::Family<QString, GatewaySectionState> {
public:
    explicit GatewaySectionFamily(BusinessContext& context);

    static QString keyOf(const std::optional<models::DecryptedEntry>& entry);

    GatewaySectionState& state(const std::optional<models::DecryptedEntry>& entry);
    bool contains(const std::optional<models::DecryptedEntry>& entry) const;
    void invalidate(const std::optional<models::DecryptedEntry>& entry);

private:
    BusinessContext& context_;
};

}  // namespace tessary::services
