#include "core/store/state/EmergencyKeyNotifier.h"

namespace tessary::store {

namespace {
template <typename T, typename Text>
QString optionalText(const std::optional<T>& value, Text text) {
    return value ? text(*value) : QStringLiteral("null");
}
QString flagText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

QString EmergencyKey::toString() const {
    return QStringLiteral("EmergencyKey(emergencyKeyVersion: ") +
           optionalText(emergencyKeyVersion, [](std::int64_t v) { return QString::number(v); }) +
           QStringLiteral(", encryptedEmergencyKey: ") +
           optionalText(encryptedEmergencyKey, [](const QString& v) { return v; }) + QStringLiteral(", isKeyValid: ") +
           optionalText(isKeyValid, flagText) + QStringLiteral(", isLoading: ") + flagText(isLoading) +
           QStringLiteral(")");
}

size_t qHash(const EmergencyKey& key, size_t seed) {
    return qHashMulti(seed, QStringLiteral("EmergencyKey"), key.emergencyKeyVersion.has_value(),
                      key.emergencyKeyVersion.value_or(0), key.encryptedEmergencyKey.has_value(),
                      key.encryptedEmergencyKey.value_or(QString()), key.isKeyValid.has_value(),
                      key.isKeyValid.value_or(false), key.isLoading);
}

void EmergencyKeyNotifier::initEmergencyKey(std::optional<std::int64_t> version, std::optional<QString> encryptedKey) {
    EmergencyKey next = state_;
    next.emergencyKeyVersion = version;
    next.encryptedEmergencyKey = std::move(encryptedKey);
    publish(next);
}

void EmergencyKeyNotifier::setIsKeyValid(std::optional<bool> valid) {
    EmergencyKey next = state_;
    next.isKeyValid = valid;
    publish(next);
}

void EmergencyKeyNotifier::setIsLoading(bool loading) {
    EmergencyKey next = state_;
    next.isLoading = loading;
    publish(next);
}

void EmergencyKeyNotifier::publish(const EmergencyKey& next) {
    if (next == state_) {
        return;
    }
    state_ = next;
    Q_EMIT changed();
}

}  // namespace tessary::store
