#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include <optional>

namespace tessary::kit {

// The icon fonts the screens name glyphs from. Glyphs of the product font and of the community font are
// drawn through a data table that maps each code point to a glyph of the Material icon font Debian ships;
// Material code points are drawn as they are.
enum class IconFont { Quorvane, Material, Community };

struct Icon {
    IconFont font = IconFont::Quorvane;
    char32_t codePoint = 0;

    bool isNull() const { return codePoint == 0; }
    friend bool operator==(const Icon&, const Icon&) = default;
};

inline constexpr Icon qIcon(char32_t codePoint) {
    return Icon{IconFont::Quorvane, codePoint};
}
inline constexpr Icon materialIcon(char32_t codePoint) {
    return Icon{IconFont::Material, codePoint};
}
inline constexpr Icon communityIcon(char32_t codePoint) {
    return Icon{IconFont::Community, codePoint};
}

class Icons {
public:
    // The Material glyph that draws an icon; nothing when the table has no row for it or the font lacks
    // the glyph (the icon is then drawn as the visible fallback).
    static std::optional<char32_t> materialGlyph(Icon icon);

    // True when the Material font was found on this system.
    static bool fontAvailable();

    // The icon drawn at a logical size in a colour, cached by (icon, size, colour, device pixel ratio).
    static QPixmap pixmap(Icon icon, int size, const QColor& color, qreal devicePixelRatio = 1.0);
    static QIcon icon(Icon icon, int size, const QColor& color);

    // Where the Material font is read from at run time (Debian's package path).
    static QString fontPath();

private:
    static QString family();
};

}  // namespace tessary::kit
