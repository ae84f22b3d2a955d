#include "core/services/draevo/DraevoStateHolders.h"

#include "core/services/draevo/DraevoEntriesService.h"

namespace tessary::draevo {

void DraevoVaultsCustomImageBytesNotifier::addImageBytes(const QString& vaultId, const QByteArray& bytes) {
    QMap<QString, QByteArray> images = state().imagesBytes.value_or(QMap<QString, QByteArray>());
    images.insert(vaultId, bytes);
    publish(DraevoVaultsCustomImageBytesState{images});
}

LaunchIntentState LaunchIntentState::markConsumed(const QString& key) const {
    LaunchIntentState next = *this;
    next.consumedKeys.insert(key);
    return next;
}

bool LaunchIntentState::isConsumed(const QStringList& keys) const {
    for (const QString& key : keys)
        if (!consumedKeys.contains(key))
            return false;
    return true;
}

void AppLaunchIntentController::consume(const QString& key, const QStringList& requiredKeys) {
    if (!state()) {
        publish(std::nullopt);
        return;
    }
    const LaunchIntentState next = state()->markConsumed(key);
    publish(next);
    if (next.isConsumed(requiredKeys))
        clear();
}

bool DraevoCheckoutState::operator==(const DraevoCheckoutState& other) const {
    const bool sameNode =
        partialConnection == other.partialConnection ||
        (partialConnection && other.partialConnection && *partialConnection == *other.partialConnection);
    return sameNode && pamCheckoutModeRequiresCheckout == other.pamCheckoutModeRequiresCheckout;
}

void DraevoCheckoutNotifier::setCheckoutPartial(std::shared_ptr<const models::PartialConnectionModel> node) {
    publish(DraevoCheckoutState{std::move(node), state().pamCheckoutModeRequiresCheckout});
}

void DraevoCheckoutNotifier::initPamCheckoutMode(std::optional<bool> policyModeIsMandatory) {
    publish(DraevoCheckoutState{state().partialConnection, policyModeIsMandatory.value_or(true)});
}

std::optional<bool> DraevoCheckoutNotifier::mandatoryOf(const Json& data) {
    if (!data.is_object() || !data.contains("checkoutPolicy") || !data["checkoutPolicy"].is_object())
        return std::nullopt;
    const Json& policy = data["checkoutPolicy"];
    if (!policy.contains("policy") || !policy["policy"].is_object())
        return std::nullopt;
    const Json& inner = policy["policy"];
    if (!inner.contains("checkoutMode") || inner["checkoutMode"].is_null())
        return std::nullopt;
    const Json& mode = inner["checkoutMode"];
    // Default 0 and None 1 leave the checkout optional; Mandatory 2, and any code the client does not know,
    // require it.
    if (!mode.is_number())
        return true;
    const auto code = static_cast<std::int64_t>(mode.get<double>());
    return !(code == 0 || code == 1);
}

QFuture<void> DraevoCheckoutNotifier::initPamCheckoutModeOf(DraevoEntriesService& entries, const QString& nodeId,
                                                            QObject* context) {
    return entries.getResolvedVariables(nodeId).then(
        context, [this](const std::optional<models::PartialConnectionModel>& node) {
            initPamCheckoutMode(node ? mandatoryOf(node->data) : std::nullopt);
        });
}

}  // namespace tessary::draevo
