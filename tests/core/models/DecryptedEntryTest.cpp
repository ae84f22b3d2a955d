// The decrypted entry: its written form, its copy for editing and the queries screens ask of it.
#include "core/models/DecryptedEntry.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::models;

namespace {

// An entry built from a document, metadata and state given as JSON texts (nullptr: absent).
DecryptedEntry entry(const char* connection, const char* metadata = nullptr, const char* state = nullptr) {
    DecryptedEntry e;
    if (connection)
        e.connection = schema::Connection::fromJson(Json::parse(connection));
    if (metadata)
        e.metadata = EntryMetaData::fromJson(Json::parse(metadata));
    if (state)
        e.resolvedState = EntryState::fromJson(Json::parse(state));
    return e;
}

const QDateTime kNow(QDate(2025, 6, 1), QTime(10, 0), Qt::LocalTime);

// A document whose meta information expires at `now` plus the given minutes.
DecryptedEntry expiringIn(std::int64_t minutes) {
    const QDateTime at = kNow.addSecs(minutes * 60);
    const std::string text = at.toString(Qt::ISODate).toStdString();
    const Json doc = {{"ConnectionType", 26}, {"MetaInformation", {{"Expiration", text}}}};
    DecryptedEntry e;
    e.connection = schema::Connection::fromJson(doc);
    return e;
}

}  // namespace

TEST(DecryptedEntry, KindOfItem) {
    struct Case {
        const char* name;
        const char* connection;
        const char* metadata;
        bool folder;
        bool root;
    };
    const Case cases[] = {
        {"metadata folder beats a credential document", R"({"ConnectionType": 26})", R"({"connectionType": 25})", true,
         false},
        {"document decides without metadata type", R"({"ConnectionType": 25})", R"({"name": "x"})", true, false},
        {"PAM root by sub type", R"({"ConnectionType": 124, "ConnectionSubType": "Root"})", nullptr, false, true},
        {"PAM root overruled by metadata", R"({"ConnectionType": 124, "ConnectionSubType": "Root"})",
         R"({"connectionType": 26})", false, false},
        {"root document", R"({"ConnectionType": 92})", nullptr, false, true},
        {"no document", nullptr, nullptr, false, false},
    };
    for (const auto& c : cases) {
        const auto e = entry(c.connection, c.metadata);
        EXPECT_EQ(e.isFolder(), c.folder) << c.name;
        EXPECT_EQ(e.isRoot(), c.root) << c.name;
    }
}

TEST(DecryptedEntry, DataEntryAndCredentialKinds) {
    const auto dataEntry = [](int kind) {
        return entry(
            ("{\"ConnectionType\": 32, \"DataEntry\": {\"ConnectionTypeInfos\": [{\"DataEntryConnectionType\": " +
             std::to_string(kind) + "}]}}")
                .c_str());
    };
    EXPECT_TRUE(dataEntry(10).isSecureNote());
    EXPECT_TRUE(dataEntry(2).isCreditCard());
    EXPECT_TRUE(dataEntry(15).isWIFI());
    EXPECT_TRUE(dataEntry(17).isDriverLicense());
    EXPECT_TRUE(dataEntry(12).isPassport());
    EXPECT_TRUE(dataEntry(18).isSocialSecurityNumber());
    EXPECT_TRUE(dataEntry(6).isCustomOtherDataEntry());
    EXPECT_FALSE(dataEntry(6).isSecureNote());
    EXPECT_FALSE(entry(R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": []}})").dataEntryKind());

    struct Case {
        const char* connection;
        bool expected;
    };
    const Case credentials[] = {
        {R"({"ConnectionType": 26})", true},
        {R"({"ConnectionType": 26, "Credentials": {}})", true},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 0}})", true},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 39}})", true},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 62}})", false},
        {R"({"ConnectionType": 1})", false},
    };
    for (const auto& c : credentials)
        EXPECT_EQ(entry(c.connection).isUsernamePasswordOrPasswordList(), c.expected) << c.connection;
}

