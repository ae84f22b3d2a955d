#include "TreeEntries.h"

#include "core/services/business/EntriesUtils.h"
#include "core/services/business/UserVaultCredentials.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using models::DecryptedEntry;
using services::EntriesUtils;
using services::PasswordResult;
using services::UserVaultCredentials;

namespace {

const std::string kInherited = EntriesUtils::kInheritedCredential;
const QString kTop = QString::fromLatin1(EntriesUtils::kTopOfVault);

DecryptedEntry credentialEntry(const QString& id, const QString& group, const QString& parentId, Json extra = {}) {
    if (!extra.is_object())
        extra = Json::object();
    extra["ConnectionType"] = kCredentialType;
    if (!extra.contains("Credentials"))
        extra["Credentials"] = Json{{"UserName", "admin"}, {"SafePassword", "pw"}};
    return sessionEntry(id, group, parentId, extra);
}

QString idOf(const std::optional<DecryptedEntry>& entry) {
    return entry ? entry->id.value_or(QStringLiteral("(no id)")) : QStringLiteral("(nothing)");
}

}  // namespace

TEST(CredentialInheritance, LinksAreFollowedToTheEntryThatSuppliesTheCredentials) {
    const DecryptedEntry root = rootEntry();
    const DecryptedEntry keeper = folderEntry(QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("root"),
                                              Json{{"GroupDetails", Json{{"SafePassword", "folder-pw"}}}});
    const DecryptedEntry plain = credentialEntry(QStringLiteral("cred"), QStringLiteral("F"), QStringLiteral("f"));
    const DecryptedEntry inheriting = credentialEntry(QStringLiteral("inh"), QStringLiteral("F"), QStringLiteral("f"),
                                                      Json{{"CredentialConnectionID", kInherited}});
    const QList<DecryptedEntry> all{root, keeper, plain, inheriting};
    struct Case {
        const char* what;
        std::string source;
        const char* expected;
    };
    const Case cases[] = {
        {"a credential entry", "cred", "cred"},
        {"a credential entry that inherits in turn", "inh", "f"},
        {"the none value", EntriesUtils::kNoCredential, "e"},
        {"my default", EntriesUtils::kMyDefaultCredential, "e"},
        {"an id the vault lacks", "elsewhere", "e"},
    };
    for (const Case& t : cases) {
        const DecryptedEntry e = sessionEntry(QStringLiteral("e"), QStringLiteral("F"), QStringLiteral("f"),
                                              Json{{"CredentialConnectionID", t.source}});
        EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(e, &all).id, QString::fromLatin1(t.expected)) << t.what;
    }
    const DecryptedEntry own = sessionEntry(QStringLiteral("own"), QStringLiteral("F"), QStringLiteral("f"));
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(own, &all).id, QStringLiteral("own"));
    const DecryptedEntry linked =
        sessionEntry(QStringLiteral("e"), QString(), kTop, Json{{"CredentialConnectionID", "cred"}});
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(linked, nullptr).id, QStringLiteral("e"));
    const QList<DecryptedEntry> none;
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(linked, &none).id, QStringLiteral("e"));
}

TEST(CredentialInheritance, InheritedSourcesSkipShortcutsAndReachTheRootOnlyWithAPassword) {
    const DecryptedEntry keeper = folderEntry(QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("root"),
                                              Json{{"GroupDetails", Json{{"SafePassword", "folder-pw"}}}});
    const DecryptedEntry shortcut =
        treeEntry(QStringLiteral("s"),
                  Json{{"ConnectionType", kShortcutType}, {"Group", "F\\S"}, {"CredentialConnectionID", "anything"}},
                  QStringLiteral("f"), 2);
    const DecryptedEntry below = sessionEntry(QStringLiteral("e"), QStringLiteral("F\\S"), QStringLiteral("s"),
                                              Json{{"CredentialConnectionID", kInherited}});
    const QList<DecryptedEntry> withShortcut{rootEntry(), keeper, shortcut, below};
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(below, &withShortcut).id, QStringLiteral("f"));

    const DecryptedEntry empty = folderEntry(QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("root"));
    const DecryptedEntry inheriting = sessionEntry(QStringLiteral("e"), QStringLiteral("F"), QStringLiteral("f"),
                                                   Json{{"CredentialConnectionID", kInherited}});
    const QList<DecryptedEntry> rootWithPassword{
        rootEntry(QStringLiteral("root"), Json{{"Root", Json{{"SafePassword", "root-pw"}}}}), empty, inheriting};
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(inheriting, &rootWithPassword).id, QStringLiteral("root"));
    const QList<DecryptedEntry> bareRoot{rootEntry(), empty, inheriting};
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(inheriting, &bareRoot).id, QStringLiteral("e"));
}

