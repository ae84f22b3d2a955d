#include "ClosesLogTest.h"
#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/RegistrySchema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <set>

using namespace tessary;

namespace {

// Runs raw statements on a registry file outside AppDatabase, as an older version would have.
class RawFile {
public:
    explicit RawFile(const QString& path) {
        static int counter = 0;
        name_ = QStringLiteral("raw-%1").arg(++counter);
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool exec(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(sql);
    }
    QString scalar(const QString& sql) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
    }
    std::set<QString> columns(const QString& table) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        std::set<QString> names;
        query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (query.next())
            names.insert(query.value(QStringLiteral("name")).toString());
        return names;
    }

private:
    QString name_;
};

class AppDatabaseTest : public tessary::test::ClosesLogTest {
protected:
    QTemporaryDir folder;
    QString path = folder.path() + QStringLiteral("/tessary.db");
    QByteArray key = CryptoUtils::generateKey(32);
};

TEST_F(AppDatabaseTest, NewFileGetsEveryTableAndVersion145) {
    {
        AppDatabase db(path, key);
        ASSERT_TRUE(db.open()) << db.lastError().toStdString();
        EXPECT_EQ(db.userVersion(), 145);
    }
    RawFile raw(path);
    for (const auto& table : RegistrySchema::tables()) {
        std::set<QString> expected;
        for (const auto& column : table.columns)
            expected.insert(QLatin1String(column.name));
        EXPECT_EQ(raw.columns(QLatin1String(table.name)), expected) << table.name;
    }
    const QString keyed =
        raw.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('AuthenticatorEntries') "
                                  "WHERE pk > 0"));
    EXPECT_EQ(keyed, QStringLiteral("1"));
}

TEST_F(AppDatabaseTest, EarlierSchemaStagesUpgradeInPlaceKeepingRows) {
    // Each stage is the schema before one group of added columns; the oldest also lacks whole tables.
    struct Stage {
        const char* name;
        std::size_t firstMissingStep;
        std::set<std::string> missingTables;
        int version = 100;
    };
    const Stage stages[] = {
        {"oldest", 0, {"AuthenticatorEntries", "Users", "DraevoRecentConnection", "KestrinSettings"}},
        {"before group 3", 12, {}},
        {"before group 6", 23, {"Users"}},
        {"before group 8", 32, {}},
        {"before group 10", 43, {"AuthenticatorEntries"}},
        {"before group 11", 52, {}},
        {"unversioned, before group 6", 23, {}, 0},
    };
    const auto steps = RegistrySchema::upgradeSteps();
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.name);
        QFile::remove(path);
        {
            RawFile raw(path);
            for (const auto& table : RegistrySchema::tables()) {
                if (stage.missingTables.count(table.name))
                    continue;
                QStringList columns;
                for (const auto& column : table.columns) {
                    bool later = false;
                    for (std::size_t i = stage.firstMissingStep; i < steps.size(); ++i)
                        later = later || (std::strcmp(steps[i].table, table.name) == 0 &&
                                          std::strcmp(steps[i].column, column.name) == 0);
                    if (!later)
                        columns << QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(column.type);
                }
                ASSERT_TRUE(raw.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                                         .arg(QLatin1String(table.name), columns.join(QStringLiteral(", ")))));
            }
            ASSERT_TRUE(
                raw.exec(QStringLiteral("INSERT INTO DraevoApplications (serverUrl, serverName, id) "
                                        "VALUES ('https://d.example', 'Old', 'd1')")));
            ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(stage.version)));
        }
        AppDatabase db(path, key);
        ASSERT_TRUE(db.open()) << db.lastError().toStdString();
        EXPECT_EQ(db.userVersion(), 145);
        const auto apps = db.getAllDraevoApplications();
        ASSERT_EQ(apps.size(), 1u);
        EXPECT_EQ(apps[0].serverName, QStringLiteral("Old"));
        EXPECT_EQ(apps[0].enabledLocalNotifications, 1);  // empty column reads as on
        EXPECT_EQ(apps[0].isCurrent, 0);
        RawFile raw(path);
        for (const auto& table : RegistrySchema::tables()) {
            const auto present = raw.columns(QLatin1String(table.name));
            for (const auto& column : table.columns)
                EXPECT_TRUE(present.count(QLatin1String(column.name))) << table.name << "." << column.name;
        }
        EXPECT_TRUE(raw.columns(QStringLiteral("SelectedApplicationContext")).count(QStringLiteral("name")));
    }
}