TEST(DecryptedEntry, SessionsAndDraevoSupport) {
    EXPECT_TRUE(entry(R"({"ConnectionType": 1})").isSession());
    EXPECT_TRUE(entry(R"({"ConnectionType": 116})").isSession());
    EXPECT_FALSE(entry(R"({"ConnectionType": 26})").isSession());
    EXPECT_FALSE(entry(nullptr).isSession());

    auto credential = entry(R"({"ConnectionType": 26})");
    EXPECT_TRUE(credential.shouldOpenWithOstrelOrPontrel([](DecryptedEntry&) { return false; }));
    EXPECT_FALSE(credential.shouldOpenWithOstrelOrPontrel([](DecryptedEntry&) { return true; }));

    struct Case {
        const char* connection;
        bool expected;
    };
    const Case cases[] = {
        {R"({"ConnectionType": 5})", true},
        {R"({"ConnectionType": 32, "ConnectionSubType": "SecureNote"})", true},
        {R"({"ConnectionType": 32, "ConnectionSubType": "Wifi"})", false},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 62}})", true},
        {R"({"ConnectionType": 26, "Credentials": {"CredentialType": 39}})", false},
        {R"({"ConnectionType": 26})", true},
        {R"({"ConnectionType": 3})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entry(c.connection).isSupportedDraevo(true), c.expected) << c.connection;
        EXPECT_FALSE(entry(c.connection).isSupportedDraevo(false)) << c.connection;
    }
}

TEST(DecryptedEntry, HolderOfCheckoutLockAndOpening) {
    const auto me = std::optional<QString>(QStringLiteral("me"));
    const auto other = entry(nullptr, nullptr, R"({"isLockedForEdit": true, "lockedAudit": {"createdBy": "other"}})");
    EXPECT_FALSE(other.isLockedByMe(me));
    const auto mine = entry(nullptr, nullptr, R"({"isLockedForEdit": true, "lockedAudit": {"createdBy": "me"}})");
    EXPECT_TRUE(mine.isLockedByMe(me));
    const auto modified =
        entry(nullptr, nullptr, R"({"isCheckedOut": true, "checkoutAudit": {"createdBy": "me", "modifiedBy": "x"}})");
    EXPECT_FALSE(modified.isCheckedOutByMe(me));
    const auto noAudit = entry(nullptr, nullptr, R"({"isOpened": true})");
    EXPECT_FALSE(noAudit.isOpenedByMe(me));
    EXPECT_TRUE(noAudit.isOpenedByMe(std::nullopt));
    EXPECT_FALSE(entry(nullptr, nullptr, R"({"isOpened": false})").isOpenedByMe(std::nullopt));
}

TEST(DecryptedEntry, ExpiryTexts) {
    struct Case {
        std::int64_t minutes;
        const char* text;
    };
    const Case cases[] = {
        {20, "20 minute(s)"},           {5 * 60, "5 hour(s)"},
        {3 * 1440 + 60, "3 day(s)"},    {31 * 1440, "more than 30 day(s)"},
        {-90, "1 hour(s) ago"},         {-45 * 1440, "1 month(s) ago"},
        {-400 * 1440, "1 year(s) ago"}, {-10, "10 minute(s) ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expiringIn(c.minutes).expirationStatus(kNow), QString::fromLatin1(c.text)) << c.minutes;
}

TEST(DecryptedEntry, ExpiredAndExpiring) {
    EXPECT_FALSE(expiringIn(0).isExpiring(kNow.addSecs(-30)));  // 30 seconds ahead: no whole minute
    EXPECT_TRUE(expiringIn(43200).isExpiring(kNow));
    EXPECT_FALSE(expiringIn(43201).isExpiring(kNow));
    EXPECT_TRUE(expiringIn(-1).isExpired(kNow));
    EXPECT_FALSE(expiringIn(1).isExpired(kNow));

    const auto expiredNote = entry(
        R"({"ConnectionType": 32, "Status": "{7B926104-9C7E-4c91-BDAC-DFCCC36B8D70}",
            "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 10}]}})");
    EXPECT_TRUE(expiredNote.isExpired(kNow));
    const auto cardWithoutExpiry = entry(
        R"({"ConnectionType": 32, "Status": "{7B926104-9C7E-4c91-BDAC-DFCCC36B8D70}",
            "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}], "CreditCardExpirationMonth": "",
                          "CreditCardExpirationYear": "2020"}})");
    EXPECT_FALSE(cardWithoutExpiry.isExpired(kNow));
    EXPECT_FALSE(cardWithoutExpiry.isExpiring(kNow));
    EXPECT_FALSE(cardWithoutExpiry.expiringDate());

    const auto card = entry(
        R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}],
            "CreditCardExpirationMonth": "6", "CreditCardExpirationYear": "2025"}})");
    EXPECT_EQ(card.expiringDate(), QDateTime(QDate(2025, 6, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_TRUE(card.isExpired(kNow));

    // Days and hours to an expiry on 5 June and on 1 June, at 10:00 on 1 June.
    const auto on = [](int day) {
        const Json doc = {{"ConnectionType", 26},
                          {"MetaInformation", {{"Expiration", "2025-06-0" + std::to_string(day) + "T18:30:00"}}}};
        DecryptedEntry e;
        e.connection = schema::Connection::fromJson(doc);
        return e;
    };
    EXPECT_EQ(on(5).expiringInDays(kNow), 4);
    EXPECT_EQ(on(5).expiringInHours(kNow), 86);
    EXPECT_EQ(on(1).expiringInDays(kNow), 0);
    EXPECT_EQ(on(1).expiringInHours(kNow), -10);
    EXPECT_EQ(entry(R"({"ConnectionType": 26})").expiringInDays(kNow), 0);

    // The dashboard's sort date of a password list whose second item expired.
    const auto list = entry(R"({"ConnectionType": 26, "Credentials": {"PasswordList": [
        {"ExpirationDateTimeString": "2030-01-01T00:00:00"}, {"ExpirationDateTimeString": "2024-01-01T00:00:00"}]}})");
    EXPECT_EQ(list.getExpirationDateString(kNow), QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(entry(R"({"ConnectionType": 26})").getExpirationDateString(kNow), kNow);
}

