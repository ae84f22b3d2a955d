#include "ui/kit/Icons.h"

#include "ui/kit/EntryIconGlyphs.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <utility>

namespace tessary::kit {

namespace {

struct GlyphRow {
    char32_t product;
    char32_t material;
};

constexpr std::array productGlyphs{
#define X(product, material) GlyphRow{product, material},
#include "ui/kit/IconGlyphs.inc"
#undef X
};

// The community font's glyphs the kit uses (offline banner and offline badge).
constexpr std::array communityGlyphs{
    GlyphRow{983396, 0xE2C1},  // cloud off
    GlyphRow{983392, 0xE90A},  // offline pin
};

const QHash<char32_t, char32_t>& productMap() {
    static const QHash<char32_t, char32_t> map = [] {
        QHash<char32_t, char32_t> m;
        for (const auto& row : entryIconGlyphs())
            m.insert(row.first, row.second);
        for (const GlyphRow& row : productGlyphs)  // the controls' own rows win
            m.insert(row.product, row.material);
        return m;
    }();
    return map;
}

struct CacheKey {
    int font;
    char32_t codePoint;
    int size;
    QRgb color;
    int dpr100;
    friend bool operator==(const CacheKey&, const CacheKey&) = default;
};

size_t qHash(const CacheKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, static_cast<uint>(key.codePoint), key.size, key.color, key.dpr100);
}

}  // namespace

QString Icons::fontPath() {
    return QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

QString Icons::family() {
    static const QString name = [] {
        const int id = QFontDatabase::addApplicationFont(fontPath());
        if (id < 0)
            return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return name;
}

bool Icons::fontAvailable() {
    return !family().isEmpty();
}

std::optional<char32_t> Icons::materialGlyph(Icon icon) {
    char32_t glyph = 0;
    switch (icon.font) {
        case IconFont::Material:
            glyph = icon.codePoint;
            break;
        case IconFont::Quorvane:
            glyph = productMap().value(icon.codePoint, 0);
            break;
        case IconFont::Community:
            for (const GlyphRow& row : communityGlyphs) {
                if (row.product == icon.codePoint)
                    glyph = row.material;
            }
            break;
    }
    if (glyph >= characterGlyphBase)
        return glyph;
    if (glyph == 0 || !fontAvailable())
        return std::nullopt;
    static const QRawFont raw(fontPath(), 24);
    if (raw.isValid() && !raw.supportsCharacter(glyph))
        return std::nullopt;
    return glyph;
}

QPixmap Icons::pixmap(Icon icon, int size, const QColor& color, qreal devicePixelRatio) {
    static QHash<CacheKey, QPixmap> cache;
    const CacheKey key{static_cast<int>(icon.font), icon.codePoint, size, color.rgba(), qRound(devicePixelRatio * 100)};
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();

    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(0, 0, size, size);
    const auto glyph = materialGlyph(icon);
    if (glyph && *glyph >= characterGlyphBase) {
        // Letters and digits of the default icon set: the character in a rounded square.
        painter.setPen(QPen(color, qMax(1.0, size / 14.0)));
        painter.drawRoundedRect(box.adjusted(size * 0.1, size * 0.1, -size * 0.1, -size * 0.1), size / 5.0, size / 5.0);
        QFont font;
        font.setPixelSize(qMax(6, size / 2));
        font.setBold(true);
        painter.setFont(font);
        const char32_t character = *glyph - characterGlyphBase;
        painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&character, 1));
    } else if (glyph) {
        QFont font(family());
        font.setPixelSize(size);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&*glyph, 1));
    } else {
        // A visible fallback: a dashed rounded box with a question mark, so a missing mapping shows.
        QPen pen(color, qMax(1.0, size / 12.0), Qt::DashLine);
        painter.setPen(pen);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), size / 6.0, size / 6.0);
        QFont font;
        font.setPixelSize(qMax(6, size * 2 / 3));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    }
    painter.end();
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon Icons::icon(Icon icon, int size, const QColor& color) {
    QIcon result;
    result.addPixmap(pixmap(icon, size, color, 1.0));
    result.addPixmap(pixmap(icon, size, color, 2.0));
    return result;
}

}  // namespace tessary::kit