TEST_F(AppDatabaseTest, HigherVersionIsLeftAlone) {
    {
        RawFile raw(path);
        ASSERT_TRUE(raw.exec(QStringLiteral("CREATE TABLE DraevoApplications (serverUrl TEXT)")));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA user_version = 200")));
    }
    {
        AppDatabase db(path, key);
        ASSERT_TRUE(db.open());
        EXPECT_EQ(db.userVersion(), 200);
    }
    RawFile raw(path);
    EXPECT_EQ(raw.columns(QStringLiteral("DraevoApplications")), std::set<QString>{QStringLiteral("serverUrl")});
    EXPECT_TRUE(raw.columns(QStringLiteral("BusinessApplications")).empty());
}

TEST_F(AppDatabaseTest, DraevoSpacesLookups) {
    AppDatabase db(path, key);
    DraevoApplication first;
    first.serverUrl = QStringLiteral("https://a.example//");
    first.id = QStringLiteral("a");
    first.userID = QStringLiteral("u1");
    first.uid = QStringLiteral("uid-a");
    ASSERT_TRUE(db.createDraevoApplication(first));
    EXPECT_EQ(first.serverUrl, QStringLiteral("https://a.example/"));
    DraevoApplication second;
    second.serverUrl = QStringLiteral("https://b.example");
    second.id = QStringLiteral("b");
    second.name = QStringLiteral("Ada King Lovelace");
    ASSERT_TRUE(db.createDraevoApplication(second));

    EXPECT_EQ(db.getDraevoApplication()->id, QStringLiteral("a"));  // no selected space: first row
    EXPECT_EQ(db.getDraevoApplication(QStringLiteral("b"))->id, QStringLiteral("b"));
    EXPECT_FALSE(db.getDraevoApplication(QStringLiteral("unknown")));
    EXPECT_EQ(db.getDraevoApplicationFromUid(QStringLiteral("uid-a"))->id, QStringLiteral("a"));
    EXPECT_FALSE(db.getDraevoApplicationFromUid(std::nullopt));

    int notified = 0;
    db.listeners.draevoChanged = [&](const DraevoApplication&) { ++notified; };
    first.display = QStringLiteral("Shown");
    EXPECT_TRUE(db.updateDraevoApplication(first));
    EXPECT_FALSE(db.updateDraevoApplicationById(QStringLiteral("none"), first));
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(db.draevoApplicationExists(first));

    ASSERT_TRUE(db.setSelectedApplicationContext(QStringLiteral("b"), second.serverUrl, std::nullopt, 3));
    const auto user = db.getDraevoUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->firstName, QStringLiteral("Ada"));
    EXPECT_EQ(user->lastName, QStringLiteral("Lovelace"));

    EXPECT_TRUE(db.setAllDraevoCurrentNull());
    EXPECT_TRUE(db.deleteDraevoApplication(first));
    EXPECT_EQ(db.getAllDraevoApplications().size(), 1u);
}

TEST_F(AppDatabaseTest, BusinessSpaceOfTheAuthenticatorSelection) {
    AppDatabase db(path, key);
    BusinessApplication app;
    app.id = QStringLiteral("k1");
    app.url = QStringLiteral("acme.example");
    app.settings.landingVaultId = QStringLiteral("v9");
    ASSERT_TRUE(db.createBusinessApplication(app));
    auto authenticator = db.createAuthenticatorApplication(true, true);
    ASSERT_TRUE(authenticator);
    ASSERT_TRUE(db.setSelectedApplicationContext(QStringLiteral("auth"), std::nullopt, std::nullopt, 0));

    EXPECT_FALSE(db.getBusinessApplication());  // personalIdentifier empty
    authenticator = db.getAuthenticatorApplication();
    ASSERT_TRUE(authenticator && authenticator->id);  // an id is given on first read
    authenticator->personalIdentifier = QStringLiteral("k1");
    ASSERT_TRUE(db.updateAuthenticatorApplication(*authenticator));
    const auto found = db.getBusinessApplication();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->settings.landingVaultId, QStringLiteral("v9"));
    EXPECT_EQ(db.getAuthenticatorApplication()->id, authenticator->id);
}

