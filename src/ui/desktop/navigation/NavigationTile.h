#pragma once

#include "ui/kit/Icons.h"
#include "ui/kit/TapTile.h"

#include <QString>

#include <functional>

namespace tessary {

// The column's glyphs: the product code points the column names, drawn with Material glyphs of the same
// meaning (the kit's shared table maps some of these code points to entry icons).
kit::Icon navigationIcon(char32_t productGlyph);

// One entry of the navigation column, painted on the column's dark background in its two forms: open (icon
// and label, selected and hovered rows highlighted) and slim (the icon alone, the label as a tooltip). The
// glyph may be replaced by a vault's initials circle. A disabled entry is dimmed, shows the arrow pointer
// and ignores taps. Its context menu is built when it opens, by `menuBuilder`.
class NavigationTile : public kit::TapTile {
    Q_OBJECT
public:
    struct Options {
        QString label;  // already translated
        kit::Icon icon;
        QString initials;  // a vault avatar instead of the icon when set
        bool slim = false;
        bool enabled = true;
        bool selected = false;
        bool highlighted = false;  // the slim form's hovered entry (kept by the controller)
        int fontSize = 12;
        int fontWeight = 400;
        int maxLines = 1;
        QString tooltip;  // the open form's tooltip (the slim form shows the label)
    };

    explicit NavigationTile(Options options, QWidget* parent = nullptr);

    const Options& options() const { return options_; }
    bool isSelected() const { return options_.selected; }
    QSize sizeHint() const override;
    // Builds the context menu as a right click would; empty when nothing applies. The caller owns it.
    std::function<void(class QMenu&)> menuBuilder;
    class QMenu* buildMenu();
    // Told when the pointer enters (true) or leaves (false) an enabled entry.
    std::function<void(bool)> onHover;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hoverChanged() override;

private:
    Options options_;
};

}  // namespace tessary
