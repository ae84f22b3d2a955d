#include "core/platform/PolicySource.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using tessary::LinuxPolicySource;
using tessary::PolicyValue;

namespace {

class PolicySourceTest : public testing::Test {
protected:
    void write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    }

    QTemporaryDir folder;
    LinuxPolicySource source{folder.path(), QStringLiteral("alice")};
};

TEST_F(PolicySourceTest, ReadsTypedValuesFromBothScopes) {
    write(source.machineFile(),
          R"({"s":"true","n":60,"b":true,"f":false,"bin":[1,2],"real":1.5,"obj":{},"nul":null,"bad":[300]})");
    write(source.userFile(), R"({"s":"user","u":"120"})");
    struct Case {
        bool machine;
        const char* name;
        std::optional<QString> text;
        std::optional<PolicyValue::Kind> kind;
    };
    const Case cases[] = {
        {true, "s", "true", PolicyValue::Kind::Text},       {true, "n", "60", PolicyValue::Kind::Integer},
        {true, "b", "true", PolicyValue::Kind::Text},       {true, "f", "false", PolicyValue::Kind::Text},
        {true, "bin", "[1, 2]", PolicyValue::Kind::Binary}, {true, "real", std::nullopt, std::nullopt},
        {true, "obj", std::nullopt, std::nullopt},          {true, "nul", std::nullopt, std::nullopt},
        {true, "bad", std::nullopt, std::nullopt},          {true, "missing", std::nullopt, std::nullopt},
        {false, "s", "user", PolicyValue::Kind::Text},      {false, "u", "120", PolicyValue::Kind::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = source.fetch(c.machine, QString::fromLatin1(c.name));
        ASSERT_EQ(value.has_value(), c.text.has_value());
        if (value) {
            EXPECT_EQ(value->toText(), *c.text);
            EXPECT_EQ(value->kind, *c.kind);
        }
    }
}

TEST_F(PolicySourceTest, MissingBrokenOrWorldWritableFilesReadNothing) {
    EXPECT_FALSE(source.fetch(true, QStringLiteral("disableAnalytics")));
    write(source.machineFile(), "not json");
    EXPECT_FALSE(source.fetch(true, QStringLiteral("disableAnalytics")));
    write(source.machineFile(), R"({"disableAnalytics":"1"})");
    EXPECT_TRUE(source.fetch(true, QStringLiteral("disableAnalytics")));
    QFile::setPermissions(source.machineFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadOther | QFileDevice::WriteOther);
    EXPECT_FALSE(source.fetch(true, QStringLiteral("disableAnalytics")));
}

TEST(PolicySourceUserName, UnsafeUserNamesNameNoFile) {
    EXPECT_TRUE(LinuxPolicySource(QStringLiteral("/x"), QStringLiteral("../etc")).userFile().isEmpty());
    EXPECT_EQ(LinuxPolicySource(QStringLiteral("/x"), QStringLiteral("bob")).userFile(),
              QStringLiteral("/x/policies.d/bob.json"));
}

}  // namespace
