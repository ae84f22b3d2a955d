#include "ServiceFixture.h"

#include "core/services/business/EntryCredentials.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::EntryCredentials;
using services::PasswordPath;
using services::PasswordResult;

namespace {

models::DecryptedEntry entryOf(const Json& document, std::optional<int> metadataType = std::nullopt) {
    models::DecryptedEntry e;
    e.id = QString::fromStdString(document.value("ID", "id"));
    e.connection = ServiceFixture::connection(document);
    auto& metadata = e.metadata.ensure();
    if (metadataType)
        metadata.connectionType = *metadataType;
    return e;
}

}  // namespace

TEST(EntryCredentials, MembersByType) {
    struct Case {
        const char* name;
        Json document;
        std::optional<QString> user;
        std::optional<QString> domain;
        std::optional<QString> password;
        QString path;
    };
    const Case cases[] = {
        {"rdp", Json{{"ConnectionType", 1}, {"RDP", Json{{"UserName", "u"}, {"Domain", "d"}, {"SafePassword", "p"}}}},
         QStringLiteral("u"), QStringLiteral("d"), QStringLiteral("p"), QStringLiteral("$.RDP.SafePassword")},
        {"putty", Json{{"ConnectionType", 8}, {"Putty", Json{{"LoginName", "root"}, {"SafePassword", "p"}}}},
         QStringLiteral("root"), std::nullopt, QStringLiteral("p"), QStringLiteral("$.Putty.SafePassword")},
        {"web data entry",
         Json{{"ConnectionType", 32},
              {"DataEntry", Json{{"ConnectionTypeInfos", Json::array({Json{{"DataEntryConnectionType", 11}}})},
                                 {"WebUserName", "w"},
                                 {"Domain", "site"},
                                 {"SafeWebPassword", "wp"}}}},
         QStringLiteral("w"), QStringLiteral("site"), QStringLiteral("wp"),
         QStringLiteral("$.DataEntry.SafeWebPassword")},
        {"data entry without kind", Json{{"ConnectionType", 32}, {"DataEntry", Json{{"WebUserName", "w"}}}},
         std::nullopt, std::nullopt, std::nullopt, QString()},
        {"otp credential",
         Json{{"ConnectionType", 26},
              {"Credentials", Json{{"CredentialType", 25}, {"UserName", "o"}, {"SafePassword", "x"}}}},
         QStringLiteral("o"), std::nullopt, std::nullopt, QStringLiteral("$.Credentials.SafePassword")},
        {"api key",
         Json{{"ConnectionType", 26},
              {"Credentials", Json{{"CredentialType", 49}, {"UserName", "k"}, {"SafeAPIKey", "key"}}}},
         QStringLiteral("k"), std::nullopt, QStringLiteral("key"), QStringLiteral("$.Credentials.SafeAPIKey")},
    };
    for (const Case& c : cases) {
        const auto entry = entryOf(c.document);
        EXPECT_EQ(EntryCredentials::getUsernameByEntry(entry, nullptr), c.user) << c.name;
        EXPECT_EQ(EntryCredentials::getDomainByEntry(entry, nullptr), c.domain) << c.name;
        const PasswordResult password = EntryCredentials::getPasswordByEntry(entry, nullptr);
        EXPECT_EQ(password.text, c.password) << c.name;
        EXPECT_EQ(EntryCredentials::getPasswordJsonPathByEntry(entry, nullptr).path, c.path) << c.name;
    }
}

TEST(EntryCredentials, LinkedCredentialsShortcutsFoldersAndFormats) {
    const auto credential =
        entryOf(Json{{"ID", "c"},
                     {"ConnectionType", 26},
                     {"Credentials", Json{{"UserName", "admin"}, {"Domain", "corp"}, {"SafePassword", "cp"}}}});
    const auto server =
        entryOf(Json{{"ID", "s"}, {"ConnectionType", 1}, {"CredentialConnectionID", "c"}, {"UserNameFormat", 1}});
    const auto shortcut = entryOf(Json{{"ID", "x"}, {"ConnectionType", 1}, {"CredentialConnectionID", "c"}}, 42);
    const QList<models::DecryptedEntry> entries{credential, server, shortcut};
    EXPECT_EQ(EntryCredentials::getPasswordByEntry(server, &entries).text, QStringLiteral("cp"));
    EXPECT_EQ(EntryCredentials::getUsernameFormatByEntry(&server, &entries), QStringLiteral("corp\\admin"));
    EXPECT_EQ(EntryCredentials::getPasswordByEntry(shortcut, &entries).text, QStringLiteral("cp"));
    EXPECT_FALSE(EntryCredentials::getDomainByEntry(shortcut, &entries));
    EXPECT_EQ(EntryCredentials::getPasswordJsonPathByEntry(shortcut, &entries).kind, PasswordPath::Kind::None);

    const auto folder = entryOf(Json{{"ConnectionType", 25},
                                     {"GroupDetails", Json{{"Domain", "g"}}},
                                     {"Root", Json{{"SafePassword", "rootpw"}}}},
                                25);
    EXPECT_EQ(EntryCredentials::getPasswordByEntry(folder, nullptr).text, QStringLiteral("rootpw"));
    EXPECT_EQ(EntryCredentials::getDomainByEntry(folder, nullptr), QStringLiteral("g"));

    const auto card =
        entryOf(Json{{"ConnectionType", 32},
                     {"DataEntry", Json{{"ConnectionTypeInfos", Json::array({Json{{"DataEntryConnectionType", 2}}})},
                                        {"SafeCreditCardPin", "1234"}}}});
    const auto result = EntryCredentials::getPasswordByEntry(card, nullptr);
    EXPECT_EQ(result.kind, PasswordResult::Kind::CreditCard);
    EXPECT_EQ(result.pin, QStringLiteral("1234"));
    EXPECT_EQ(EntryCredentials::getPasswordJsonPathByEntry(card, nullptr).kind, PasswordPath::Kind::CreditCard);

    const auto atDomain = entryOf(Json{{"ConnectionType", 1}, {"UserNameFormat", 2}});
    EXPECT_EQ(EntryCredentials::getUsernameFormatByEntry(&atDomain, nullptr), QStringLiteral("@"));
    EXPECT_FALSE(EntryCredentials::getUsernameFormatByEntry(nullptr, nullptr));
}
