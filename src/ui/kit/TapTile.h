#pragma once

#include <QWidget>

class QPainter;

namespace tessary::kit {

// The base of the kit's tappable tiles (list tiles, section tiles, vault rows, dialog tiles, drop zones):
// one place for what makes a painted tile a control. It takes focus by Tab and click, Enter, keypad Enter
// and Space tap it as a left click does, and it tracks the pointer for the hover look; subclasses draw the
// focus ring (drawFocusRing) in their paint. A tile whose taps are off takes no focus.
class TapTile : public QWidget {
    Q_OBJECT
public:
    explicit TapTile(const QString& accessibleName = {}, QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }
    bool tapEnabled() const { return tapEnabled_; }
    void setTapEnabled(bool enabled);

    // Taps the tile as the user would; nothing when taps are off.
    void tap();

Q_SIGNALS:
    void tapped();

protected:
    // What a tap does; the default emits tapped().
    virtual void activate();
    // Called after the pointer entered or left the tile.
    virtual void hoverChanged() {}

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool hovered_ = false;
    bool tapEnabled_ = true;
};

// The kit's focus mark for painted controls: a 2 px ring in the theme's focus colour just inside the
// given box. Draws nothing unless the widget has focus.
void drawFocusRing(QPainter& painter, const QWidget* widget, const QRectF& box, qreal radius);

}  // namespace tessary::kit
