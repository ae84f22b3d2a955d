#include "core/i18n/LocaleFiles.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/StringFormat.h"
#include "core/i18n/Translate.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::i18n;

namespace {

struct LocaleCase {
    const char* language;
    const char* country;
    const char* table;
};

class TableForLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(TableForLocale, PicksTheFileOfTheLanguage) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(LocaleFiles::tableForLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country)),
              QString::fromLatin1(c.table));
}

INSTANTIATE_TEST_SUITE_P(Locales, TableForLocale,
                         testing::Values(LocaleCase{"en", "GB", "en_US"}, LocaleCase{"en", "", "en_US"},
                                         LocaleCase{"zh", "", "zh-TW"}, LocaleCase{"zh", "HK", "zh-TW"},
                                         LocaleCase{"zh", "CHS", "zh-CHS"}, LocaleCase{"de", "AT", "de"},
                                         LocaleCase{"fr", "", "fr"},
                                         // unknown languages never name a file of their own
                                         LocaleCase{"pt", "BR", "en_US"}, LocaleCase{"../../etc/x", "", "en_US"}));

TEST(LocaleFiles, SupportIsByCanonicalLanguage) {
    EXPECT_TRUE(LocaleFiles::isSupported(QStringLiteral("en")));
    EXPECT_TRUE(LocaleFiles::isSupported(QStringLiteral("zh")));
    EXPECT_FALSE(LocaleFiles::isSupported(QStringLiteral("pt")));
    EXPECT_EQ(LocaleFiles::canonicalLanguage(QStringLiteral("iw")), QStringLiteral("he"));
    EXPECT_FALSE(LocaleFiles::isSupported(QStringLiteral("iw")));
    EXPECT_EQ(LocaleFiles::canonicalRegion(QStringLiteral("DD")), QStringLiteral("DE"));
}

struct TagCase {
    const char* tag;
    const char* table;
};

class TableForTag : public testing::TestWithParam<TagCase> {};

TEST_P(TableForTag, OnlyKnownTagsSelectATable) {
    EXPECT_EQ(LocaleFiles::tableForTag(QString::fromLatin1(GetParam().tag)), QString::fromLatin1(GetParam().table));
}

INSTANTIATE_TEST_SUITE_P(Tags, TableForTag,
                         testing::Values(TagCase{"EN-US", "en_US"}, TagCase{"en", "en_US"}, TagCase{"EN", "en_US"},
                                         TagCase{"fr", "fr"}, TagCase{"zh-CHS", "zh-CHS"},
                                         TagCase{"../secrets", "en_US"}, TagCase{"/etc/passwd", "en_US"},
                                         TagCase{"xx", "en_US"}));

TEST(StringFormat, FillsIndexedPlaceholders) {
    EXPECT_EQ(formatText(QStringLiteral("{0} and {1}"), {QStringLiteral("a")}), QStringLiteral("a and {1}"));
    EXPECT_EQ(formatText(QStringLiteral("{0}{0}-{1}"), {QStringLiteral("x"), QStringLiteral("y")}),
              QStringLiteral("xx-y"));
    EXPECT_EQ(formatText(QStringLiteral("none"), {}), QStringLiteral("none"));
}

