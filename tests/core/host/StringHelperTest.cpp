#include "core/host/LogHelper.h"
#include "core/host/StringHelper.h"

#include <gtest/gtest.h>

using tessary::Json;
using tessary::StringHelper;

TEST(StringHelper, DecodeSafe) {
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QString()), Json(""));
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("  {\"a\":1}")), Json::parse(R"({"a":1})"));
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("word")), Json("word"));
    // base64 of ["x"]
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("WyJ4Il0=")), Json::parse(R"(["x"])"));
    // base64 whose content is no JSON stays the text it was
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("YWJj")), Json("YWJj"));
}

TEST(StringHelper, DecodeFailureIsReportedAndLoggedWithoutTheText) {
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("{secretword")), std::nullopt);
    const auto log = tessary::LogHelper::getContentOfLogFile();
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->contains(QStringLiteral("Error decoding json")));
    EXPECT_FALSE(log->contains(QStringLiteral("secretword")));
    tessary::LogHelper::dispose();
}

TEST(StringHelper, JsonKeepsValuesIntact) {
    // No-break and zero-width spaces are part of the value; stray ones between tokens are dropped.
    const QString value = QStringLiteral("pa\u00A0ss\u200Bword\u2028");
    const QString encoded = StringHelper::jsonEncodeSafe(Json{{"p", value.toStdString()}});
    EXPECT_EQ(StringHelper::jsonDecodeSafe(encoded), (Json{{"p", value.toStdString()}}));
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("\uFEFF{\u00A0\"p\" :\u200B\"a\u00A0b\"}")),
              (Json{{"p", "a\u00A0b"}}));
    // A raw control character inside a string is escaped rather than lost.
    EXPECT_EQ(StringHelper::jsonDecodeSafe(QStringLiteral("{\"p\":\"a\tb\"}")), (Json{{"p", "a\tb"}}));
    EXPECT_EQ(StringHelper::writeSecurePasswordOrSensitive(QStringLiteral("x"), 1),
              QStringLiteral("{\"Data\":\"x\",\"Type\":1}"));
}

TEST(StringHelper, Base64) {
    struct Case {
        const char* text;
        bool base64;
    };
    for (const auto& c : {Case{"abc", true}, Case{"a", false}, Case{"ab-_", true}, Case{"", false}, Case{"ab+/", true},
                          Case{"ab c", false}, Case{"a+-b", false}})
        EXPECT_EQ(StringHelper::isBase64Encoded(QString::fromLatin1(c.text)), c.base64) << c.text;
    EXPECT_EQ(StringHelper::addPaddingToBase64String(QStringLiteral("abcde")), QStringLiteral("abcde"));
    EXPECT_EQ(StringHelper::addPaddingToBase64String(QStringLiteral("ab")), QStringLiteral("ab=="));
    EXPECT_EQ(StringHelper::base64DecodeSafe(QStringLiteral("aGk")), QByteArray("hi"));
    EXPECT_EQ(StringHelper::base64DecodeSafe(QStringLiteral("_-8")), QByteArray("\xff\xef", 2));
    EXPECT_EQ(StringHelper::base64DecodeSafe(QStringLiteral("a")), std::nullopt);
}

TEST(StringHelper, Conversions) {
    EXPECT_EQ(StringHelper::utf8Decode(QStringLiteral("caf\u00C3\u00A9")), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(StringHelper::utf8Decode(QStringLiteral("caf\u00E9")), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(StringHelper::utf8Decode(std::nullopt), QString());
    EXPECT_EQ(StringHelper::specialCharacters(QString(QChar(0xD800))), QString(QChar(0xFFFD)));
    EXPECT_EQ(StringHelper::urlDecode(StringHelper::urlEncode(QStringLiteral("a b/é?x=1"))),
              QStringLiteral("a b/é?x=1"));
    EXPECT_EQ(StringHelper::urlEncode(QStringLiteral("a b/?")), QStringLiteral("a%20b/?"));
}

TEST(StringHelper, Formatting) {
    EXPECT_EQ(StringHelper::format(QStringLiteral("{0}-{1}"), {QStringLiteral("a"), std::nullopt}),
              QStringLiteral("a-"));
    EXPECT_EQ(StringHelper::format(QStringLiteral("{0}{1}"), {QStringLiteral("{1}"), QStringLiteral("b")}),
              QStringLiteral("bb"));
    EXPECT_EQ(StringHelper::format(std::nullopt, QStringLiteral("a")), QString());
    EXPECT_EQ(StringHelper::capitalizeFirstLetterMultiple(QStringLiteral("ab  cd")), QStringLiteral("Ab Cd "));
    EXPECT_EQ(StringHelper::capitalizeFirstLetterMultiple(QStringLiteral("ab")), QStringLiteral("Ab"));
    EXPECT_EQ(StringHelper::uppercaseFirstLetterInTags(QStringLiteral("<h>word</h> rest")),
              QStringLiteral("<h>Word</h> rest"));
    EXPECT_EQ(StringHelper::uppercaseFirstLetterInTags(QStringLiteral("pre<h>word</h>")),
              QStringLiteral("Pre<h>word</h>"));
}

TEST(StringHelper, Durations) {
    const QString days = QStringLiteral("Days");
    struct Case {
        int minutes;
        const char* text;
    };
    for (const auto& c :
         {Case{10079, "6 days 23 hours 59 minutes"}, Case{10080, "7 Days"}, Case{60, "1 hour"}, Case{120, "2 hours"},
          Case{0, ""}, Case{1505, "1 day 1 hour 5 minutes"}, Case{-3, "-3 minutes"}})
        EXPECT_EQ(StringHelper::convertMinutesToDuration(c.minutes, days), QString::fromUtf8(c.text)) << c.minutes;
    EXPECT_EQ(StringHelper::convertMinutesToHoursMinutes(125), std::make_pair(2, 5));
    EXPECT_EQ(StringHelper::convertMinutesToHoursMinutes(-1), std::make_pair(0, 0));
}

TEST(StringHelper, Hosts) {
    EXPECT_EQ(StringHelper::extractBaseDomain(QStringLiteral(" HTTPS://Host.Example.COM:8443/p?q=1#f ")),
              QStringLiteral("host.example.com"));
    EXPECT_EQ(StringHelper::extractBaseDomain(QStringLiteral("https://")), std::nullopt);
    EXPECT_EQ(StringHelper::extractBaseDomain(std::nullopt), std::nullopt);
    const QString prod = QStringLiteral("kestrin.example"), dev = QStringLiteral("dev.example");
    EXPECT_EQ(StringHelper::cleanKestrinUrl(QStringLiteral("https://acme.kestrin.example"), prod, dev),
              QStringLiteral("acme"));
    EXPECT_EQ(StringHelper::cleanKestrinUrl(QStringLiteral("https://acme.kestrin.example/x"), prod, dev),
              QStringLiteral("acme.kestrin.example"));
    EXPECT_EQ(StringHelper::cleanKestrinUrl(QStringLiteral("acme.dev.example"), prod, dev), QStringLiteral("acme"));
}
