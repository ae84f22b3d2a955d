#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using tessary::LogHelper;

namespace {

class LogHelperTest : public testing::Test {
protected:
    void TearDown() override { LogHelper::dispose(); }
};

}  // namespace

TEST_F(LogHelperTest, EntryHasTheExactLayout) {
    EXPECT_EQ(LogHelper::formatEntry(QStringLiteral("two\nlines"), QStringLiteral("2026-01-02 03:04:05"),
                                     QStringLiteral("1.2.3 build 4")),
              QStringLiteral("=====================================\n"
                             "Date: 2026-01-02 03:04:05\n"
                             "App Version: 1.2.3 build 4\n"
                             "Message:\n"
                             "two\nlines\n"
                             "=====================================\n"));
}

TEST_F(LogHelperTest, WritesBeforeInitAndAfterDisposeInOrder) {
    EXPECT_FALSE(LogHelper::logFileExist());
    ASSERT_TRUE(LogHelper::writeInLog(QStringLiteral("first")));
    LogHelper::dispose();
    ASSERT_TRUE(LogHelper::writeInLog(QStringLiteral("second")));
    const auto content = LogHelper::getContentOfLogFile();
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->startsWith(QStringLiteral("Tessary Logs:\n=====")));
    const QRegularExpression entry(QStringLiteral(
        "=====================================\nDate: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\nApp Version: "
        "[0-9.]+ build \\S+\nMessage:\n(\\w+)\n=====================================\n\n"));
    QStringList messages;
    for (auto it = entry.globalMatch(*content); it.hasNext();)
        messages << it.next().captured(1);
    EXPECT_EQ(messages, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(LogHelper::getLogFilePath().endsWith(QStringLiteral("/logs__windows__.txt")));
}

TEST_F(LogHelperTest, DeletingLeavesAFreshFileWithTheHeader) {
    LogHelper::writeInLog(QStringLiteral("gone"));
    EXPECT_TRUE(LogHelper::deleteLogFile());
    EXPECT_EQ(LogHelper::getContentOfLogFile(), QStringLiteral("Tessary Logs:\n"));
    LogHelper::dispose();
    QFile::remove(LogHelper::getLogFilePath());
    EXPECT_FALSE(LogHelper::deleteLogFile());  // nothing to delete: the caller shows its error
    EXPECT_TRUE(LogHelper::logFileExist());
}

TEST_F(LogHelperTest, ViewingCopyIsNotTheLiveFile) {
    LogHelper::writeInLog(QStringLiteral("before"));
    const auto copy = LogHelper::copyForViewing();
    ASSERT_TRUE(copy);
    EXPECT_NE(*copy, LogHelper::getLogFilePath());
    LogHelper::writeInLog(QStringLiteral("after"));
    LogHelper::flush();
    QFile file(*copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("before")));
    EXPECT_FALSE(text.contains(QStringLiteral("after")));
}
