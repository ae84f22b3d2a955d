#include "ui/kit/Theme.h"

#include "ui/kit/KitPreferences.h"
#include "ui/kit/StyleSheet.h"
#include "ui/kit/TextStyles.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tessary::kit {

namespace {

const char* const themeProperty = "kitTheme";

// The platform palette as it was before any theme replaced the application palette.
const QPalette& platformPalette() {
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

}  // namespace

Theme::Theme(ThemeMode mode, QObject* parent) : QObject(parent), mode_(mode) {
    platformPalette();
    dark_ = isDark();
}

ThemeMode Theme::modeFromPreference(std::optional<int> value) {
    if (!value)
        return ThemeMode::System;
    switch (*value) {
        case 0:
            return ThemeMode::Light;
        case 1:
            return ThemeMode::Dark;
        default:
            return ThemeMode::System;
    }
}

int Theme::preferenceFromMode(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::Light:
            return 0;
        case ThemeMode::Dark:
            return 1;
        case ThemeMode::System:
            break;
    }
    return 2;
}

ThemeMode Theme::storedMode(const KitPreferences& preferences) {
    return modeFromPreference(preferences.getInt(QStringLiteral("themeValue")));
}

void Theme::storeMode(KitPreferences& preferences, ThemeMode mode) {
    preferences.setInt(QStringLiteral("themeValue"), preferenceFromMode(mode));
}

bool Theme::paletteIsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool Theme::systemPrefersDark() {
    return paletteIsDark(platformPalette());
}

bool Theme::isDark() const {
    switch (mode_) {
        case ThemeMode::Light:
            return false;
        case ThemeMode::Dark:
            return true;
        case ThemeMode::System:
            break;
    }
    return systemPrefersDark();
}

void Theme::setMode(ThemeMode mode) {
    mode_ = mode;
    const bool dark = isDark();
    if (dark == dark_)
        return;
    dark_ = dark;
    Q_EMIT changed();
}

QPalette Theme::palette() const {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, const QColor& c) { p.setColor(role, c); };
    set(QPalette::Window, color(Token::fillApp));
    set(QPalette::WindowText, color(Token::text300));
    set(QPalette::Base, color(Token::fill200));
    set(QPalette::AlternateBase, color(Token::fill400));
    set(QPalette::Text, color(Token::text400));
    set(QPalette::PlaceholderText, color(Token::text100));
    set(QPalette::Button, color(Token::fillSurface));
    set(QPalette::ButtonText, color(Token::text300));
    set(QPalette::Highlight, color(Token::accentPrimary));
    set(QPalette::HighlightedText, QColor(Qt::white));
    set(QPalette::ToolTipBase, color(Token::fillTooltip));
    set(QPalette::ToolTipText, color(Token::text400));
    set(QPalette::Link, color(Token::textBrand));
    set(QPalette::BrightText, color(Token::textError));
    set(QPalette::Light, color(Token::fillSurface));
    set(QPalette::Mid, color(Token::borderDefault));
    set(QPalette::Dark, color(Token::borderStrong));
    p.setColor(QPalette::Disabled, QPalette::Text, color(Token::textDisabled));
    p.setColor(QPalette::Disabled, QPalette::WindowText, color(Token::textDisabled));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, color(Token::textDisabled));
    return p;
}

QString Theme::styleSheet() const {
    return StyleSheet::build(isDark());
}

void Theme::restyle(QWidget* window) const {
    // A style sheet replaces the widget's palette, so the window background comes from the sheet too.
    window->setProperty("kitWindow", true);
    window->setAttribute(Qt::WA_StyledBackground);
    window->setPalette(palette());
    window->setFont(kitFont(TextRole::BodyMedium));
    window->setStyleSheet(styleSheet());
}

void Theme::applyTo(QWidget* window) {
    window->setProperty(themeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    restyle(window);
    QPointer<QWidget> guard(window);
    connect(this, &Theme::changed, window, [this, guard] {
        if (guard)
            restyle(guard);
    });
}

namespace {

class ThemeFollower : public QObject {
public:
    ThemeFollower(QWidget* widget, std::function<void(const Theme&)> apply)
        : QObject(widget), widget_(widget), apply_(std::move(apply)) {
        widget->installEventFilter(this);
        apply_(Theme::of(widget_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange))
            apply_(Theme::of(widget_));
        return false;
    }

private:
    QWidget* widget_;
    std::function<void(const Theme&)> apply_;
};

}  // namespace

void Theme::follow(QWidget* widget, std::function<void(const Theme&)> apply) {
    new ThemeFollower(widget, std::move(apply));
}

Theme& Theme::application() {
    static Theme* theme = new Theme(ThemeMode::System, qApp);
    return *theme;
}

Theme& Theme::navigation() {
    static Theme* theme = new Theme(ThemeMode::Dark, QCoreApplication::instance());
    return *theme;
}

Theme& Theme::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(themeProperty);
        if (auto* theme = qobject_cast<Theme*>(value.value<QObject*>()))
            return *theme;
    }
    return application();
}

}  // namespace tessary::kit
