#include "ui/kit/EntryIcons.h"
#include "ui/kit/IconPickerState.h"
#include "ui/kit/Icons.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace tessary::kit;

namespace {

constexpr int credential = entryTypeCode(EntryType::Credential);
constexpr int group = entryTypeCode(EntryType::Group);

TEST(EntryIcons, DefaultSetHas170DistinctPairsInOrder) {
    const auto& list = EntryIcons::imageList();
    ASSERT_EQ(list.size(), 170);
    QSet<char32_t> glyphs;
    QSet<QString> names;
    for (const auto& [icon, name] : list) {
        glyphs.insert(icon.codePoint);
        names.insert(name);
    }
    EXPECT_EQ(glyphs.size(), 170);
    EXPECT_EQ(names.size(), 170);
    EXPECT_EQ(list.first().second, QStringLiteral("SampleAccessPointA"));
    EXPECT_EQ(list.first().first, qIcon(0xECFA));
    EXPECT_EQ(list.last().second, QStringLiteral("SampleAzureKeyVault"));
    EXPECT_EQ(list.last().first, qIcon(0xEC5A));
    EXPECT_EQ(list.at(18).second, QStringLiteral("SampleBox"));  // position 19
}

TEST(EntryIcons, EveryEntryGlyphIsDrawnByTheIconTable) {
    for (const auto& [icon, name] : EntryIcons::imageList())
        EXPECT_TRUE(Icons::materialGlyph(icon).has_value() || !Icons::fontAvailable()) << name.toStdString();
}

// Every product glyph the screens name in code (qIcon(...) with a number) has a row that draws it;
// a missing row shows the fallback box instead of the icon.
TEST(Icons, EveryProductGlyphNamedInTheSourcesIsDrawn) {
    if (!Icons::fontAvailable())
        GTEST_SKIP() << "no Material font on this system";
    static const QRegularExpression named(QStringLiteral("\\bqIcon\\((0[xX][0-9A-Fa-f]+|[0-9]+)\\)"));
    QDirIterator it(QStringLiteral(TESSARY_SOURCE_DIR "/src/ui"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = named.globalMatch(text); match.hasNext();) {
            const QString number = match.next().captured(1);
            bool ok = false;
            const uint code = number.toUInt(&ok, 0);
            ASSERT_TRUE(ok) << number.toStdString();
            ++seen;
            EXPECT_TRUE(Icons::materialGlyph(qIcon(char32_t(code))).has_value())
                << number.toStdString() << " in " << file.fileName().toStdString();
        }
    }
    EXPECT_GT(seen, 20);
}

struct V3Case {
    QString name;
    bool dark;
    std::optional<QString> setName;  // nothing: the fallback glyph
    std::optional<QRgb> color;
};

class ImageNameV3 : public testing::TestWithParam<V3Case> {};

TEST_P(ImageNameV3, ReadsGlyphAndColour) {
    const V3Case& c = GetParam();
    const auto icon = EntryIcons::iconFromImageNameV3(c.name, c.dark);
    ASSERT_TRUE(icon.has_value());
    Icon expected = qIcon(0xEA59);
    if (c.setName) {
        for (const auto& [glyph, name] : EntryIcons::imageList()) {
            if (name == *c.setName)
                expected = glyph;
        }
    }
    EXPECT_EQ(icon->icon, expected) << c.name.toStdString();
    EXPECT_EQ(icon->color, c.color) << c.name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImageNameV3,
    testing::Values(V3Case{QStringLiteral("SampleServerForest"), false, QStringLiteral("SampleServer"), 0xFF339900},
                    V3Case{QStringLiteral("SampleServer"), false, QStringLiteral("SampleServer"), 0xFF2481EC},
                    V3Case{QStringLiteral("SampleServerPink"), false, QStringLiteral("SampleServer"), std::nullopt},
                    V3Case{QStringLiteral("SampleIOSBlack"), false, QStringLiteral("SampleIOS"), 0xFF0A0A0A},
                    V3Case{QStringLiteral("SampleIOSBlack"), true, QStringLiteral("SampleIOS"), 0xFFFFFFFF},
                    V3Case{QStringLiteral("SampleWebServer"), false, QStringLiteral("SampleWeb"), std::nullopt},
                    V3Case{QStringLiteral("SampleWebServerBlue"), false, QStringLiteral("SampleWebServer"), 0xFF2481EC},
                    V3Case{QStringLiteral("nocapitals"), false, std::nullopt, 0xFF2481EC},
                    V3Case{QStringLiteral("Unknown"), false, std::nullopt, 0xFF2481EC}));

TEST(EntryIcons, EmptyNameHasNoIcon) {
    EXPECT_FALSE(EntryIcons::iconFromImageNameV3(QString(), false).has_value());
}

TEST(EntryIcons, WritingTheStoredNames) {
    EXPECT_EQ(EntryIcons::setImageKeyValueV3(QStringLiteral("SampleLetterA"), 0xFF3300CC),
              QStringLiteral("SampleLetterARoyal"));
    EXPECT_EQ(EntryIcons::setImageKeyValueV3(QStringLiteral("SampleLetterA"), 0xFFFFFFFF),
              QStringLiteral("SampleLetterABlack"));
    EXPECT_EQ(EntryIcons::setImageKeyValueV3(QStringLiteral("SampleLetterA"), 0xFF0A0A0A),
              QStringLiteral("SampleLetterABlack"));
    EXPECT_EQ(EntryIcons::setImageKeyValueV3(QStringLiteral("SampleLetterA"), 0xFF123456),
              QStringLiteral("SampleLetterA"));
    EXPECT_EQ(EntryIcons::baseIconName(0xFFFFFFFF), std::optional<QString>(QStringLiteral("[Black]")));
    EXPECT_EQ(EntryIcons::baseIconName(0xFF0A0A0A), std::optional<QString>(QStringLiteral("[Black]")));
    EXPECT_EQ(EntryIcons::baseIconName(EntryIcons::credentialColor), std::nullopt);
    EXPECT_EQ(EntryIcons::baseIconName(0xFF2481EC), std::optional<QString>(QStringLiteral("[Blue]")));
    EXPECT_EQ(EntryIcons::customColorFromString(QStringLiteral("Pink"), false), 0xFF2481ECu);
    EXPECT_EQ(EntryIcons::colorFromColorName(QStringLiteral("[Pink]"), false), std::nullopt);
    EXPECT_EQ(EntryIcons::colorFromColorName(QStringLiteral("Red"), false), std::nullopt);
    EXPECT_EQ(EntryIcons::colorFromColorName(QStringLiteral("[Red]"), false), std::optional<QRgb>(0xFFFF0000));
    EXPECT_EQ(EntryIcons::colorFromColorName(QStringLiteral("[Black]"), true), std::optional<QRgb>(0xFFFFFFFF));
}

struct KeyCase {
    int type;
    QString subType;
    std::optional<QString> vpn;
    QString key;
};

class LookupKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(LookupKeys, BuildTheKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(EntryIcons::lookupKey(c.type, c.subType, c.vpn), c.key);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LookupKeys,
    testing::Values(KeyCase{26, QStringLiteral("KeePass"), std::nullopt,
                            QStringLiteral("connectionType=26&connectionMasterSubType=KeePass")},
                    KeyCase{26, QStringLiteral("Default"), std::nullopt, QStringLiteral("connectionType=26")},
                    KeyCase{26, QStringLiteral("null"), std::nullopt, QStringLiteral("connectionType=26")},
                    KeyCase{26, QString(), std::nullopt, QStringLiteral("connectionType=26")},
                    KeyCase{20, QStringLiteral("Default"), QStringLiteral("SonicWall"),
                            QStringLiteral("connectionType=20&vpnApplication=SonicWall")},
                    KeyCase{20, QStringLiteral("X"), QStringLiteral("SonicWall"),
                            QStringLiteral("connectionType=20&connectionMasterSubType=X&vpnApplication=SonicWall")},
                    KeyCase{5, QString(), QStringLiteral("SonicWall"), QStringLiteral("connectionType=5")}));

TEST(EntryIcons, LookupTableGlyphs) {
    EXPECT_EQ(EntryIcons::iconFromType(credential, QStringLiteral("KeePass"), std::nullopt), qIcon(0xE9B4));
    EXPECT_EQ(EntryIcons::iconFromType(credential, QStringLiteral("Default"), std::nullopt), qIcon(0xE950));
    EXPECT_EQ(EntryIcons::iconFromType(credential, QStringLiteral("keepass"), std::nullopt), EntryIcons::errorIcon());
    EXPECT_EQ(EntryIcons::iconFromType(2, QString(), std::nullopt), EntryIcons::errorIcon());
    EXPECT_EQ(EntryIcons::iconFromType(entryTypeCode(EntryType::DataEntry), QString(), std::nullopt),
              EntryIcons::errorIcon());
    EXPECT_EQ(EntryIcons::iconFromType(20, QString(), QStringLiteral("SonicWall")), qIcon(0xEDD6));
    EXPECT_EQ(EntryIcons::iconFromType(1, QString(), std::nullopt), qIcon(0xE9C4));
    EXPECT_EQ(EntryIcons::iconColorFromType(124, std::nullopt), QStringLiteral("#61aa30"));
    EXPECT_EQ(EntryIcons::iconColorFromType(124, QStringLiteral("Group")), QStringLiteral("#ebb450"));
    EXPECT_EQ(EntryIcons::iconColorFromType(5, std::nullopt), QStringLiteral("#0087f2"));
    EXPECT_EQ(EntryIcons::iconColorFromType(group, QStringLiteral("Any")), QStringLiteral("#ebb450"));
}

EntryIconInput typed(int type, std::optional<QString> subType = std::nullopt) {
    EntryIconInput input;
    input.connectionType = type;
    input.subType = std::move(subType);
    return input;
}

TEST(EntryIcons, IconOfAnEntry) {
    EXPECT_EQ(EntryIcons::iconByConnectionType(std::nullopt, 0xFF123456), (EntryIcon{qIcon(0xED69), 0xFF0087F2}));
    EntryIconInput restricted = typed(credential, QStringLiteral("KeePass"));
    restricted.restricted = true;
    EXPECT_EQ(EntryIcons::iconByConnectionType(restricted, 0xFF123456), (EntryIcon{qIcon(0xE9E8), 0xFFEBB450}));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(credential, QStringLiteral("KeePass"))),
              (EntryIcon{qIcon(0xE9B4), 0xFFEB7800}));
    EntryIconInput keepass = typed(credential);
    keepass.credentialKind = QStringLiteral("KeePass");
    EXPECT_EQ(EntryIcons::iconByConnectionType(keepass), (EntryIcon{qIcon(0xE9B4), 0xFFEB7203}));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(124, QStringLiteral("Group"))).color,
              std::optional<QRgb>(0xFFEBB450));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(124)), (EntryIcon{qIcon(0xEA59), 0xFF61AA30}));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(entryTypeCode(EntryType::Root)), 0xFF123456),
              (EntryIcon{qIcon(0xEBDA), 0xFFEBB450}));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(entryTypeCode(EntryType::Shortcut)), 0xFF123456),
              (EntryIcon{qIcon(0xEB08), 0xFF123456}));
    EntryIconInput note = typed(entryTypeCode(EntryType::DataEntry));
    note.dataEntryKind = QStringLiteral("Credential");
    EXPECT_EQ(EntryIcons::iconByConnectionType(note), (EntryIcon{qIcon(0xE950), 0xFFEB7800}));
    note.dataEntryKind = QStringLiteral("ITAsset");
    EXPECT_EQ(EntryIcons::iconByConnectionType(note).icon, qIcon(0xEBF6));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(entryTypeCode(EntryType::Document))).icon, qIcon(0xE978));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(entryTypeCode(EntryType::VPN))),
              (EntryIcon{qIcon(0xEB0E), 0xFF8C644B}));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(entryTypeCode(EntryType::RDPConfigured))).icon, qIcon(0xE9C4));
    EXPECT_EQ(EntryIcons::iconByConnectionType(typed(entryTypeCode(EntryType::Putty))).icon, qIcon(0xE9C1));
}

