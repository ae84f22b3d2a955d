#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessary::store {

// The emergency kit the instance asks the user to renew: its version and encrypted key, whether the key the
// user typed was valid, and whether a renewal is running.
struct EmergencyKey {
    std::optional<std::int64_t> emergencyKeyVersion;
    std::optional<QString> encryptedEmergencyKey;
    std::optional<bool> isKeyValid;
    bool isLoading = false;

    bool operator==(const EmergencyKey&) const = default;
    QString toString() const;
};

size_t qHash(const EmergencyKey& key, size_t seed = 0);

// Holds the emergency-key state. The Kestrin client's renewal calls drive it through `setIsLoading`; a dialog
// that closes discards the state with `reset`, so the next read starts again from the initial one. Every change
// that really changes the state emits `changed`.
class EmergencyKeyNotifier : public QObject {
    Q_OBJECT

public:
    explicit EmergencyKeyNotifier(QObject* parent = nullptr) : QObject(parent) {}

    const EmergencyKey& state() const { return state_; }
    // Sets the version and the encrypted key; the rest is kept.
    void initEmergencyKey(std::optional<std::int64_t> version, std::optional<QString> encryptedKey);
    void setIsKeyValid(std::optional<bool> valid);
    void setIsLoading(bool loading);
    void reset() { publish(EmergencyKey{}); }

Q_SIGNALS:
    void changed();

private:
    void publish(const EmergencyKey& next);

    EmergencyKey state_;
};

}  // namespace tessary::store
