#pragma once

#include "core/models/business/SetupRequest.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/net/BusinessRequests.h"
#include "core/services/base/FileSeams.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/EmergencyKitDocument.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace tessary::services {

// The set-up of a Kestrin Business space ("/setup"): the first set-up, the emergency-key reset details, the
// key reset that writes a new emergency kit, and the test of a typed emergency key. The emergency key is 32
// random bytes the user keeps in the kit; the instance holds the company key encrypted with it.
class SetupService : public net::BusinessRequests {
public:
    SetupService(BusinessContext& context, FileSeams seams, EmergencyKitAssets assets = {});

    // The instance's encrypted emergency key and its version; nothing unless the answer is a 200.
    QFuture<std::optional<models::EmergencyResetDetails>> getEmergencyReset(
        const std::optional<BusinessApplication>& space = std::nullopt);
    QFuture<std::optional<models::AuthenticatedUser>> postSetup(
        const models::SetupRequest& request, const std::optional<BusinessApplication>& space = std::nullopt);

    // A new emergency key: the user picks a folder, the instance gets the company key encrypted with the new
    // key, and the new kit is saved in the folder. False when any step fails (nothing is sent before the
    // folder is picked and the company key is whole).
    QFuture<bool> resetEmergencyKey(const std::optional<models::SystemSettings>& settings,
                                    const std::optional<BusinessApplication>& space,
                                    const std::optional<models::AuthenticatedUser>& user);

    // Whether the typed key (its base64 text; blanks ignored) decrypts the encrypted emergency key to the
    // company key. Off the calling thread.
    QFuture<bool> testEmergencyKey(const QString& encryptedEmergencyKey, const QString& typedKey,
                                   const std::optional<BusinessApplication>& space = std::nullopt);
    static bool checkEmergencyKey(const QString& encryptedEmergencyKey, const QString& typedKey,
                                  const std::optional<QByteArray>& companyKey);

    // The kit's file name and PDF bytes.
    std::pair<QString, QByteArray> saveToPdf(const QString& url, const QString& email, const QString& emergencyKey,
                                             bool isPersonal, std::optional<std::int64_t> version) const;

    // The version the instance answers a reset with: a decimal integer, nothing otherwise.
    static std::optional<std::int64_t> readVersion(const QByteArray& body);

    // Where new emergency keys come from (32 random bytes unless replaced).
    void setKeySource(std::function<QByteArray()> source) { keySource_ = std::move(source); }

private:
    BusinessContext& ctx_;
    FileSeams seams_;
    EmergencyKitAssets assets_;
    std::function<QByteArray()> keySource_;
};

// The emergency-key reminders of the system settings ("/system-settings").
class EmergencyNotificationService : public net::BusinessRequests {
public:
    explicit EmergencyNotificationService(BusinessContext& context);

    // Tells the instance the user was reminded (later) or is done; the settings it answers, or nothing.
    QFuture<std::optional<models::SystemSettings>> resetEmergencyKeyNotifications(
        bool isReminder, const std::optional<BusinessApplication>& application = std::nullopt);

private:
    BusinessContext& ctx_;
};

}  // namespace tessary::services
