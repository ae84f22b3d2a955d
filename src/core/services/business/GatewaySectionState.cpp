#include "core/services/business/GatewaySectionState.h"

#include "core/services/business/GatewayService.h"

#include <QPointer>

#include <utility>

namespace tessary::services {

GatewaySectionState::GatewaySectionState(BusinessContext& context, std::optional<models::DecryptedEntry> entry,
                                         QObject* parent)
    : QObject(parent),
      service_(std::make_unique<GatewayService>(context)),
      anchor_(context.env.context),
      entry_(std::move(entry)) {}

GatewaySectionState::~GatewaySectionState() = default;

std::optional<models::DecryptedGateway> GatewaySectionState::gateway(const QString& gatewayId) const {
    for (const auto& gateway : gateways_)
        if (gateway.id == gatewayId)
            return gateway;
    return std::nullopt;
}

std::optional<bool> GatewaySectionState::canView(const QString& gatewayId) const {
    const auto found = visible_.constFind(gatewayId);
    if (found == visible_.constEnd())
        return std::nullopt;
    return *found;
}

void GatewaySectionState::setLoading(bool loading) {
    if (loading_ == loading)
        return;
    loading_ = loading;
    Q_EMIT changed();
}

QFuture<void> GatewaySectionState::load() {
    const quint64 generation = ++generation_;
    setLoading(true);
    QPointer<GatewaySectionState> self(this);
    return service_->getAllGateways().then(anchor_, [self, generation](const QList<models::DecryptedGateway>& list) {
        // A newer load is under way (or the form closed): this answer is out of date.
        if (!self || generation != self->generation_)
            return;
        // The loading flag always falls here, so the state has changed.
        self->gateways_ = list;
        self->loaded_ = true;
        self->loading_ = false;
        Q_EMIT self->changed();
    });
}

QFuture<bool> GatewaySectionState::checkVisibility(const QString& gatewayId) {
    if (gatewayId.isEmpty())
        return QtFuture::makeReadyFuture(false);
    QPointer<GatewaySectionState> self(this);
    return service_->canViewGateway(gatewayId).then(anchor_, [self, gatewayId](bool visible) {
        if (!self)
            return visible;
        const auto before = self->canView(gatewayId);
        self->visible_.insert(gatewayId, visible);
        if (before != visible)
            Q_EMIT self->changed();
        return visible;
    });
}

GatewaySectionFamily::GatewaySectionFamily(BusinessContext& context)
    : Family(state::Lifetime::Kept), context_(context) {}

QString GatewaySectionFamily::keyOf(const std::optional<models::DecryptedEntry>& entry) {
    return entry ? entry->id.value_or(QString()) : QString();
}

GatewaySectionState& GatewaySectionFamily::state(const std::optional<models::DecryptedEntry>& entry) {
    return get(keyOf(entry), [this, &entry] { return std::make_unique<GatewaySectionState>(context_, entry); });
}

bool GatewaySectionFamily::contains(const std::optional<models::DecryptedEntry>& entry) const {
    return Family::contains(keyOf(entry));
}

void GatewaySectionFamily::invalidate(const std::optional<models::DecryptedEntry>& entry) {
    Family::invalidate(keyOf(entry));
}

}  // namespace tessary::services
