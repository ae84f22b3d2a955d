#pragma once

#include "core/common/Json.h"
#include "core/host/AuthenticatorApplication.h"
#include "core/host/AuthenticatorEntry.h"
#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class QSqlQuery;

namespace tessary {

// The registry of spaces, "tessary.db": Draevo and Kestrin spaces, their recent servers, the selected
// space, the authenticator space and its accounts, a user profile and per-instance Kestrin settings.
// Opening creates the tables of a new file or upgrades an older one in place, in one transaction, to
// schema version 145; a file of a higher version is left alone.
//
// Every value is bound as a parameter. Identity tokens and the authenticator's secrets and codes are
// sealed with the registry key (from secure storage) before they reach the file; values an earlier version
// stored in the clear are still read, and sealed in place when the file is opened with the key. The file
// is its owner's alone (0600).
//
// One object holds one SQLite connection and must be used from the thread that made it. Statements on
// this small file are quick; a window keeps one object for its life.
class AppDatabase {
public:
    static constexpr const char* kFileName = "tessary.db";

    // `registryKey`: 32 bytes sealing the secret columns. Without it, writing a secret value fails.
    AppDatabase(QString filePath, QByteArray registryKey);
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    static QString defaultFilePath();

    // Opens the file (once); false with the reason in lastError() when it cannot be opened or set up. A file
    // SQLite cannot read (truncated, overwritten) is moved aside under a dated name and a new registry is
    // started in its place.
    bool open();
    // Where this object moved a damaged registry file, empty when it did not.
    const QString& movedAsideTo() const { return movedAsideTo_; }
    bool isOpen() const;
    const QString& lastError() const { return lastError_; }
    int userVersion();

    // Told the changed space after the updates that the menu bar shows.
    struct Listeners {
        std::function<void(const BusinessApplication&)> businessChanged;
        std::function<void(const DraevoApplication&)> draevoChanged;
        std::function<void(const AuthenticatorApplication&)> authenticatorChanged;
    };
    Listeners listeners;

    // Hosts of the maker's hosted Kestrin service, hidden from the recent-instances list (a deployment
    // setting).
    void setHostedKestrinHosts(QStringList hosts) { hostedKestrinHosts_ = std::move(hosts); }

    // Draevo spaces.
    std::vector<DraevoApplication> getAllDraevoApplications();
    // By id, else the selected space's id. An id that names no row gives nothing; with neither an id nor
    // a selected space, the first row.
    std::optional<DraevoApplication> getDraevoApplication(const std::optional<QString>& id = std::nullopt);
    std::optional<DraevoApplication> getDraevoApplicationFromUid(const std::optional<QString>& uid);
    bool createDraevoApplication(DraevoApplication& app);  // removes one trailing "/" of serverUrl
    bool updateDraevoApplication(const DraevoApplication& app, bool updateFromPending = false);
    bool updateDraevoApplicationById(const QString& id, const DraevoApplication& app);
    bool updateDraevoApplicationByUserIdAndUrl(const DraevoApplication& app);
    bool updateDraevoApplicationServerUrl(const DraevoApplication& app);
    bool draevoApplicationExists(const DraevoApplication& app);
    bool setAllDraevoCurrentNull();
    bool deleteDraevoApplication(const DraevoApplication& app);
    std::optional<DraevoUserProfile> getDraevoUser();

    // Kestrin spaces.
    std::vector<BusinessApplication> getAllBusinessApplications();
    std::vector<BusinessApplication> getAllBusinessPersonalApplications();
    std::optional<BusinessApplication> getBusinessApplication(const std::optional<QString>& id = std::nullopt);
    bool createBusinessApplication(const BusinessApplication& app);
    bool updateBusinessApplicationById(const QString& id, const BusinessApplication& app);
    bool updateBusinessApplicationSettings(const BusinessApplication& app);
    bool updateBusinessApplicationByUserIdAndUrl(const BusinessApplication& app);
    bool businessApplicationExists(const BusinessApplication& app);
    bool setAllBusinessCurrentNull();
    bool deleteBusinessApplication(const BusinessApplication& app);

    // Recently used servers.
    std::vector<DraevoRecent> getDraevoRecent();
    bool createDraevoRecent(const DraevoRecent& recent);
    int deleteDraevoRecent(const DraevoRecent& recent);
    std::vector<BusinessRecent> getBusinessRecent();
    bool createBusinessRecent(const BusinessRecent& recent);
    int deleteBusinessRecent(const BusinessRecent& recent);

    // Selected space.
    std::optional<SelectedApplicationContext> getSelectedApplicationContext();
    bool setSelectedApplicationContext(const std::optional<QString>& id, const std::optional<QString>& serverUrl,
                                       const std::optional<QString>& userID, std::optional<std::int64_t> type);

    // Authenticator space.
    std::optional<AuthenticatorApplication> getAuthenticatorApplication();
    std::optional<AuthenticatorApplication> createAuthenticatorApplication(bool useBackup, bool usePersonal);
    bool updateAuthenticatorApplication(AuthenticatorApplication& app, bool skipSetAuthenticatorApp = false);

    // Authenticator accounts: one item per row, nothing where a row could not be read.
    std::vector<std::optional<AuthenticatorEntry>> getLocalEntries();
    bool insertEntry(const AuthenticatorEntry& entry);
    void upsertEntryFromRemote(const std::vector<std::optional<AuthenticatorEntry>>& entries);
    bool updateLocalEntry(const AuthenticatorEntry& entry);
    bool deleteLocalEntry(const QString& id);
    std::optional<AuthenticatorEntry> getEntryFromKeyHandle(const QString& keyHandle);
    std::optional<AuthenticatorEntry> getSsoEntry(const QString& account);

    std::optional<RegistryUser> getUser();

    // Empties every table; tables and schema version stay.
    bool clearDatabaseContents();

private:
    struct Statement;
    std::optional<std::vector<Json>> select(const char* table, const QString& where = QString(),
                                            const QVariantList& binds = {});
    // Rows changed, or nothing on error.
    std::optional<int> update(const char* table, const Json& row, const QString& where, const QVariantList& binds);
    std::optional<qint64> insert(const char* table, const Json& row);
    std::optional<int> remove(const char* table, const QString& where, const QVariantList& binds);
    bool exec(QSqlQuery& query, const QString& sql, const QVariantList& binds);
    void fail(const QString& what, const QString& error);

    enum class FileState { Opened, Failed, Unreadable };
    FileState openFile();
    void preparePrivateFile();
    bool moveUnreadableFileAside();
    void sealClearValues();
    bool createTables(bool ifNotExists);
    void addColumn(const char* table, const char* column, const char* type);

    std::optional<QVariant> toSql(const char* table, const std::string& column, const Json& value);
    std::optional<Json> fromSql(const char* table, const QString& column, const QVariant& value);

    QString connectionName_;
    QString filePath_;
    QByteArray registryKey_;
    QString lastError_;
    QString movedAsideTo_;
    QStringList hostedKestrinHosts_;
    bool opened_ = false;
};

}  // namespace tessary
