#include "ClosesLogTest.h"
#include "core/crypto/CryptoUtils.h"
#include "core/host/StartupKeys.h"
#include "core/host/TessarySecureStorage.h"
#include "core/platform/DataProtector.h"
#include "core/platform/LinuxCredentialStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

using namespace tessary;

namespace {

class SecureStorageTest : public tessary::test::ClosesLogTest {
protected:
    QTemporaryDir folder;
    LinuxDataProtector protector{folder.path() + QStringLiteral("/keys")};
    LinuxCredentialStore earlier{folder.path() + QStringLiteral("/earlier.dat"), protector};
    QString path = folder.path() + QStringLiteral("/secure_storage.dat");
    TessarySecureStorage storage{path, protector, &earlier};
};

TEST_F(SecureStorageTest, RoundTripNullAndEmptyValues) {
    EXPECT_FALSE(storage.read(QStringLiteral("draevoKey")));
    EXPECT_TRUE(storage.write(QStringLiteral("nothing"), QString()));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(storage.write(QStringLiteral("empty"), QStringLiteral("")));
    EXPECT_EQ(storage.read(QStringLiteral("empty")), QStringLiteral(""));
    const QString withNoBreakSpace = QStringLiteral("pass\u00a0word");
    EXPECT_TRUE(storage.write(QStringLiteral("kept"), withNoBreakSpace));
    EXPECT_EQ(storage.read(QStringLiteral("kept")), withNoBreakSpace);
    EXPECT_TRUE(storage.containsKey(QStringLiteral("kept")));
    EXPECT_TRUE(storage.remove(QStringLiteral("kept")));
    EXPECT_FALSE(storage.containsKey(QStringLiteral("kept")));
}

TEST_F(SecureStorageTest, EarlierStoreIsDrainedOnRead) {
    ASSERT_TRUE(earlier.write(QStringLiteral("company-key-1"), QStringLiteral("a2V5")));
    EXPECT_TRUE(storage.containsKey(QStringLiteral("company-key-1")));
    EXPECT_EQ(storage.read(QStringLiteral("company-key-1")), QStringLiteral("a2V5"));
    EXPECT_FALSE(earlier.contains(QStringLiteral("company-key-1")));
    EXPECT_EQ(storage.read(QStringLiteral("company-key-1")), QStringLiteral("a2V5"));

    TessarySecureStorage noCompatibility(path, protector, &earlier, false);
    ASSERT_TRUE(earlier.write(QStringLiteral("masterPassword"), QStringLiteral("old")));
    EXPECT_TRUE(noCompatibility.write(QStringLiteral("masterPassword"), QStringLiteral("new")));
    EXPECT_TRUE(earlier.contains(QStringLiteral("masterPassword")));
}

TEST_F(SecureStorageTest, CorruptFileIsMovedAsideAndStorageStartsAfresh) {
    ASSERT_TRUE(storage.write(QStringLiteral("a"), QStringLiteral("1")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("arbitrary bytes");
    file.close();
    EXPECT_FALSE(storage.read(QStringLiteral("a")));
    const QStringList aside =
        QDir(folder.path()).entryList({QStringLiteral("secure_storage.dat.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(storage.write(QStringLiteral("b"), QStringLiteral("2")));
    EXPECT_EQ(storage.read(QStringLiteral("b")), QStringLiteral("2"));
}

TEST_F(SecureStorageTest, ConcurrentWindowsKeepEveryKey) {
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([this, t] {
            LinuxDataProtector ownProtector(folder.path() + QStringLiteral("/keys"));
            TessarySecureStorage own(path, ownProtector);
            for (int i = 0; i < 10; ++i)
                own.write(QStringLiteral("w%1-%2").arg(t).arg(i), QStringLiteral("v"));
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(storage.containsKey(QStringLiteral("w%1-%2").arg(t).arg(i)));
    }
}

TEST_F(SecureStorageTest, StartupKeysAreCreatedOnce) {
    StartupKeys keys(storage);
    const QString transferKey = QStringLiteral("0123456789abcdefghijklmnopqrstuv");
    ASSERT_TRUE(keys.createImportExportKey(transferKey));
    ASSERT_TRUE(keys.createDraevoKey());
    ASSERT_TRUE(keys.createRegistryKey());
    const auto importExport = storage.read(QStringLiteral("importExportKey"));
    const auto draevo = storage.read(QStringLiteral("draevoKey"));
    ASSERT_TRUE(importExport && draevo);
    EXPECT_EQ(QByteArray::fromBase64(importExport->toLatin1()), transferKey.toLatin1());
    EXPECT_EQ(QByteArray::fromBase64(draevo->toLatin1()).size(), 32);

    ASSERT_TRUE(keys.createImportExportKey(QStringLiteral("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz")));
    ASSERT_TRUE(keys.createDraevoKey());
    EXPECT_EQ(storage.read(QStringLiteral("importExportKey")), importExport);
    EXPECT_EQ(storage.read(QStringLiteral("draevoKey")), draevo);
}

TEST_F(SecureStorageTest, TransferKeySettingMustBeWellFormed) {
    StartupKeys keys(storage);
    for (const char* bad : {"", "short", "0123456789ABCDEFGHIJKLMNOPQRSTUV", "0123456789abcdefghijklmnopqrstu!"})
        EXPECT_FALSE(keys.createImportExportKey(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(storage.containsKey(QStringLiteral("importExportKey")));
    // An existing empty value is kept (only a missing entry triggers the write).
    ASSERT_TRUE(storage.write(QStringLiteral("importExportKey"), QStringLiteral("")));
    EXPECT_TRUE(keys.createImportExportKey(QStringLiteral("0123456789abcdefghijklmnopqrstuv")));
    EXPECT_EQ(storage.read(QStringLiteral("importExportKey")), QStringLiteral(""));
}

}  // namespace