TEST(IconPicker, OpensOnTheStoredChoice) {
    IconPickerState plainCredential(credential, QString(), QString(), false);
    EXPECT_EQ(plainCredential.selectedIconIndex(), 0);
    EXPECT_EQ(plainCredential.selectedColor(), EntryIcons::credentialColor);
    EXPECT_EQ(plainCredential.swatches().first(), EntryIcons::credentialColor);
    EXPECT_EQ(plainCredential.swatches().size(), 10);

    IconPickerState red(5, QStringLiteral("[Red]"), QString(), false);
    EXPECT_EQ(red.selectedIconIndex(), 0);
    EXPECT_EQ(red.selectedColor(), 0xFFFF0000u);

    IconPickerState box(5, QStringLiteral("SampleBoxForest"), QString(), false);
    EXPECT_EQ(box.selectedIconIndex(), 19);
    EXPECT_EQ(box.selectedColor(), 0xFF339900u);

    IconPickerState custom(5, QString(), QStringLiteral("img-2"), false);
    EXPECT_EQ(custom.mode(), IconPickerState::Mode::GlobalImages);
    custom.setImages(
        {{QStringLiteral("img-1"), QStringLiteral("one"), {}}, {QStringLiteral("img-2"), QStringLiteral("two"), {}}});
    EXPECT_EQ(custom.selectedImageIndex(), 1);
    EXPECT_FALSE(custom.selectedIconIndex().has_value());
    EXPECT_TRUE(custom.swatches().isEmpty());
    EXPECT_EQ(custom.iconCount(), 171);
}

