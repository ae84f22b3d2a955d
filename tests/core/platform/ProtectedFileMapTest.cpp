#include "core/platform/DataProtector.h"
#include "core/platform/LinuxCredentialStore.h"
#include "core/platform/ProtectedFileMap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

using tessary::Json;
using tessary::LinuxCredentialStore;
using tessary::LinuxDataProtector;
using tessary::ProtectedFileMap;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProtectedFileMapTest : public testing::Test {
protected:
    QTemporaryDir folder;
    LinuxDataProtector protector{folder.path() + QStringLiteral("/keys")};
    QString path = folder.path() + QStringLiteral("/data/secure.dat");
    ProtectedFileMap file{path, protector};
};

TEST_F(ProtectedFileMapTest, KeyFileIsPrivateAndStable) {
    const auto sealed = protector.protect("hello");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(QFile::permissions(protector.keyFilePath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    LinuxDataProtector again(folder.path() + QStringLiteral("/keys"));
    EXPECT_EQ(again.unprotect(*sealed), QByteArray("hello"));
    LinuxDataProtector otherUser(folder.path() + QStringLiteral("/other-keys"));
    EXPECT_FALSE(otherUser.unprotect(*sealed));
}

TEST_F(ProtectedFileMapTest, BrokenKeyFileIsNeverReplaced) {
    QDir().mkpath(folder.path() + QStringLiteral("/keys"));
    QFile key(protector.keyFilePath());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();
    EXPECT_FALSE(protector.protect("x"));
    EXPECT_EQ(readAll(protector.keyFilePath()), QByteArray("short"));
}

TEST_F(ProtectedFileMapTest, RoundTripKeepsTextsSealedOnDisk) {
    ASSERT_TRUE(file.update([](Json& map) {
                        map["draevoKey"] = "c2VjcmV0LXZhbHVl";
                        map["company-key-1"] = "another";
                        return true;
                    })
                    .ok);
    EXPECT_FALSE(readAll(path).contains("c2VjcmV0LXZhbHVl"));
    Json seen;
    ASSERT_TRUE(file.read([&](const Json& map) { seen = map; }).ok);
    EXPECT_EQ(seen.dump(), R"({"draevoKey":"c2VjcmV0LXZhbHVl","company-key-1":"another"})");
}

TEST_F(ProtectedFileMapTest, UnreadableFilesAreMovedAsideNotDeleted) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"arbitrary bytes", QByteArray("garbage that is not sealed at all")},
        {"sealed non-object", *protector.protect("[1,2,3]")},
        {"sealed non-json", *protector.protect("{not json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile raw(path);
        ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
        raw.write(c.content);
        raw.close();
        const auto outcome = file.update([](Json& map) {
            EXPECT_TRUE(map.empty());
            map["fresh"] = "1";
            return true;
        });
        EXPECT_TRUE(outcome.ok);
        EXPECT_FALSE(outcome.error.isEmpty());
        ASSERT_FALSE(outcome.movedAsideTo.isEmpty());
        EXPECT_EQ(readAll(outcome.movedAsideTo), c.content);
        QFile::remove(outcome.movedAsideTo);
        std::string fresh;
        file.read([&](const Json& map) { fresh = map.value("fresh", ""); });
        EXPECT_EQ(fresh, "1");
        QThread::msleep(2);  // distinct moved-aside names
    }
}

TEST_F(ProtectedFileMapTest, UnusableKeyLeavesTheDataFileUntouched) {
    // A key file that is damaged or cannot be read says nothing about the data file: it must not be
    // taken for corrupt, moved aside or written over.
    struct Case {
        const char* name;
        std::function<void(const QString& keyPath)> damage;
    };
    const Case cases[] = {
        {"key of the wrong size",
         [](const QString& keyPath) {
             QFile key(keyPath);
             ASSERT_TRUE(key.open(QIODevice::WriteOnly));
             key.write("0123456789abcdef");
         }},
        {"key that cannot be read",
         [](const QString& keyPath) {
             QFile::remove(keyPath);
             ASSERT_TRUE(QDir().mkpath(keyPath));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        const QString keyFolder = here.path() + QStringLiteral("/keys");
        const QString dataPath = here.path() + QStringLiteral("/secure.dat");
        {
            LinuxDataProtector good(keyFolder);
            ProtectedFileMap data(dataPath, good);
            ASSERT_TRUE(data.update([](Json& map) {
                                map["draevoKey"] = "kept";
                                return true;
                            })
                            .ok);
        }
        const QByteArray before = readAll(dataPath);
        c.damage(keyFolder + QStringLiteral("/storage.key"));

        LinuxDataProtector broken(keyFolder);
        EXPECT_FALSE(broken.keyAvailable());
        ProtectedFileMap data(dataPath, broken);
        bool reached = false;
        const auto read = data.read([&](const Json&) { reached = true; });
        const auto written = data.update([&](Json& map) {
            reached = true;
            map["fresh"] = "1";
            return true;
        });
        for (const auto& outcome : {read, written}) {
            EXPECT_FALSE(outcome.ok);
            EXPECT_TRUE(outcome.movedAsideTo.isEmpty());
            EXPECT_FALSE(outcome.error.isEmpty());
        }
        EXPECT_FALSE(reached);
        EXPECT_EQ(readAll(dataPath), before);
        EXPECT_EQ(QDir(here.path()).entryList({QStringLiteral("secure.dat.*")}, QDir::Files), QStringList());
    }
}

TEST_F(ProtectedFileMapTest, ConcurrentWritersLoseNoChange) {
    constexpr int kThreads = 6;
    constexpr int kWrites = 15;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back(QThread::create([this, t] {
            // Each writer uses its own objects, as separate windows do.
            LinuxDataProtector ownProtector(folder.path() + QStringLiteral("/keys"));
            ProtectedFileMap own(path, ownProtector);
            for (int i = 0; i < kWrites; ++i) {
                own.update([&](Json& map) {
                    map[QStringLiteral("k%1-%2").arg(t).arg(i).toStdString()] = "v";
                    return true;
                });
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
    std::size_t count = 0;
    ASSERT_TRUE(file.read([&](const Json& map) { count = map.size(); }).ok);
    EXPECT_EQ(count, static_cast<std::size_t>(kThreads * kWrites));
}

TEST_F(ProtectedFileMapTest, CredentialStoreReadsWritesAndDeletes) {
    LinuxCredentialStore store(folder.path() + QStringLiteral("/credentials.dat"), protector);
    EXPECT_FALSE(store.read(QStringLiteral("company-key-7")));
    EXPECT_FALSE(store.remove(QStringLiteral("company-key-7")));
    ASSERT_TRUE(store.write(QStringLiteral("company-key-7"), QStringLiteral("a2V5")));
    EXPECT_TRUE(store.contains(QStringLiteral("company-key-7")));
    EXPECT_EQ(store.read(QStringLiteral("company-key-7")), QStringLiteral("a2V5"));
    EXPECT_TRUE(store.remove(QStringLiteral("company-key-7")));
    EXPECT_FALSE(store.contains(QStringLiteral("company-key-7")));
}

}  // namespace
