#pragma once

#include "core/state/frame/BaseViewNotifier.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "ui/desktop/frame/MainContentRows.h"

#include <QHash>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;

namespace tessary {

class DesktopTitleBar;
class MainWindowEvents;
class WindowButtons;
namespace state {
class WindowContext;
}

// What a main-content view is made from.
struct ContentRequest {
    MainContent content = MainContent::Loading;
    std::optional<ErrorContent> error;  // for a failed load
    state::DesktopMenuBarController::CurrentApplication space;
    // The error view's retry action (reload, reconnect, add the server again); unset when it has none.
    std::function<void()> retry;
};

// The frame of the main window: our title bar, the middle area (the left menu bar and the main content,
// which the lock screen covers while locked) and the status bar. The main content follows the view loader:
// the loading view, the view of the current type, or the status view of a space that could not open.
class DesktopBaseView : public QWidget {
    Q_OBJECT
public:
    using ViewFactory = std::function<QWidget*(const ContentRequest&, QWidget* parent)>;

    DesktopBaseView(state::WindowContext& context, MainWindowEvents& events, state::BaseViewNotifier::Loader loader,
                    QWidget* parent = nullptr);

    // The one table of screens: each row gives the view of one screen. Rows not given show an empty-data
    // view naming the screen.
    void setView(MainContent content, ViewFactory factory) { views_.insert(content, std::move(factory)); }
    // After an error view was chosen: opens the retry's form (reconnect, add server); unset does nothing.
    std::function<void(ContentRetry, const ContentRequest&)> openRetry;
    // The message dialog of a failed load; replaced in tests.
    std::function<void(const QString& textKey)> showErrorDialog;

    state::BaseViewNotifier& viewNotifier() { return viewNotifier_; }
    DesktopTitleBar* titleBar() const { return titleBar_; }
    WindowButtons* windowButtons() const { return buttons_; }
    // The area the lock screen covers, and what it hides there.
    QWidget* middle() const { return middle_; }
    QWidget* middleContent() const { return middleContent_; }
    QWidget* menuBarArea() const { return menuBarArea_; }
    QWidget* statusBar() const { return statusBar_; }
    QWidget* currentContent() const;
    MainContent shownContent() const { return shown_; }
    bool isFirstStart() const { return firstStart_; }

    // The steps after the first layout: polling, the space lists, the lock availability.
    void afterFirstLayout();
    // Lock on request (the application menu's command).
    void lockApp();

private:
    void rebuild();
    void followLock(bool locked);
    void updateStatusBar();
    QWidget* makeView(const ContentRequest& request);

    state::WindowContext& context_;
    MainWindowEvents& events_;
    state::BaseViewNotifier viewNotifier_;
    QHash<MainContent, ViewFactory> views_;
    WindowButtons* buttons_;
    DesktopTitleBar* titleBar_;
    QWidget* middle_;
    QWidget* middleContent_;
    QWidget* menuBarArea_;
    QStackedWidget* content_;
    QWidget* statusBar_;
    QLabel* statusText_;
    MainContent shown_ = MainContent::Loading;
    std::uint64_t shownPublication_ = 0;
    std::uint64_t dialogPublication_ = 0;
    bool firstStart_ = true;
};

}  // namespace tessary