TEST(CredentialInheritance, LinksThatLoopStillEnd) {
    const DecryptedEntry a =
        credentialEntry(QStringLiteral("a"), QString(), kTop, Json{{"CredentialConnectionID", "b"}});
    const DecryptedEntry b =
        credentialEntry(QStringLiteral("b"), QString(), kTop, Json{{"CredentialConnectionID", "a"}});
    const DecryptedEntry self =
        credentialEntry(QStringLiteral("self"), QString(), kTop, Json{{"CredentialConnectionID", "self"}});
    const QList<DecryptedEntry> all{a, b, self};
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(a, &all).id, QStringLiteral("b"));
    EXPECT_EQ(EntriesUtils::getInheritedOrLinkedEntry(self, &all).id, QStringLiteral("self"));
}

TEST(CredentialInheritance, RecursiveSearchThroughTheFolders) {
    const DecryptedEntry root = rootEntry();
    const DecryptedEntry withDetails = folderEntry(QStringLiteral("f1"), QStringLiteral("F1"), QStringLiteral("root"),
                                                   Json{{"GroupDetails", Json{{"UserName", ""}}}});
    const DecryptedEntry naming = folderEntry(QStringLiteral("f1"), QStringLiteral("F1"), QStringLiteral("root"),
                                              Json{{"CredentialConnectionID", EntriesUtils::kNoCredential}});
    const DecryptedEntry inheritingFolder =
        folderEntry(QStringLiteral("f2"), QStringLiteral("F1\\F2"), QStringLiteral("f1"),
                    Json{{"CredentialConnectionID", kInherited}});
    const DecryptedEntry plainFolder =
        folderEntry(QStringLiteral("f2"), QStringLiteral("F1\\F2"), QStringLiteral("f1"));
    const DecryptedEntry e = sessionEntry(QStringLiteral("e"), QStringLiteral("F1\\F2"), QStringLiteral("f2"),
                                          Json{{"CredentialConnectionID", kInherited}});
    const DecryptedEntry inFirst = sessionEntry(QStringLiteral("e"), QStringLiteral("F1"), QStringLiteral("f1"),
                                                Json{{"CredentialConnectionID", kInherited}});
    struct Case {
        const char* what;
        QList<DecryptedEntry> vault;
        const char* expected;
    };
    const Case cases[] = {
        {"an inheriting parent passes the search on", {root, withDetails, inheritingFolder, e}, "f1"},
        {"a parent naming the none value is the source", {root, naming, inFirst}, "f1"},
        {"a source above the parent is skipped; the root ends the walk", {root, naming, plainFolder, e}, "root"},
        {"no folder supplies anything and no root", {naming, plainFolder, e}, "(nothing)"},
    };
    for (const Case& t : cases) {
        const DecryptedEntry& entry = t.vault.last();
        EXPECT_EQ(idOf(EntriesUtils::getRecursiveInheritedCredentialEntry(&entry, t.vault)),
                  QString::fromLatin1(t.expected))
            << t.what;
    }
    const QList<DecryptedEntry> vault{root, naming, inFirst};
    EXPECT_FALSE(
        EntriesUtils::getRecursiveInheritedCredentialEntry(&inFirst, vault, EntriesUtils::kMaxInheritanceLevel));
    EXPECT_TRUE(
        EntriesUtils::getRecursiveInheritedCredentialEntry(&inFirst, vault, EntriesUtils::kMaxInheritanceLevel - 1));
    EXPECT_FALSE(EntriesUtils::getRecursiveInheritedCredentialEntry(nullptr, vault));

    QObject context;
    QString loaded;
    auto load = [&](const QString& vaultId) {
        loaded = vaultId;
        return QtFuture::makeReadyFuture(QList<DecryptedEntry>(vault));
    };
    const auto found = await(EntriesUtils::getAncestorDecryptedEntry(QStringLiteral("v1"), inFirst, load, &context));
    ASSERT_TRUE(found);
    EXPECT_EQ(idOf(*found), QStringLiteral("f1"));
    EXPECT_EQ(loaded, QStringLiteral("v1"));
}