TEST_F(AppDatabaseTest, SelectedContextHasOneRowOrUpdatesAll) {
    AppDatabase db(path, key);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.setSelectedApplicationContext(QStringLiteral("x"), std::nullopt, std::nullopt, 2));
    EXPECT_EQ(db.getSelectedApplicationContext()->type, 2);
    {
        RawFile raw(path);
        raw.exec(QStringLiteral("INSERT INTO SelectedApplicationContext (id) VALUES ('y')"));
    }
    ASSERT_TRUE(db.setSelectedApplicationContext(QStringLiteral("z"), std::nullopt, std::nullopt, std::nullopt));
    RawFile raw(path);
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM SelectedApplicationContext WHERE id = 'z'")),
              QStringLiteral("2"));
    EXPECT_FALSE(db.getSelectedApplicationContext()->type);
}

TEST_F(AppDatabaseTest, RecentInstancesHidePersonalHostedAndRepeats) {
    AppDatabase db(path, key);
    db.setHostedKestrinHosts({QStringLiteral("hosted.example")});
    const BusinessRecent rows[] = {
        {QStringLiteral("x"), QStringLiteral("A"), {}},
        {QStringLiteral("x"), QStringLiteral("B"), {}},
        {QStringLiteral("y"), QStringLiteral("Personal"), {}},
        {QStringLiteral("hosted.example"), QStringLiteral("H"), {}},
    };
    for (const auto& row : rows)
        ASSERT_TRUE(db.createBusinessRecent(row));
    ASSERT_TRUE(db.createBusinessRecent(rows[3]));  // hidden rows are stored again
    const auto recents = db.getBusinessRecent();
    ASSERT_EQ(recents.size(), 1u);
    EXPECT_EQ(recents[0].name, QStringLiteral("A"));
    EXPECT_EQ(db.deleteBusinessRecent(rows[3]), 2);

    ASSERT_TRUE(db.createDraevoRecent({QStringLiteral("https://d"), QStringLiteral("One"), {}}));
    ASSERT_TRUE(db.createDraevoRecent({QStringLiteral("https://d"), QStringLiteral("Two"), {}}));
    ASSERT_EQ(db.getDraevoRecent().size(), 1u);
    EXPECT_EQ(db.getDraevoRecent()[0].serverName, QStringLiteral("Two"));
}

TEST_F(AppDatabaseTest, SecretColumnsAreSealedAndLegacyClearValuesRead) {
    AppDatabase db(path, key);
    AuthenticatorEntry entry;
    entry.id = QStringLiteral("e1");
    entry.type = QStringLiteral("totp");
    entry.name = QStringLiteral("Mail");
    entry.code = QStringLiteral("JBSWY3DPEHPK3PXP");
    entry.token = QStringLiteral("tok-123");
    entry.imageCustom = QByteArray("\x89PNG", 4);
    ASSERT_TRUE(db.insertEntry(entry));
    EXPECT_TRUE(db.insertEntry(entry));  // already there: nothing written, still true
    DraevoApplication app;
    app.serverUrl = QStringLiteral("https://d");
    app.tokenId = QStringLiteral("identity-token");
    ASSERT_TRUE(db.createDraevoApplication(app));

    {
        RawFile raw(path);
        EXPECT_FALSE(
            raw.scalar(QStringLiteral("SELECT code FROM AuthenticatorEntries")).contains(QStringLiteral("JBSWY")));
        EXPECT_FALSE(
            raw.scalar(QStringLiteral("SELECT tokenId FROM DraevoApplications")).contains(QStringLiteral("identity")));
        raw.exec(
            QStringLiteral("INSERT INTO AuthenticatorEntries (id, type, code) VALUES ('legacy', 'totp', 'CLEAR')"));
    }
    const auto entries = db.getLocalEntries();
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_TRUE(entries[0] && entries[1]);
    EXPECT_EQ(*entries[0], entry);
    EXPECT_EQ(entries[1]->code, QStringLiteral("CLEAR"));
    EXPECT_EQ(db.getAllDraevoApplications()[0].tokenId, QStringLiteral("identity-token"));

    // The next opening with the key seals the clear value in place; it still reads the same.
    {
        AppDatabase reopened(path, key);
        ASSERT_TRUE(reopened.open());
        RawFile raw(path);
        EXPECT_TRUE(raw.scalar(QStringLiteral("SELECT code FROM AuthenticatorEntries WHERE id = 'legacy'"))
                        .startsWith(QStringLiteral("tsy-sealed:")));
        EXPECT_EQ(reopened.getLocalEntries()[1]->code, QStringLiteral("CLEAR"));
    }

    // Under another key (the secure storage was lost) every row stays listed, its sealed columns empty.
    AppDatabase otherKey(path, CryptoUtils::generateKey(32));
    const auto seenWithOtherKey = otherKey.getLocalEntries();
    ASSERT_EQ(seenWithOtherKey.size(), 2u);
    ASSERT_TRUE(seenWithOtherKey[0] && seenWithOtherKey[1]);
    EXPECT_EQ(seenWithOtherKey[0]->id, QStringLiteral("e1"));
    EXPECT_EQ(seenWithOtherKey[0]->name, QStringLiteral("Mail"));
    EXPECT_EQ(seenWithOtherKey[0]->imageCustom, entry.imageCustom);
    EXPECT_FALSE(seenWithOtherKey[0]->code);
    EXPECT_FALSE(seenWithOtherKey[0]->token);
    EXPECT_FALSE(seenWithOtherKey[1]->code);

    AppDatabase noKey(path, QByteArray());
    EXPECT_FALSE(noKey.insertEntry(AuthenticatorEntry{.id = QStringLiteral("e2"), .code = QStringLiteral("x")}));
}

