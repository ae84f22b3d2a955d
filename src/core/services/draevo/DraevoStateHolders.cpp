#include "core/services/draevo/DraevoStateHolders.h"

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

}  // namespace tessary::draevo
