#pragma once

#include "core/host/AppUtils.h"
#include "core/host/SharedPreferences.h"
#include "core/host/TessarySecureStorage.h"
#include "core/i18n/Translate.h"
#include "core/platform/DataProtector.h"
#include "core/platform/LocalAuth.h"
#include "core/platform/OsLogon.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/MainLockBackend.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "support/EnglishTexts.h"
#include "ui/kit/Theme.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace tessary::test {

// The user's account password as the PAM test double knows it.
inline const QString kAccountPassword = QStringLiteral("account-\u00e9t\u00e9-\U0001F511");

// One main window's lock parts over real storage in a temporary folder: preferences, the sealed secure
// storage with its verifier, the lock state, the platform layers of this desktop and PAM's test double.
class LockFixture : public testing::Test {
protected:
    test::EnglishTexts english;  // first, so the texts outlive every widget of the fixture
    void SetUp() override {
        preferences = std::make_unique<SharedPreferences>(folder.filePath(QStringLiteral("preferences.json")));
        protector = std::make_unique<LinuxDataProtector>(folder.filePath(QStringLiteral("keys")));
        storage = std::make_unique<TessarySecureStorage>(folder.filePath(QStringLiteral("secure_storage.dat")),
                                                         *protector, nullptr, false);
        passwords = std::make_unique<MasterPasswordStore>(*storage, CryptoUtils::PasswordHashCost::cheapest());
        logon = std::make_unique<PamOsLogon>(QStringLiteral("tessary-lock-screen"));
        windowsAuth = std::make_unique<WindowsAuthHelper>(platform, *logon, [this] { return forcedPolicy; });
        writeAccountPassword();
    }

    static bool pamAvailable() { return qEnvironmentVariableIsSet("PAM_WRAPPER"); }
    void writeAccountPassword() {
#ifdef TESSARY_PAM_TEST_DIR
        const passwd* account = getpwuid(getuid());
        QSaveFile file(QStringLiteral(TESSARY_PAM_TEST_DIR "/passdb"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(account->pw_name) + ':' + kAccountPassword.toUtf8() + ":tessary-lock-screen\n");
        ASSERT_TRUE(file.commit());
#endif
    }

    void storeOptions(const LockingOptions& options) {
        AppUtils(*preferences).setLockingOptions(options);
    }
    LockingOptions storedOptions() const {
        return AppUtils(*preferences).getLockingOptions();
    }
    void setPassword(const QString& password) {
        auto stored = passwords->store(password);
        while (!stored.isFinished())
            QCoreApplication::processEvents();
        ASSERT_TRUE(stored.result());
    }
    LockingOptions lockedWith(bool usePIN, bool useBiometric = false, bool useAccount = false) {
        LockingOptions options;
        options.appIsLocked = true;
        options.usePIN = usePIN;
        options.useBiometric = useBiometric;
        options.useWindowsCredentials = useAccount;
        options.lockWhenInactive = true;
        options.selectedInactiveTime = 2;
        return options;
    }

    QTemporaryDir folder;
    std::unique_ptr<SharedPreferences> preferences;
    std::unique_ptr<LinuxDataProtector> protector;
    std::unique_ptr<TessarySecureStorage> storage;
    std::unique_ptr<MasterPasswordStore> passwords;
    LinuxLocalAuth platform;
    std::unique_ptr<PamOsLogon> logon;
    std::unique_ptr<WindowsAuthHelper> windowsAuth;
    bool forcedPolicy = false;
};

}  // namespace tessary::test