TEST(CredentialInheritance, OneTimePasswordSettingsComeFromTheNearestFolderThatHasThem) {
    const DecryptedEntry outer = folderEntry(QStringLiteral("f1"), QStringLiteral("F1"), QStringLiteral("root"),
                                             Json{{"OTP", Json{{"SafeKey", "key"}}}});
    const DecryptedEntry plain = folderEntry(QStringLiteral("f2"), QStringLiteral("F1\\F2"), QStringLiteral("f1"));
    const DecryptedEntry pointing = folderEntry(QStringLiteral("f2"), QStringLiteral("F1\\F2"), QStringLiteral("f1"),
                                                Json{{"OTP", Json{{"SourceMode", 1}, {"ConnectionID", "otp"}}}});
    const DecryptedEntry holder = credentialEntry(QStringLiteral("otp"), QString(), kTop);
    const DecryptedEntry e = sessionEntry(QStringLiteral("e"), QStringLiteral("F1\\F2"), QStringLiteral("f2"));
    const QList<DecryptedEntry> own{rootEntry(), outer, plain, e};
    EXPECT_EQ(idOf(EntriesUtils::getInheritedOtpEntry(e, &own)), QStringLiteral("f1"));
    const QList<DecryptedEntry> linked{rootEntry(), outer, pointing, holder, e};
    EXPECT_EQ(idOf(EntriesUtils::getInheritedOtpEntry(e, &linked)), QStringLiteral("otp"));
    const QList<DecryptedEntry> missing{rootEntry(), outer, pointing, e};
    EXPECT_FALSE(EntriesUtils::getInheritedOtpEntry(e, &missing));
    EXPECT_FALSE(EntriesUtils::getInheritedOtpEntry(e, nullptr));
}

