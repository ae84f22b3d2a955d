#pragma once

#include "ui/kit/HelperColors.h"
#include "ui/kit/SemanticColors.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include <functional>

#include <optional>

class QWidget;

namespace tessary::kit {

class KitPreferences;

enum class ThemeMode { Light, Dark, System };

// The theme of a window: the mode the user chose, the colour set it selects, and the palette and the
// application style sheet generated from the tokens. Emits changed() only when the set really changes.
class Theme : public QObject {
    Q_OBJECT
public:
    explicit Theme(ThemeMode mode = ThemeMode::System, QObject* parent = nullptr);

    // "themeValue": 0 light, 1 dark, 2 or absent system; the inter-window call maps larger values to
    // system as well.
    static ThemeMode modeFromPreference(std::optional<int> value);
    static int preferenceFromMode(ThemeMode mode);
    // Reads and writes the mode under "themeValue".
    static ThemeMode storedMode(const KitPreferences& preferences);
    static void storeMode(KitPreferences& preferences, ThemeMode mode);

    // Qt 6.4 has no colour-scheme query: the platform is dark when its window colour is darker than its
    // text colour.
    static bool paletteIsDark(const QPalette& palette);
    static bool systemPrefersDark();

    ThemeMode mode() const { return mode_; }
    void setMode(ThemeMode mode);
    bool isDark() const;

    QColor color(Token token) const { return QColor::fromRgba(tokenColor(token, isDark())); }
    QColor color(Pair pair) const { return QColor::fromRgba(pairColor(pair, isDark())); }
    QColor color(PaletteColor color) const { return QColor::fromRgba(paletteColor(color, isDark())); }

    QPalette palette() const;
    QString styleSheet() const;

    // Gives a window this theme (palette, style sheet, font) and keeps it in step with later changes.
    void applyTo(QWidget* window);

    // The theme of a widget's window, else the application's theme.
    static Theme& of(const QWidget* widget);
    static Theme& application();
    // The theme of the menu bar, status bar and navigation panel: dark in both modes.
    static Theme& navigation();

    // Runs apply now and again whenever the widget's style changes (a theme switch restyles the window,
    // which reaches every widget in it). For what a style sheet cannot colour: icons rendered into
    // pixmaps, colours handed to a child. apply receives the widget's theme at that moment.
    static void follow(QWidget* widget, std::function<void(const Theme&)> apply);

Q_SIGNALS:
    void changed();

private:
    void restyle(QWidget* window) const;

    ThemeMode mode_;
    bool dark_;
};

}  // namespace tessary::kit
