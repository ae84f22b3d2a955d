#pragma once

#include "core/common/Json.h"
#include "support/business/KestrinStandIn.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace tessary::test {

// The instance's memory of entries' pasts, added to a Kestrin stand-in: versions of entries (each with its
// own keys), the logs of entries, vaults and sessions, the prompt notices, the recycle bin, the portable
// form of entries and imports from messages, and the passphrase dictionaries.
class KestrinHistoryRoutes {
public:
    struct Version {
        qint64 number = 1;
        Json connection = Json::object();
        QString modifiedBy;
        QString modifiedDate;  // ISO text; empty leaves it out
        QByteArray passwordKey;
        QByteArray sensitiveKey;
        bool corrupt = false;  // data not readable with the company key
    };

    explicit KestrinHistoryRoutes(KestrinStandIn& kestrin);

    // A new version of the entry with fresh keys; returns it for the test to fill.
    Version& addVersion(const QString& vaultId, const QString& entryId, qint64 number);
    // The protected value of `plain` under the version's key of the type (1 password, else sensitive).
    static QString protect(const Version& version, const QString& plain, int type);
    // The history entry document of a version, as the history answer gives it.
    Json versionJson(const QString& entryId, const Version& version) const;

    QMap<QString, QList<Version>> versions;  // by entry id
    QList<Json> entryLogs;
    QList<Json> vaultLogs;
    Json sortedLogs = Json::object();
    Json sessionLogs = Json::object();
    QList<Json> deletedEntries;
    QList<QString> restored;            // entry ids restored from the bin
    QList<QString> deletedPermanently;  // entry ids removed from the bin
    QList<Json> prompts;                // decrypted prompt documents
    Json promptAnswer = Json::object();
    Json dictionaries = Json::array();
    QMap<QString, QByteArray> dictionaryFiles;
    QByteArray importAnswer;  // when set, the import answers it instead of the created entries

private:
    KestrinStandIn& kestrin_;
};

}  // namespace tessary::test
