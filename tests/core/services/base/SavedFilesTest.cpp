#include "core/services/base/FileSeams.h"
#include "core/services/base/SavedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using services::SavedFiles;

struct SavedFilesTest : ::testing::Test {
    QString pathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void touch(const QString& name, const QByteArray& bytes = {}) {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(SavedFilesTest, FreeNamesCountUpBeforeTheExtension) {
    struct Case {
        QStringList existing;
        QString name;
        QString expected;
    };
    const QList<Case> cases{
        {{}, QStringLiteral("kit.pdf"), QStringLiteral("kit.pdf")},
        {{QStringLiteral("kit.pdf"), QStringLiteral("kit (1).pdf")},
         QStringLiteral("kit.pdf"),
         QStringLiteral("kit (2).pdf")},
        {{QStringLiteral("notes")}, QStringLiteral("notes"), QStringLiteral("notes (1)")},
        {{QStringLiteral("a.tar.gz")}, QStringLiteral("a.tar.gz"), QStringLiteral("a.tar (1).gz")},
        {{}, QStringLiteral("../../escape.txt"), QStringLiteral("escape.txt")},
    };
    for (const Case& c : cases) {
        for (const QString& name : c.existing)
            touch(name);
        EXPECT_EQ(SavedFiles::uniqueFilePath(folder.path(), c.name), pathOf(c.expected)) << c.name.toStdString();
        for (const QString& name : c.existing)
            QFile::remove(pathOf(name));
    }
    EXPECT_EQ(SavedFiles::uniqueFilePath(std::nullopt, QStringLiteral("kit.pdf")), QString());
}

TEST(FileNames, NamesFromOutsideStayOneFileName) {
    struct Case {
        QString name;
        QString expected;
    };
    const QList<Case> cases{{QStringLiteral("report.pdf"), QStringLiteral("report.pdf")},
                            {QStringLiteral("../../etc/passwd"), QStringLiteral("passwd")},
                            {QStringLiteral("C:\\Users\\x\\evil.exe"), QStringLiteral("evil.exe")},
                            {QStringLiteral(".."), QStringLiteral("download")},
                            {QStringLiteral("dir/"), QStringLiteral("download")},
                            {QStringLiteral("a\nb\tc.txt"), QStringLiteral("abc.txt")},
                            {QString(), QStringLiteral("download")}};
    for (const Case& c : cases)
        EXPECT_EQ(SavedFiles::safeFileName(c.name), c.expected) << c.name.toStdString();
}

TEST_F(SavedFilesTest, WritingTakesAFreeNameAndLeavesExistingFilesAlone) {
    touch(QStringLiteral("kit.pdf"), "old");
    const auto written = SavedFiles::writeUnique(folder.path(), QStringLiteral("kit.pdf"), QByteArray("new"));
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, pathOf(QStringLiteral("kit (1).pdf")));
    EXPECT_EQ(read(*written), QByteArray("new"));
    EXPECT_EQ(read(pathOf(QStringLiteral("kit.pdf"))), QByteArray("old"));

    // Without bytes the file is created empty, in a folder made on the way.
    const QString deeper = pathOf(QStringLiteral("new/deeper"));
    const auto empty = SavedFiles::writeUnique(deeper, QStringLiteral("empty.txt"), std::nullopt);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(QFileInfo(*empty).isFile());
    EXPECT_EQ(read(*empty), QByteArray());

    EXPECT_FALSE(SavedFiles::writeUnique(QString(), QStringLiteral("kit.pdf"), QByteArray("x")));
}

TEST(TemporaryFolder, IsTheUsersAlone) {
    const auto folder = services::FileSeams::defaultTemporaryFolder();
    ASSERT_TRUE(folder);
    const QFileInfo info(*folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther |
                                    QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(services::FileSeams::defaultTemporaryFolder(), folder);
}

}  // namespace
}  // namespace tessary::test
