#include "ui/kit/ColorMath.h"
#include "ui/kit/HelperColors.h"
#include "ui/kit/KitPreferences.h"
#include "ui/kit/SemanticColors.h"
#include "ui/kit/StyleSheet.h"
#include "ui/kit/Theme.h"

#include <QPalette>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tessary::kit;

namespace {

struct AlphaCase {
    double opacity;
    int alpha;
};

class AlphaRounding : public testing::TestWithParam<AlphaCase> {};

TEST_P(AlphaRounding, RoundsHalfAwayFromZero) {
    EXPECT_EQ(ColorMath::alphaFromOpacity(GetParam().opacity), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Opacities, AlphaRounding,
                         testing::Values(AlphaCase{0.05, 0x0D}, AlphaCase{0.1, 0x1A}, AlphaCase{0.3, 0x4D},
                                         AlphaCase{0.4, 0x66}, AlphaCase{0.7, 0xB3}, AlphaCase{0.6, 0x99},
                                         AlphaCase{0.12, 0x1F}, AlphaCase{0.07, 0x12}, AlphaCase{0.03, 0x08},
                                         AlphaCase{0.85, 0xD9}, AlphaCase{0.99, 0xFC}, AlphaCase{0.0, 0},
                                         AlphaCase{1.0, 0xFF}, AlphaCase{1.5, 0xFF}, AlphaCase{-0.2, 0}));

struct TokenCase {
    Token token;
    QRgb light;
    QRgb dark;
};

class TokenValues : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenValues, MatchTheTable) {
    EXPECT_EQ(tokenColor(GetParam().token, false), GetParam().light) << tokenName(GetParam().token).toStdString();
    EXPECT_EQ(tokenColor(GetParam().token, true), GetParam().dark) << tokenName(GetParam().token).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tokens, TokenValues,
                         testing::Values(TokenCase{Token::accentPrimary, 0xFF0068C3, 0xFF0A7FE6},
                                         TokenCase{Token::overlayScrim, 0xB3424242, 0x6604051A},
                                         TokenCase{Token::overlayHover, 0x0D000000, 0x12FFFFFF},
                                         TokenCase{Token::overlayPressed, 0x1A9DDAFB, 0x1A043E67},
                                         TokenCase{Token::overlayDangerHover, 0x1AFB9D9D, 0x1A670404},
                                         TokenCase{Token::borderBrandSubtle, 0x260068C3, 0x263AA3FF},
                                         TokenCase{Token::borderBrand, 0x590068C3, 0x593AA3FF},
                                         TokenCase{Token::text300, 0xFF404040, 0xFFC2C3C6},
                                         TokenCase{Token::accentProduct, 0xFF1DD3B0, 0xFF1DD3B0}));

TEST(SemanticColors, HasEveryTokenOnce) {
    EXPECT_EQ(tokenCount, 74u);
    EXPECT_EQ(tokenName(Token::accentProduct), QStringLiteral("accentProduct"));
}

TEST(PaletteColors, AreConstantsOfTheirOwn) {
    EXPECT_EQ(paletteColor(PaletteColor::text400, false), tokenColor(Token::text400, false));
    EXPECT_EQ(paletteColor(PaletteColor::text400, true), tokenColor(Token::text400, true));
    EXPECT_NE(paletteColor(PaletteColor::fill600, true), tokenColor(Token::borderDefault, true));
}

TEST(HelperColors, DropZoneBorderIsTheReverseOfThePrimary) {
    EXPECT_EQ(pairColor(Pair::getDesktopDragAndDropBorderColor, true), 0xFF0068C3u);
    EXPECT_EQ(pairColor(Pair::getDesktopDragAndDropBorderColor, false), 0xFF3AA3FFu);
    EXPECT_EQ(pairColor(Pair::getPrimaryColor, false), 0xFF0068C3u);
    EXPECT_EQ(pairColor(Pair::getErrorColor, true), 0xFFF20000u);
}

struct DarkenCase {
    QRgb input;
    bool dark;
    QRgb expected;
};

class DarkenOrBrighten : public testing::TestWithParam<DarkenCase> {};

TEST_P(DarkenOrBrighten, MovesLightnessByThirtyPercent) {
    const QColor out = ColorMath::darkenOrBrighten(QColor::fromRgba(GetParam().input), GetParam().dark);
    EXPECT_EQ(out.rgba(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lightness, DarkenOrBrighten,
                         testing::Values(DarkenCase{0xFF333333, true, 0xFF000000},   // 0.2 -> 0
                                         DarkenCase{0x80CCCCCC, false, 0x80FFFFFF},  // 0.8 -> 1, alpha kept
                                         DarkenCase{0xFF808080, true, 0xFF343434}));

TEST(ColorMath, HexTexts) {
    EXPECT_EQ(ColorMath::fromHex(QStringLiteral("#0087f2")), std::optional<QRgb>(0xFF0087F2));
    EXPECT_EQ(ColorMath::fromHex(QStringLiteral("#800087f2")), std::optional<QRgb>(0x800087F2));
    EXPECT_EQ(ColorMath::fromHex(QStringLiteral("#zz")), std::nullopt);
    EXPECT_EQ(ColorMath::toHex(0xB3424242), QStringLiteral("#B3424242"));
}

TEST(ThemeMode, PreferenceValues) {
    EXPECT_EQ(Theme::modeFromPreference(0), ThemeMode::Light);
    EXPECT_EQ(Theme::modeFromPreference(1), ThemeMode::Dark);
    EXPECT_EQ(Theme::modeFromPreference(2), ThemeMode::System);
    EXPECT_EQ(Theme::modeFromPreference(7), ThemeMode::System);
    EXPECT_EQ(Theme::modeFromPreference(std::nullopt), ThemeMode::System);
    EXPECT_EQ(Theme::preferenceFromMode(ThemeMode::Dark), 1);
}

TEST(ThemeMode, StoredUnderThemeValue) {
    MemoryPreferences preferences;
    EXPECT_EQ(Theme::storedMode(preferences), ThemeMode::System);
    Theme::storeMode(preferences, ThemeMode::Dark);
    EXPECT_EQ(preferences.getInt(QStringLiteral("themeValue")), std::optional<int>(1));
    EXPECT_EQ(Theme::storedMode(preferences), ThemeMode::Dark);
}

TEST(ThemeMode, SystemModeFollowsThePalette) {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    EXPECT_TRUE(Theme::paletteIsDark(dark));
    QPalette light;
    light.setColor(QPalette::Window, QColor(250, 250, 250));
    light.setColor(QPalette::WindowText, QColor(10, 10, 10));
    EXPECT_FALSE(Theme::paletteIsDark(light));
    Theme lightTheme(ThemeMode::Light);
    EXPECT_FALSE(lightTheme.isDark());
}

TEST(Theme, ChangedOnlyWhenTheSetChanges) {
    Theme theme(ThemeMode::Light);
    int changes = 0;
    QObject::connect(&theme, &Theme::changed, [&changes] { ++changes; });
    theme.setMode(ThemeMode::Light);
    EXPECT_EQ(changes, 0);
    theme.setMode(ThemeMode::Dark);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(theme.color(Token::fillApp).rgba(), 0xFF0C111Du);
}

TEST(StyleSheet, EveryPlaceholderIsFilled) {
    for (bool dark : {false, true}) {
        const QString sheet = StyleSheet::build(dark);
        EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("\\{[A-Za-z0-9]+\\}")))) << dark;
        EXPECT_TRUE(sheet.contains(ColorMath::toHex(tokenColor(Token::accentPrimary, dark))));
    }
}

}  // namespace