TEST_F(AppDatabaseTest, NoAuthenticatorSecretIsInTheFileInClear) {
    // One distinct secret per member that carries one; each written by insert and by the remote upsert.
    struct Secret {
        const char* member;
        record::Text AuthenticatorEntry::*field;
    };
    const Secret secrets[] = {
        {"key", &AuthenticatorEntry::key},
        {"url", &AuthenticatorEntry::url},
        {"value", &AuthenticatorEntry::value},
        {"pushKey", &AuthenticatorEntry::pushKey},
        {"pushValue", &AuthenticatorEntry::pushValue},
        {"personalData", &AuthenticatorEntry::personalData},
        {"codes", &AuthenticatorEntry::codes},
        {"deviceKey", &AuthenticatorEntry::deviceKey},
        {"token", &AuthenticatorEntry::token},
        {"code", &AuthenticatorEntry::code},
    };
    const auto planted = [](const char* member, const char* row) {
        return QStringLiteral("planted-%1-%2-Q7XK2M").arg(QLatin1String(member), QLatin1String(row));
    };
    AuthenticatorEntry inserted{.id = QStringLiteral("inserted"), .type = QStringLiteral("totp")};
    AuthenticatorEntry upserted{.id = QStringLiteral("upserted"), .type = QStringLiteral("totp")};
    for (const auto& secret : secrets) {
        (inserted.*secret.field).emplace(planted(secret.member, "inserted"));
        (upserted.*secret.field).emplace(planted(secret.member, "upserted"));
    }
    {
        AppDatabase db(path, key);
        ASSERT_TRUE(db.insertEntry(inserted));
        db.upsertEntryFromRemote({upserted});
        const auto entries = db.getLocalEntries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0], inserted);
        EXPECT_EQ(entries[1], upserted);
    }
    QByteArray bytes;
    for (const QString& file : QDir(folder.path()).entryList(QDir::Files)) {
        QFile raw(folder.path() + QLatin1Char('/') + file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        bytes += raw.readAll();
    }
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("Q7XK2M"));
    for (const auto& secret : secrets)
        EXPECT_TRUE(RegistrySchema::isSealed("AuthenticatorEntries", secret.member)) << secret.member;
}

TEST_F(AppDatabaseTest, AccountFoundByItsSealedKeyHandle) {
    AppDatabase db(path, key);
    ASSERT_TRUE(db.createAuthenticatorApplication(false, false));
    ASSERT_TRUE(
        db.insertEntry({.id = QStringLiteral("p"), .type = QStringLiteral("totp"), .key = QStringLiteral("H1")}));
    EXPECT_EQ(db.getEntryFromKeyHandle(QStringLiteral("H1"))->id, QStringLiteral("p"));
    EXPECT_FALSE(db.getEntryFromKeyHandle(QStringLiteral("H2")));
}