TEST(DecryptedEntry, RestrictedEntries) {
    DecryptedEntry e;
    EXPECT_FALSE(e.isRestrictedEntry());
    e.aggregatedUserPermissions.emplace();
    e.aggregatedUserPermissions->viewEntries.reset();  // says nothing of viewing
    EXPECT_FALSE(e.isRestrictedEntry());
    e.aggregatedUserPermissions->viewEntries = false;
    EXPECT_TRUE(e.isRestrictedEntry());
    e.aggregatedUserTemporaryPermissions.emplace().viewEntries =
        ExpireBool::fromJson(Json::parse(R"({"expireInMinutes": 0, "value": true})"));
    EXPECT_TRUE(e.isRestrictedEntry());
    e.aggregatedUserTemporaryPermissions->viewEntries->expireInMinutes = 3;
    EXPECT_FALSE(e.isRestrictedEntry());
}

TEST(DecryptedEntry, WrittenFormAndClone) {
    DecryptedEntry fresh;
    EXPECT_EQ(fresh.unhealthyFlags, 0);
    EXPECT_FALSE(fresh.isFavoriteEntry || fresh.isShortcutDraevo || fresh.isSensitivePromptViewed ||
                 fresh.isPasswordPromptViewed);

    auto e = entry(R"({"ConnectionType": 26, "Name": "n"})", R"({"name": "n"})", R"({"isOpened": true})");
    e.version = QStringLiteral("7");
    e.passwordKey = QStringLiteral("key");
    e.unhealthyFlags = InvalidData | ParentNotFound;
    const Json written = e.toJson();
    EXPECT_EQ(written.size(), 10u);
    EXPECT_EQ(written["version"], "7");

    DecryptedEntry copy = e.clone();
    EXPECT_TRUE(copy.connection == e.connection);
    EXPECT_TRUE(copy.metadata == e.metadata);
    EXPECT_FALSE(copy.passwordKey);
    EXPECT_EQ(copy.unhealthyFlags, e.unhealthyFlags);
    copy.connection->name = QStringLiteral("changed");
    copy.metadata->name = QStringLiteral("changed");
    EXPECT_EQ(e.connection->name, QStringLiteral("n"));
    EXPECT_EQ(e.metadata->name, QStringLiteral("n"));

    EXPECT_EQ(e.unhealthyMessageKeys(), QStringList({"TheEntryDataIsInvalid", "TheParentEntryIsNotFound"}));
    EXPECT_EQ(DecryptedEntry::labelKeyOf(*e.connection), QStringLiteral("ConnectionType.Credential"));
}
