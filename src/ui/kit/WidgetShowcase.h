#pragma once

#include <QWidget>

#include <array>

class QCheckBox;

namespace tessary::kit {

class ToggleSwitch;

// The developer page that lays out the kit's text styles and controls in all their variants, so their look
// in the current theme can be judged at a glance. No button does anything; checkboxes, switches and
// toggle buttons only change the page's own state (one shared value per kind).
class WidgetShowcase : public QWidget {
    Q_OBJECT
public:
    explicit WidgetShowcase(QWidget* parent = nullptr);

    bool checkboxValue() const { return checkbox_; }
    bool switchValue() const { return switch_; }
    const std::array<bool, 3>& toggles() const { return toggles_; }

    void setCheckboxValue(bool value);
    void setSwitchValue(bool value);

private:
    QWidget* card(const QString& title, int width = 0);
    void build();

    bool checkbox_ = false;
    bool switch_ = false;
    std::array<bool, 3> toggles_{};
};

// Opens the showcase in a window of its own, in the theme of the given window (the developer tools' entry
// "DeveloperWidgetShowcase" calls it).
QWidget* openWidgetShowcase(QWidget* from);

}  // namespace tessary::kit