TEST_F(AppDatabaseTest, FileAndNewFolderAreTheOwnersAlone) {
    const QString nested = folder.path() + QStringLiteral("/made/here/tessary.db");
    {
        AppDatabase db(nested, key);
        ASSERT_TRUE(db.open()) << db.lastError().toStdString();
        // An earlier version's file readable by everyone is narrowed too.
        AppDatabase older(path, key);
        QFile(path).open(QIODevice::WriteOnly);
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        ASSERT_TRUE(older.open());
    }
    const auto ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    EXPECT_EQ(QFile::permissions(nested), ownerOnly);
    EXPECT_EQ(QFile::permissions(path), ownerOnly);
    EXPECT_EQ(QFile::permissions(folder.path() + QStringLiteral("/made/here")),
              ownerOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

TEST_F(AppDatabaseTest, DamagedFileIsMovedAsideAndAFreshRegistryStarts) {
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray& good)> damage;
    };
    const Case cases[] = {
        {"random bytes", [](const QByteArray& good) { return CryptoUtils::generateKey(good.size()); }},
        {"truncated", [](const QByteArray& good) { return good.left(good.size() / 2 + 100); }},
        {"header only", [](const QByteArray& good) { return good.left(60); }},
    };
    QByteArray good;
    {
        // A registry of several pages, so a cut one loses whole pages.
        AppDatabase db(path, key);
        for (int i = 0; i < 24; ++i) {
            BusinessApplication app;
            app.id = QStringLiteral("k%1").arg(i);
            app.url = QStringLiteral("host-%1.example").arg(i);
            app.name = QString(400, QLatin1Char('n'));
            ASSERT_TRUE(db.createBusinessApplication(app));
        }
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        good = raw.readAll();
        ASSERT_GT(good.size(), 3 * 4096);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        const QString file = here.path() + QStringLiteral("/tessary.db");
        const QByteArray damaged = c.damage(good);
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        raw.write(damaged);
        raw.close();

        AppDatabase db(file, key);
        ASSERT_TRUE(db.open()) << db.lastError().toStdString();
        EXPECT_TRUE(db.getAllBusinessApplications().empty());
        BusinessApplication fresh;
        fresh.id = QStringLiteral("fresh");
        EXPECT_TRUE(db.createBusinessApplication(fresh));
        ASSERT_FALSE(db.movedAsideTo().isEmpty());
        EXPECT_TRUE(db.movedAsideTo().startsWith(file + QStringLiteral(".unreadable-")));
        QFile aside(db.movedAsideTo());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damaged);

        // Only the opening that found the damage reports it.
        AppDatabase next(file, key);
        ASSERT_TRUE(next.open());
        EXPECT_TRUE(next.movedAsideTo().isEmpty());
        EXPECT_EQ(next.getAllBusinessApplications().size(), 1u);
    }
}

TEST_F(AppDatabaseTest, EntriesUpsertUpdateDeleteAndKeyHandles) {
    AppDatabase db(path, key);
    AuthenticatorEntry a{.id = QStringLiteral("a"), .type = QStringLiteral("totp"), .value = QStringLiteral("K1")};
    AuthenticatorEntry b{
        .id = QStringLiteral("b"), .type = QStringLiteral("totp"), .pushValue = QStringLiteral("K1.extra")};
    AuthenticatorEntry sso{.id = QStringLiteral("s"), .type = QStringLiteral("sso"), .account = QStringLiteral("me")};
    db.upsertEntryFromRemote({b, std::nullopt, a, sso});
    auto renamedSso = sso;
    renamedSso.id = QStringLiteral("s2");
    renamedSso.name = QStringLiteral("Renamed");
    db.upsertEntryFromRemote({renamedSso});
    EXPECT_EQ(db.getLocalEntries().size(), 3u);
    EXPECT_EQ(db.getSsoEntry(QStringLiteral("me"))->name, QStringLiteral("Renamed"));

    // No authenticator space: match on pushValue or value before the first dot, first in list order.
    EXPECT_EQ(db.getEntryFromKeyHandle(QStringLiteral("K1"))->id, QStringLiteral("b"));
    EXPECT_FALSE(db.getEntryFromKeyHandle(QStringLiteral("K2")));

    a.name = QStringLiteral("Named");
    EXPECT_TRUE(db.updateLocalEntry(a));
    EXPECT_TRUE(db.deleteLocalEntry(QStringLiteral("a")));
    EXPECT_FALSE(db.deleteLocalEntry(QStringLiteral("a")));
}

TEST_F(AppDatabaseTest, ClearingKeepsTablesAndVersion) {
    AppDatabase db(path, key);
    BusinessApplication app;
    app.id = QStringLiteral("k");
    ASSERT_TRUE(db.createBusinessApplication(app));
    ASSERT_TRUE(db.clearDatabaseContents());
    EXPECT_TRUE(db.getAllBusinessApplications().empty());
    EXPECT_EQ(db.userVersion(), 145);
    RawFile raw(path);
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table'")), QStringLiteral("9"));
}

}  // namespace
