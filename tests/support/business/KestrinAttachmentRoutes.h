#pragma once

#include "core/common/Json.h"
#include "support/business/KestrinStandIn.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace tessary::test {

// The attachments of the Kestrin stand-in, as an instance keeps them: the record the client sent (its item
// still encrypted) and the file's bytes as uploaded (encrypted with the attachment's data key).
struct StoredAttachments {
    struct Upload {
        QByteArray contentType;  // of the whole request
        QList<QString> partNames;
        std::optional<QString> fileName;  // of the "file" part
        Json json;                        // the "json" part
    };
    struct Stored {
        Json record;
        QByteArray file;
    };

    // Records by "<vault>/<entry>", in upload order.
    QMap<QString, QList<QString>> order;
    QMap<QString, Stored> byId;
    QList<Upload> uploads;
    // When set, the password-key path answers this key instead of the one the record's metadata holds.
    std::optional<QString> servedPasswordKey;
    int passwordKeyStatus = 200;

    // Adds a record as if uploaded earlier.
    void put(const QString& vaultId, const QString& entryId, const Json& record, const QByteArray& file = {});
};

// Adds the attachment routes to the stand-in and gives access to what they hold.
std::shared_ptr<StoredAttachments> addAttachmentRoutes(KestrinStandIn& kestrin);

// The first-set-up, emergency-key and reminder routes of the stand-in.
struct StoredSetup {
    std::optional<QString> encryptedEmergencyKey;
    std::int64_t version = 1;
    QByteArray versionAnswer;  // when set, the reset answers this body instead of the version number
    int resetStatus = 200;
    QList<QString> reminderQueries;  // "true" or "false" of each reminder reset, in order
    int reminderStatus = 200;
    QList<Json> setupRequests;
};

std::shared_ptr<StoredSetup> addSetupRoutes(KestrinStandIn& kestrin);

}  // namespace tessary::test
