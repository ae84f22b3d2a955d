#pragma once

class QLabel;
class QWidget;

#include <QFont>

#include <array>

namespace tessary::kit {

// The kit's typography: the text-theme roles and the six semibold label styles, as one table of size
// (logical pixels), line height (multiple of the size) and weight.
enum class TextRole {
    HeadlineLarge,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    BodyLarge,
    BodyMedium,
    BodySmall,
    LabelLarge,
    LabelMedium,
    LabelSmall,
    LargeButton,
    Button,
    SmallButton,
    Label,
    SmallLabel,
    LargeLabel,
};

struct TextStyleRow {
    const char* name;
    int pixelSize;
    double lineHeight;
    int weight;  // CSS weight: 400 normal, 600 semibold, 700 bold
};

inline constexpr std::array textStyleTable{
    TextStyleRow{"Headline Large", 32, 1.38, 400}, TextStyleRow{"Headline Medium", 24, 1.38, 400},
    TextStyleRow{"Headline Small", 22, 1.35, 400}, TextStyleRow{"Title Large", 20, 1.35, 400},
    TextStyleRow{"Title Medium", 18, 1.4, 400},    TextStyleRow{"Body Large", 16, 1.35, 400},
    TextStyleRow{"Body Medium", 14, 1.35, 400},    TextStyleRow{"Body Small", 12, 1.35, 400},
    TextStyleRow{"Label Large", 16, 1.35, 400},    TextStyleRow{"Label Medium", 14, 1.35, 400},
    TextStyleRow{"Label Small", 12, 1.35, 400},    TextStyleRow{"largeButton", 16, 1.35, 600},
    TextStyleRow{"button", 14, 1.37, 600},         TextStyleRow{"smallButton", 12, 1.3, 600},
    TextStyleRow{"label", 14, 1.35, 600},          TextStyleRow{"smallLabel", 12, 1.3, 600},
    TextStyleRow{"largeLabel", 16, 1.35, 600},
};

inline const TextStyleRow& textStyle(TextRole role) {
    return textStyleTable[static_cast<std::size_t>(role)];
}

// The application font family ("Open Sans", with the system sans-serif as fallback).
QString fontFamily();

// A font of the role in the application family.
QFont kitFont(TextRole role);

// A font of the application family at a pixel size and CSS weight.
QFont kitFont(int pixelSize, int weight = 400);

// A wrapping label at a pixel size and weight whose colour the style sheet gives it from the theme, so it
// follows a theme switch: Strong the strongest text colour, Muted the secondary one.
enum class TextTone { Strong, Muted };
QLabel* makeTextLabel(const QString& text, int pixelSize, int weight, TextTone tone, QWidget* parent);

}  // namespace tessary::kit
