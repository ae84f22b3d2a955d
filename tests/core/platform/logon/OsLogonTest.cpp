#include "core/platform/OsLogon.h"
#include "support/Await.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace tessary {
namespace {

const QString kTestDir = QStringLiteral(TESSARY_PAM_TEST_DIR);
// Outside the Basic Multilingual Plane, plus accented letters.
const QString kPassword = QStringLiteral("Gr\u00fcn-\u00e9t\u00e9-") + QString::fromUcs4(U"\U0001F511\U0001D11E");

QByteArray currentUser() {
    const passwd* account = getpwuid(getuid());
    return account ? QByteArray(account->pw_name) : QByteArray();
}

// The account check of the test module allows one service per user line.
QByteArray passwordFile(const char* service) {
    return currentUser() + ':' + kPassword.toUtf8() + ':' + service + '\n';
}

void writeWhole(const QString& path, const QByteArray& content) {
    // Written whole and renamed into place: the cases run in parallel processes over the same files.
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    ASSERT_TRUE(file.commit());
}

class OsLogonTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::getenv("PAM_WRAPPER")) << "run through ctest: PAM's test double must be preloaded";
        writeWhole(kTestDir + QStringLiteral("/passdb"), passwordFile("tessary-test"));
        writeWhole(kTestDir + QStringLiteral("/held.passdb"), passwordFile("tessary-held"));
    }
};

TEST_F(OsLogonTest, OnlyTheCurrentUsersRightPasswordPasses) {
    struct Case {
        const char* name;
        QString typed;
        bool accepted;
        int attempts;
    };
    const Case cases[] = {
        {"right", kPassword, true, 1},
        {"wrong", QStringLiteral("Gr\u00fcn"), false, 1},
        {"right but for one surrogate half", kPassword.chopped(1), false, 1},
        {"empty never reaches PAM", QString(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PamOsLogon logon(QStringLiteral("tessary-test"));
        EXPECT_EQ(test::await(logon.verifyPassword(c.typed)), std::optional<bool>(c.accepted));
        EXPECT_EQ(logon.attempts(), c.attempts);
    }
}

TEST_F(OsLogonTest, AServiceThatCannotStartIsAnError) {
    PamOsLogon logon(QStringLiteral("no/such/service"));
    auto check = logon.verifyPassword(kPassword);
    EXPECT_THROW(check.waitForFinished(), OsLogonError);
}

TEST_F(OsLogonTest, TheWindowKeepsTurningDuringTheCheck) {
    const QString fifo = kTestDir + QStringLiteral("/held.fifo");
    ::unlink(QFile::encodeName(fifo).constData());
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    PamOsLogon logon(QStringLiteral("tessary-held"));
    auto check = logon.verifyPassword(kPassword);
    // The check now waits for its password file; the event loop must still run timers meanwhile.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    while (ticks < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(check.isFinished());

    QFile pipe(fifo);
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.write(passwordFile("tessary-held"));
    pipe.close();
    EXPECT_EQ(test::await(check), std::optional<bool>(true));
    EXPECT_EQ(logon.attempts(), 1);
    ::unlink(QFile::encodeName(fifo).constData());
}

}  // namespace
}  // namespace tessary