class LocalizationsTest : public testing::Test {
protected:
    void SetUp() override {
        write(QStringLiteral("en_US"), R"({"lblHello": "Hello {0}", "lblOnlyEnglish": "English only", "n": 3})");
        write(QStringLiteral("de"), R"({"lblHello": "Hallo {0}"})");
        write(QStringLiteral("fr"), R"(not json)");
    }
    void write(const QString& table, const char* text) {
        QFile file(dir.filePath(table + QStringLiteral(".json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(LocalizationsTest, FallsBackToEnglishThenToTheKey) {
    Localizations german(dir.path());
    ASSERT_TRUE(german.load(QStringLiteral("de"), QStringLiteral("DE")));
    EXPECT_EQ(german.translate(QStringLiteral("lblHello"), {QStringLiteral("Ada")}), QStringLiteral("Hallo Ada"));
    EXPECT_EQ(german.translate(QStringLiteral("lblOnlyEnglish")), QStringLiteral("English only"));
    EXPECT_FALSE(german.exists(QStringLiteral("lblOnlyEnglish")));
    EXPECT_TRUE(german.exists(QStringLiteral("lblHello")));
    EXPECT_EQ(german.translate(QStringLiteral("lblMissing {0}"), {QStringLiteral("x")}),
              QStringLiteral("lblMissing {0}"));
    EXPECT_EQ(german.translate(QStringLiteral("n")), QStringLiteral("3"));
    EXPECT_EQ(german.languageTag(), QStringLiteral("de-DE"));
}

TEST_F(LocalizationsTest, MalformedOrMissingTableFailsTheLoad) {
    Localizations french(dir.path());
    EXPECT_FALSE(french.load(QStringLiteral("fr")));
    Localizations spanish(dir.path());
    EXPECT_FALSE(spanish.load(QStringLiteral("es")));
    EXPECT_EQ(spanish.translate(QStringLiteral("lblHello")), QStringLiteral("lblHello"));
}

TEST_F(LocalizationsTest, SpecificLanguageKeepsPlaceholdersAndNeverLeavesTheFolder) {
    Localizations english(dir.path());
    ASSERT_TRUE(english.load(QStringLiteral("en"), QStringLiteral("US")));
    EXPECT_EQ(english.translateToSpecificLanguage(QStringLiteral("lblHello"), QStringLiteral("de")),
              QStringLiteral("Hallo {0}"));
    EXPECT_EQ(english.translateToSpecificLanguage(QStringLiteral("lblHello"), QStringLiteral("EN-US")),
              QStringLiteral("Hello {0}"));
    EXPECT_EQ(english.translateToSpecificLanguage(QStringLiteral("lblHello"), QStringLiteral("../../x")),
              QStringLiteral("Hello {0}"));
}

TEST(Translate, UsesTheActiveTable) {
    setActiveLocalizations(nullptr);
    EXPECT_EQ(translate(QStringLiteral("lblCancel")), QStringLiteral("lblCancel"));
    EXPECT_EQ(translate(QString()), QString(QLatin1String("")));
    EXPECT_EQ(activeLanguageTag(), QString());

    auto english = std::make_shared<Localizations>();
    ASSERT_TRUE(english->load(QStringLiteral("en"), QStringLiteral("US")));
    setActiveLocalizations(english);
    EXPECT_EQ(translate(QStringLiteral("lblCancel")), QStringLiteral("Cancel"));
    EXPECT_EQ(translate(QStringLiteral("lblCancel"), TranslateOptions{true, {}}), QStringLiteral("cancel"));
    EXPECT_EQ(activeLanguageTag(), QStringLiteral("en-US"));
    setActiveLocalizations(nullptr);
}

TEST(Translate, ActivatingALocaleFallsBackToEnglish) {
    ASSERT_TRUE(activateLocale(QStringLiteral("pt"), QStringLiteral("BR")));
    EXPECT_EQ(activeLanguageTag(), QStringLiteral("en-BR"));
    EXPECT_EQ(translate(QStringLiteral("lblCancel")), QStringLiteral("Cancel"));
    ASSERT_TRUE(activateLocale(QStringLiteral("de"), QStringLiteral("DE")));
    EXPECT_EQ(translate(QStringLiteral("lblCancel")), QStringLiteral("Cancel"));  // German table starts empty
    setActiveLocalizations(nullptr);
}

TEST(EmbeddedTables, AllFifteenTablesLoad) {
    for (const QString& tag : LocaleFiles::supportedTags()) {
        Localizations table;
        const QString language = tag.section(QLatin1Char('-'), 0, 0);
        const QString country = tag.section(QLatin1Char('-'), 1, 1);
        EXPECT_TRUE(table.load(language, country)) << tag.toStdString();
    }
}

}  // namespace
