#pragma once

#include "app/StartupServices.h"
#include "core/host/MethodChannel.h"
#include "core/host/SharedPreferences.h"
#include "core/host/SingleInstance.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QStringList>

#include <memory>
#include <optional>

namespace tessary {

class DesktopMainWindow;
class MainWindowLock;
class QuickAccessWindow;

// The start of each window: the main window (the normal start) or the quick-access window (first argument
// "multi_window", then the window id and a JSON object of arguments). The steps run in a fixed order;
// trace() lists the ones that happened, for tests and diagnostics.
class Startup {
public:
    // Tree density chosen by the user (0 small, 1 medium, 2 large); the trees read it.
    static int currentTreeviewSize;

    Startup(SharedPreferences& preferences, StartupServices& services);
    ~Startup();

    // Runs the start of the window the arguments ask for. Returns an exit code when the process must end
    // right away (another instance runs), else nothing: the event loop takes over.
    std::optional<int> run(const QStringList& arguments);

    const QStringList& trace() const { return trace_; }
    DesktopMainWindow* mainWindow() const { return mainWindow_.get(); }
    QuickAccessWindow* quickAccessWindow() const { return quickAccess_.get(); }
    SingleInstance* singleInstance() const { return singleInstance_.get(); }
    MainWindowLock* appLock() const { return lock_.get(); }
    QLocale locale() const { return locale_; }

    // The start locale: the stored language and country, else the desktop's preferred language.
    static QLocale detectPlatformLanguage(const std::optional<QString>& languageCode,
                                          const std::optional<QString>& countryCode);

private:
    std::optional<int> runMainWindow();
    void runSubWindow(int windowId, const QString& argumentText);
    void createSubWindow();
    // A clear message, before any window, when nothing can be saved in the support folder.
    void warnIfSupportFolderUnwritable();
    // Tells the user in the main window that a damaged registry was set aside, and where it is.
    void tellOfMovedAsideRegistry();
    void checkFirstOpened();
    void startWorkerPool();
    void step(const QString& name) { trace_.append(name); }

    SharedPreferences& preferences_;
    StartupServices& services_;
    QStringList trace_;
    QElapsedTimer sinceStart_;
    QLocale locale_;
    std::unique_ptr<MethodChannel> mainChannel_;
    std::unique_ptr<DesktopMainWindow> mainWindow_;
    // After the window: it goes first.
    std::unique_ptr<MainWindowLock> lock_;
    std::unique_ptr<SharedPreferences> subWindowPreferences_;
    std::unique_ptr<QuickAccessWindow> quickAccess_;
    std::unique_ptr<SingleInstance> singleInstance_;
};

}  // namespace tessary
