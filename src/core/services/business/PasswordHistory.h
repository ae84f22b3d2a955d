#pragma once

#include "core/common/Json.h"
#include "core/models/business/Entry.h"
#include "core/models/business/User.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

class EntryHistoryService;

// One row of the password-history view: one distinct earlier value of a secret field.
struct PasswordHistoryItem {
    qint64 versionNumber = 0;
    QString version;
    QString modified;    // relative time in the application's language
    QString modifiedBy;  // the user's name, or empty
    std::optional<QString> value;
    bool visible = false;

    bool operator==(const PasswordHistoryItem&) const = default;
};

// The earlier values of one secret field of an entry, read from the entry's versions: each version is
// decrypted with the company key, the field is picked from its connection document by a JSON path, and the
// secret is opened with that version's key. A value kept over several versions is listed once, at the
// version that first held it; the rows come highest version first.
class PasswordHistory {
public:
    using RelativeTime = std::function<QString(const QDateTime& modified)>;

    static QFuture<QList<PasswordHistoryItem>> load(EntryHistoryService& service, const QString& vaultId,
                                                    const QString& entryId, const QString& jsonPath,
                                                    const QList<models::User>& users,
                                                    const RelativeTime& relativeTime = {});

    // Lowest version first, every value already seen dropped (items without a value count as one value),
    // then highest version first.
    static QList<PasswordHistoryItem> distinctValues(QList<PasswordHistoryItem> items);

    // The first value the path selects in the document; nothing when it selects nothing. The path is written
    // "$" followed by steps ".name", "['name']", "[index]" and "..name" (a search at any depth).
    static std::optional<Json> firstMatch(const Json& document, const QString& jsonPath);
};

}  // namespace tessary::services
