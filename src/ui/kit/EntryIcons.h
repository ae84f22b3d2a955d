#pragma once

#include "ui/kit/Icons.h"

#include <QList>
#include <QPair>
#include <QRgb>
#include <QString>

#include <optional>

namespace tessary::kit {

// The entry types by their integer code (position in the schema's declaration order); the icon rules key
// on these codes so they do not depend on the schema's own enumeration.
enum class EntryType {
#define X(name) name,
#include "ui/kit/ConnectionTypes.inc"
#undef X
};

inline constexpr int entryTypeCode(EntryType type) {
    return static_cast<int>(type);
}
QString entryTypeName(int code);

// An entry icon: a glyph and its colour (none: the theme's icon colour).
struct EntryIcon {
    Icon icon;
    std::optional<QRgb> color;
    friend bool operator==(const EntryIcon&, const EntryIcon&) = default;
};

// What the icon rules read of an entry. Kinds are the member names of their enumerations.
struct EntryIconInput {
    std::optional<int> connectionType;
    std::optional<QString> subType;
    bool restricted = false;
    std::optional<QString> dataEntryKind;  // kind of the first typed value of the data entry
    std::optional<QString> credentialKind;
    std::optional<QString> documentKind;
    std::optional<QString> vpnApplication;
    std::optional<QString> sessionToolKind;
    std::optional<QString> folderKind;
    std::optional<QString> contactKind;
};

// The entry icon catalogue: the default icon set, the colour palette, the stored image-name forms and
// the icon of an entry by its type.
struct EntryIcons {
    static constexpr QRgb blue = 0xFF2481EC;
    static constexpr QRgb yellow = 0xFFEAB666;
    static constexpr QRgb black = 0xFF0A0A0A;
    static constexpr QRgb credentialColor = 0xFFEB7203;

    // The 170 (glyph, image name) pairs of the default icon set, in their order.
    static const QList<QPair<Icon, QString>>& imageList();
    // The colour words of the palette in picker order, and the colour of a word.
    static const QStringList& colorWords();
    static std::optional<QRgb> paletteColor(const QString& word, bool dark);

    static std::optional<EntryIcon> iconFromImageNameV3(const QString& imageName, bool dark);
    static QString setImageKeyValueV3(const QString& imageName, QRgb color);
    static std::optional<QString> baseIconName(QRgb color);
    static QRgb customColorFromString(const QString& word, bool dark);
    static std::optional<QRgb> colorFromColorName(const QString& bracketed, bool dark);

    // The icon lookup key of a type, subtype and VPN application, and the table behind it.
    static QString lookupKey(int connectionType, const QString& subType, const std::optional<QString>& vpnApplication);
    static std::optional<Icon> mappedKey(const QString& key);
    static Icon iconFromType(int connectionType, const QString& subType, const std::optional<QString>& vpnApplication);
    static QString iconColorFromType(int connectionType, const std::optional<QString>& subType);
    static Icon errorIcon() { return materialIcon(0xE000); }

    // The icon of a whole entry (nothing given: no entry record at all).
    static EntryIcon iconByConnectionType(const std::optional<EntryIconInput>& entry,
                                          std::optional<QRgb> customColor = std::nullopt,
                                          std::optional<QString> credentialResolverKind = std::nullopt,
                                          std::optional<QString> vpnApplication = std::nullopt);
};

}  // namespace tessary::kit