TEST(IconPicker, GroupColourRules) {
    IconPickerState folder(group, QString(), QString(), false);
    EXPECT_EQ(folder.selectedColor(), EntryIcons::yellow);
    EXPECT_EQ(folder.swatches().size(), 9);  // the group swatch stands for Yellow
    folder.tapIcon(5);
    EXPECT_EQ(folder.selectedColor(), EntryIcons::blue);
    folder.tapIcon(0);
    EXPECT_EQ(folder.selectedColor(), EntryIcons::yellow);

    IconPickerState other(group, QString(), QString(), false);
    other.tapIcon(5);
    other.tapSwatch(EntryIcons::yellow);
    other.tapIcon(7);
    EXPECT_EQ(other.selectedColor(), EntryIcons::yellow);
}

TEST(IconPicker, ResetAndChoice) {
    IconPickerState picker(credential, QString(), QStringLiteral("img"), false);
    picker.setImages({{QStringLiteral("img"), QStringLiteral("logo"), {}}});
    picker.resetToDefault();
    const IconChoice choice = picker.choice();
    EXPECT_EQ(choice.iconIndex, 0);
    EXPECT_FALSE(choice.image.has_value());
    EXPECT_EQ(choice.color, EntryIcons::credentialColor);
    EXPECT_EQ(picker.mode(), IconPickerState::Mode::DefaultIcons);

    picker.tapImage(0);
    picker.setMode(IconPickerState::Mode::DefaultIcons);
    EXPECT_FALSE(picker.choice().iconIndex.has_value());
    EXPECT_EQ(picker.choice().image->id, QStringLiteral("img"));
}

}  // namespace
