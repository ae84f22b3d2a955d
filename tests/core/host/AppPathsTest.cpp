#include "core/host/AppPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using tessary::AppPaths;

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

TEST(AppPaths, SupportFolderIsTheOwnersAlone) {
    EXPECT_EQ(QFile::permissions(AppPaths::appSupportDir()), kOwnerOnly);

    QTemporaryDir folder;
    const QString made = folder.path() + QStringLiteral("/a/b");
    ASSERT_TRUE(AppPaths::makePrivateFolder(made));
    EXPECT_EQ(QFile::permissions(made), kOwnerOnly);
    // A folder an earlier version left open to others is narrowed.
    ASSERT_TRUE(QFile::setPermissions(made, QFile::permissions(made) | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(AppPaths::makePrivateFolder(made));
    EXPECT_EQ(QFile::permissions(made), kOwnerOnly);
}

TEST(AppPaths, UnwritableSupportFolderIsNamed) {
    QTemporaryDir folder;
    EXPECT_FALSE(AppPaths::unwritableSupportFolder(folder.path() + QStringLiteral("/fine")));
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/fine"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());  // the probe is gone

    // A file where the home's data folder should be: nothing below it can be made, even by root.
    QFile blocker(folder.path() + QStringLiteral("/share"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = folder.path() + QStringLiteral("/share/Tessary");
    EXPECT_EQ(AppPaths::unwritableSupportFolder(blocked), blocked);
}

}  // namespace
