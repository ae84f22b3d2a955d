#pragma once

#include "ui/kit/Icons.h"

#include <QColor>
#include <QPushButton>

namespace tessary::kit {

// The kit's icon button: a glyph with hover feedback and a tooltip. Without an action it is disabled.
// With a colour the icon shows it (at 80 % while not hovered) and the hover highlight is that colour at
// 20 %; without one the icon takes the theme's text colour and the active fill on hover.
class IconButton : public QPushButton {
    Q_OBJECT
public:
    IconButton(Icon icon, const QString& message = {}, QWidget* parent = nullptr, int size = 16);

    void setIconGlyph(Icon icon);
    void setColor(const QColor& color);
    Icon iconGlyph() const { return icon_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Icon icon_;
    int size_;
    QColor color_;
    bool hovered_ = false;
};

}  // namespace tessary::kit
