#pragma once

#include "core/host/MethodChannel.h"
#include "core/host/SharedPreferences.h"

#include <QWidget>

namespace tessary {

// The quick-access window: a second top-level window of the process, hidden until the main window asks
// for it. It reaches the main window only through its method channel.
class QuickAccessWindow : public QWidget {
    Q_OBJECT
public:
    QuickAccessWindow(int windowId, SharedPreferences& preferences, QWidget* parent = nullptr);

    MethodChannel& channel() { return channel_; }
    // Set while a system authentication prompt of this window is open: losing the focus then keeps it up.
    void setAuthenticationPromptOpen(bool open) { promptOpen_ = open; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Json handle(const QString& method, const Json& arguments);

    MethodChannel channel_;
    SharedPreferences& preferences_;
    bool promptOpen_ = false;
};

}  // namespace tessary
