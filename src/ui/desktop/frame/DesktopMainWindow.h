#pragma once

#include "ui/desktop/frame/MainWindowEvents.h"

#include <QMainWindow>

class QLabel;

namespace tessary {

// The main window. Its content follows the current space and application type; until the frame's
// screens exist it shows the start view.
class DesktopMainWindow : public QMainWindow {
    Q_OBJECT
public:
    DesktopMainWindow(SharedPreferences& preferences, MethodChannel& channel, QWidget* parent = nullptr);

    MainWindowEvents& events() { return events_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MainWindowEvents events_;
};

}  // namespace tessary
