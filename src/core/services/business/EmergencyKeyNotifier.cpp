#include "core/services/business/EmergencyKeyNotifier.h"

#include "core/host/AppDatabase.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/SetupService.h"

namespace tessary::services {
namespace {

template <typename T>
QString textOf(const std::optional<T>& value) {
    if (!value)
        return QStringLiteral("null");
    if constexpr (std::is_same_v<T, bool>)
        return *value ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_same_v<T, QString>)
        return *value;
    else
        return QString::number(*value);
}

}  // namespace

QString EmergencyKey::toString() const {
    return QStringLiteral("EmergencyKey(emergencyKeyVersion: ") + textOf(emergencyKeyVersion) +
           QStringLiteral(", encryptedEmergencyKey: ") + textOf(encryptedEmergencyKey) +
           QStringLiteral(", isKeyValid: ") + textOf(isKeyValid) + QStringLiteral(", isLoading: ") +
           (isLoading ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(")");
}

EmergencyKeyNotifier::EmergencyKeyNotifier(BusinessContext& context, SetupService& setup,
                                           EmergencyNotificationService& notifications, QObject* parent)
    : QObject(parent), ctx_(context), setup_(setup), notifications_(notifications) {}

void EmergencyKeyNotifier::publish(const EmergencyKey& next) {
    if (next == state_)
        return;
    state_ = next;
    Q_EMIT changed();
}

void EmergencyKeyNotifier::setLoading(bool loading) {
    EmergencyKey next = state_;
    next.isLoading = loading;
    publish(next);
}

void EmergencyKeyNotifier::build() {
    publish(EmergencyKey());
}

void EmergencyKeyNotifier::initEmergencyKey(std::optional<std::int64_t> version,
                                            std::optional<QString> encryptedEmergencyKey) {
    EmergencyKey next = state_;
    next.emergencyKeyVersion = version;
    next.encryptedEmergencyKey = std::move(encryptedEmergencyKey);
    publish(next);
}

void EmergencyKeyNotifier::setIsKeyValid(bool valid) {
    EmergencyKey next = state_;
    next.isKeyValid = valid;
    publish(next);
}

QFuture<bool> EmergencyKeyNotifier::resetEmergencyKey() {
    if (state_.isLoading)
        return QtFuture::makeReadyFuture(false);
    setLoading(true);
    const auto space = ctx_.env.registry.getBusinessApplication();
    const QString spaceId = space && space->id ? *space->id : QString();
    return setup_.resetEmergencyKey(ctx_.cachedSettings(spaceId), space, ctx_.cachedUser(spaceId))
        .then(this, [this](bool saved) {
            if (!saved)
                setLoading(false);
            return saved;
        });
}

QFuture<bool> EmergencyKeyNotifier::resetEmergencyKeyNotifications(bool isReminder) {
    if (state_.isLoading)
        return QtFuture::makeReadyFuture(false);
    setLoading(true);
    const auto space = ctx_.env.registry.getBusinessApplication();
    const QString spaceId = space && space->id ? *space->id : QString();
    return notifications_.resetEmergencyKeyNotifications(isReminder, space)
        .then(this, [this, spaceId](const std::optional<models::SystemSettings>& settings) {
            if (!settings) {
                setLoading(false);
                return false;
            }
            ctx_.setCachedSettings(spaceId, settings);
            if (settingsChanged)
                settingsChanged(spaceId, *settings);
            return true;
        });
}

bool EmergencyKeyNotifier::isReminderDue(const std::optional<models::SystemSettings>& settings,
                                         const std::optional<models::AuthenticatedUser>& user, bool online,
                                         const QDateTime& now) {
    if (!online || !settings || !user || !user->id || !settings->audit || !settings->kestrinNotification)
        return false;
    if (settings->audit->createdBy != user->id)
        return false;
    const auto& next = settings->kestrinNotification->nextEmergencyKeyNotification;
    return next && next->toQDateTime() < now;
}

QFuture<bool> EmergencyKeyNotifier::loadForCurrentSpace(const QDateTime& now) {
    const auto space = ctx_.env.registry.getBusinessApplication();
    const QString spaceId = space && space->id ? *space->id : QString();
    if (!isReminderDue(ctx_.cachedSettings(spaceId), ctx_.cachedUser(spaceId), !ctx_.env.isOffline(), now))
        return QtFuture::makeReadyFuture(false);
    return setup_.getEmergencyReset(space).then(
        this, [this](const std::optional<models::EmergencyResetDetails>& details) {
            if (!details || !details->emergencyKeyVersion || !details->encryptedEmergencyKey)
                return false;
            initEmergencyKey(details->emergencyKeyVersion, details->encryptedEmergencyKey);
            return true;
        });
}

QFuture<bool> EmergencyKeyNotifier::validateKey(const QString& typedKey) {
    const QString encrypted = state_.encryptedEmergencyKey.value_or(QString());
    return setup_.testEmergencyKey(encrypted, typedKey).then(this, [this](bool valid) {
        setIsKeyValid(valid);
        return valid;
    });
}

}  // namespace tessary::services
