#pragma once

#include <QWidget>

class QLabel;

namespace tessary {

class WindowButtons;

// Our own title bar for the frameless main window: the product mark, the in-window menus while unlocked, a
// drag area that moves the window (a double click maximises or restores it) and the window buttons.
class DesktopTitleBar : public QWidget {
    Q_OBJECT
public:
    DesktopTitleBar(WindowButtons* buttons, QWidget* parent = nullptr);

    // Where the application menus go; hidden while the app is locked.
    QWidget* menus() const { return menus_; }
    WindowButtons* buttons() const { return buttons_; }
    void setLocked(bool locked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* menus_;
    WindowButtons* buttons_;
};

}  // namespace tessary
