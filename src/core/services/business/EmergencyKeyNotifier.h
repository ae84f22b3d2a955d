#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"

#include <QDateTime>

#include <QFuture>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tessary::services {

class BusinessContext;
class EmergencyNotificationService;
class SetupService;

// The emergency-key state the emergency-key dialog watches.
struct EmergencyKey {
    std::optional<std::int64_t> emergencyKeyVersion;
    std::optional<QString> encryptedEmergencyKey;
    std::optional<bool> isKeyValid;  // absent until a key test ran
    bool isLoading = false;          // a reset is running

    bool operator==(const EmergencyKey&) const = default;
    QString toString() const;
};

// Holds the emergency-key state of the current Kestrin space: set when a space loads and its reminder is
// due, changed by key tests and the resets the dialog starts. A reset or a reminder reset runs once at a
// time; on success the state stays loading (the dialog closes and the state is rebuilt).
class EmergencyKeyNotifier : public QObject {
    Q_OBJECT
public:
    EmergencyKeyNotifier(BusinessContext& context, SetupService& setup, EmergencyNotificationService& notifications,
                         QObject* parent = nullptr);

    const EmergencyKey& state() const { return state_; }

    // Back to the first state: not loading, nothing known.
    void build();
    void initEmergencyKey(std::optional<std::int64_t> version, std::optional<QString> encryptedEmergencyKey);
    void setIsKeyValid(bool valid);

    // A new emergency key and kit for the current space; false at once while a reset runs.
    QFuture<bool> resetEmergencyKey();
    // The reminder is moved on (later, or done); false at once while a reset runs.
    QFuture<bool> resetEmergencyKeyNotifications(bool isReminder);
    // Tests a typed key against the state's encrypted key and records the result.
    QFuture<bool> validateKey(const QString& typedKey);

    // Whether a space's emergency-key reminder is due: online, the signed-in user created the system
    // settings, and the settings' next reminder date has passed (no date: not due).
    static bool isReminderDue(const std::optional<models::SystemSettings>& settings,
                              const std::optional<models::AuthenticatedUser>& user, bool online, const QDateTime& now);
    // What a space load asks: when the current space's reminder is due (its cached settings and user), the
    // reset details are read; when they hold both the version and the encrypted key, the state takes them
    // and the answer is true (the space then shows its emergency-key message).
    QFuture<bool> loadForCurrentSpace(const QDateTime& now = QDateTime::currentDateTimeUtc());

    // Told the settings an accepted reminder reset brings, with their space's id.
    std::function<void(const QString& spaceId, const models::SystemSettings& settings)> settingsChanged;

Q_SIGNALS:
    void changed();

private:
    void publish(const EmergencyKey& next);
    void setLoading(bool loading);

    BusinessContext& ctx_;
    SetupService& setup_;
    EmergencyNotificationService& notifications_;
    EmergencyKey state_;
};

}  // namespace tessary::services