TEST(CredentialInheritance, UsablePasswords) {
    auto text = [](std::optional<QString> value) {
        PasswordResult r;
        r.kind = PasswordResult::Kind::Text;
        r.text = std::move(value);
        return r;
    };
    PasswordResult list;
    list.kind = PasswordResult::Kind::List;
    list.list = Json::array({Json{{"SafePassword", "x"}}});
    PasswordResult mail;
    mail.kind = PasswordResult::Kind::EmailAccount;
    mail.pop3 = QString();
    mail.smtp = QStringLiteral("s");
    PasswordResult emptyMail;
    emptyMail.kind = PasswordResult::Kind::EmailAccount;
    emptyMail.imap = QString();
    PasswordResult card;
    card.kind = PasswordResult::Kind::CreditCard;
    card.pin = QStringLiteral("1234");
    PasswordResult emptyCard;
    emptyCard.kind = PasswordResult::Kind::CreditCard;
    const std::pair<PasswordResult, bool> cases[] = {
        {PasswordResult(), false},
        {text(QStringLiteral("pw")), true},
        {text(QString()), false},
        {list, false},
        {mail, true},
        {emptyMail, false},
        {card, true},
        {emptyCard, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(EntriesUtils::hasValidPassword(cases[i].first), cases[i].second) << i;
}

TEST(CredentialInheritance, CredentialSourceValues) {
    const std::pair<std::optional<QString>, bool> cases[] = {
        {QString(), false},
        {std::nullopt, true},
        {QString::fromLatin1(EntriesUtils::kPersonalCredential), true},
        {QString::fromLatin1(EntriesUtils::kMyPrivilegedAccountCredential), true},
        {QString::fromLatin1(EntriesUtils::kInheritedCredential), false},
        {QString::fromLatin1(EntriesUtils::kInheritedCredentialSecondForm), false},
        {QString::fromLatin1(EntriesUtils::kLinkedHostCredential), false},
        {QStringLiteral("45479560-173E-435D-8848-C22F863FDC96"), false},
        {QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang4105{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\n"
                        "\\viewkind4\\uc1\\pard\\f0\\fs17\\par\n}\n"),
         false},
        {QStringLiteral("6d1f1e8e-0000-4000-8000-000000000001"), true},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(EntriesUtils::isCredentialRepositoryType(value), expected)
            << value.value_or(QStringLiteral("(none)")).toStdString();

    const DecryptedEntry credential = credentialEntry(QStringLiteral("c"), QString(), kTop);
    const DecryptedEntry unrelated = sessionEntry(QStringLiteral("x"), QString(), kTop);
    const DecryptedEntry data =
        sessionEntry(QStringLiteral("d"), QString(), kTop,
                     Json{{"ConnectionType", kDataEntryType}, {"DataEntry", Json{{"CredentialConnectionID", "c"}}}});
    const DecryptedEntry session =
        sessionEntry(QStringLiteral("s"), QString(), kTop, Json{{"CredentialConnectionID", "c"}});
    EXPECT_EQ(idOf(EntriesUtils::getFirstDecryptedEntryLinkedToCredential(credential, {unrelated, data, session})),
              QStringLiteral("d"));
    EXPECT_EQ(idOf(EntriesUtils::getFirstDecryptedEntryLinkedToCredential(credential, {unrelated, session})),
              QStringLiteral("s"));
    EXPECT_FALSE(EntriesUtils::getFirstDecryptedEntryLinkedToCredential(unrelated, {data, session}));
}

TEST(UserVaultCredentials, SearchTextOfAnEntry) {
    const std::string search = EntriesUtils::kUserVaultSearchCredential;
    const std::string none = EntriesUtils::kNoCredential;
    struct Case {
        const char* what;
        Json document;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"search value", Json{{"CredentialConnectionID", search}, {"CredentialPrivateVaultSearchString", "svc"}},
         QStringLiteral("svc")},
        {"none value", Json{{"CredentialConnectionID", none}, {"CredentialPrivateVaultSearchString", "svc"}},
         QStringLiteral("svc")},
        {"inherited value", Json{{"CredentialConnectionID", kInherited}, {"CredentialPrivateVaultSearchString", "svc"}},
         std::nullopt},
        {"empty text", Json{{"CredentialConnectionID", search}, {"CredentialPrivateVaultSearchString", ""}},
         std::nullopt},
        {"falls back to the data-entry text",
         Json{{"CredentialConnectionID", none}, {"DataEntry", Json{{"PrivateVaultSearchString", "d"}}}},
         QStringLiteral("d")},
        {"data entry reads its own source and text",
         Json{{"ConnectionType", kDataEntryType},
              {"CredentialConnectionID", kInherited},
              {"DataEntry", Json{{"CredentialConnectionID", search}, {"PrivateVaultSearchString", "d"}}}},
         QStringLiteral("d")},
        {"data entry falls back to the entry's text",
         Json{{"ConnectionType", kDataEntryType},
              {"CredentialPrivateVaultSearchString", "c"},
              {"DataEntry", Json{{"CredentialConnectionID", search}}}},
         QStringLiteral("c")},
    };
    for (const Case& t : cases) {
        const DecryptedEntry entry = sessionEntry(QStringLiteral("e"), QString(), kTop, t.document);
        EXPECT_EQ(UserVaultCredentials::getCredentialUserVaultSearchString(&entry), t.expected) << t.what;
    }
    EXPECT_FALSE(UserVaultCredentials::getCredentialUserVaultSearchString(nullptr));
}

TEST(UserVaultCredentials, OnlyADefaultCredentialOfThatNameIsFound) {
    models::Vault userVault;
    userVault.id = QStringLiteral("user-vault");
    const DecryptedEntry match = credentialEntry(QStringLiteral("svc"), QString(), kTop);
    const DecryptedEntry apiKey =
        credentialEntry(QStringLiteral("svc"), QString(), kTop, Json{{"Credentials", Json{{"CredentialType", 49}}}});
    QObject context;
    int loads = 0;
    auto loaderOf = [&](QList<DecryptedEntry> entries) {
        return [&loads, entries](const QString& vaultId) {
            ++loads;
            EXPECT_EQ(vaultId, QStringLiteral("user-vault"));
            return QtFuture::makeReadyFuture(QList<DecryptedEntry>(entries));
        };
    };
    const auto found = await(UserVaultCredentials::findCredentialInUserVault(
        QStringLiteral("svc"), userVault, loaderOf({sessionEntry(QStringLiteral("other"), QString(), kTop), match}),
        &context));
    ASSERT_TRUE(found);
    EXPECT_EQ(idOf(found->credential), QStringLiteral("svc"));
    EXPECT_EQ(found->userVault->id, QStringLiteral("user-vault"));
    EXPECT_EQ(found->entries->size(), 2);

    const auto notDefault = await(UserVaultCredentials::findCredentialInUserVault(QStringLiteral("svc"), userVault,
                                                                                  loaderOf({apiKey, match}), &context));
    ASSERT_TRUE(notDefault);
    EXPECT_FALSE(notDefault->credential || notDefault->userVault || notDefault->entries);

    const int before = loads;
    const auto noVault = await(UserVaultCredentials::findCredentialInUserVault(QStringLiteral("svc"), std::nullopt,
                                                                               loaderOf({match}), &context));
    ASSERT_TRUE(noVault);
    EXPECT_FALSE(noVault->credential);
    EXPECT_EQ(loads, before);
}
