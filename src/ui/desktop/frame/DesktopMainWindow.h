#pragma once

#include "ui/desktop/frame/MainWindowEvents.h"

#include <QMainWindow>

class QLabel;

namespace tessary {

class DesktopBaseView;

// The main window, without the system's title bar: the frame draws its own. Until the frame is given (once
// the window's state exists) it shows the start view.
class DesktopMainWindow : public QMainWindow {
    Q_OBJECT
public:
    DesktopMainWindow(SharedPreferences& preferences, MethodChannel& channel, QWidget* parent = nullptr);

    MainWindowEvents& events() { return events_; }
    // Takes the frame as the window's content.
    void setFrame(DesktopBaseView* frame);
    DesktopBaseView* frame() const { return frame_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MainWindowEvents events_;
    DesktopBaseView* frame_ = nullptr;
};

}  // namespace tessary
