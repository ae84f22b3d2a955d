#pragma once

#include "core/host/HostServices.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/frame/BaseViewNotifier.h"
#include "core/state/frame/DesktopLoadingNotifier.h"
#include "core/store/ObjectBoxService.h"
#include "ui/kit/SystemClipboard.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace tessary {

// What start-up asks of the services other parts of the application own. Each call has the least
// behaviour until its service exists; the implementation for this platform overrides what is ready.
class StartupServices {
public:
    virtual ~StartupServices() = default;

    virtual void initHostedBackend() {}
    // Registers the "tessary" URL scheme for this user.
    virtual bool registerUrlScheme() { return false; }
    virtual void loadPolicies() {}
    virtual bool policyDisableAutoUpdater() { return false; }
    virtual bool policyForceWindowsHello() { return false; }
    // Gives the updater its feed and schedules checks; nothing while no feed is configured.
    virtual void startUpdater() {}
    // Imports the administrator's configuration file; true when it succeeded.
    virtual bool importConfiguration() { return false; }
    // The logical size of the monitor under the mouse cursor.
    virtual std::optional<QSize> focusedMonitorSize() { return std::nullopt; }
    virtual void openObjectStores() {}
    virtual bool canUseBiometrics() { return false; }
    // Where the application password's verifier lives.
    virtual TessarySecureStorage* secureStorage() { return nullptr; }
    virtual void readSelectedSpace() {}
    virtual bool hasAnySpace() { return false; }
    virtual void initCloudClient() {}
    virtual void initTray() {}
    virtual void startCrashReporter() {}
    virtual void createImportExportKey() {}
    virtual void createDraevoKey() {}
    // Builds the services of the main window (requests, caches, the entries facade) once its stores are open.
    virtual void createWindowServices(QObject* window) { (void)window; }
    // The main window's state container once its services were built; none leaves the window without its
    // app lock.
    virtual state::WindowContext* windowContext() { return nullptr; }
    // Loads the space of the main content once the app is unlocked; the least form answers success.
    virtual state::BaseViewNotifier::Loader mainContentLoader() { return {}; }
    // Builds the quick-access window's own state container: it shares no registry, flag or notifier with
    // the main window's.
    virtual void createQuickAccessContext(QObject* window) { (void)window; }
    // The main window's answer to the quick-access window's offline search (a JSON array of vault entities).
    virtual Json answerQuickAccessSearch(const QString& keyword) {
        (void)keyword;
        return Json::array();
    }
    // After the main window's first layout: how long the start took.
    virtual void reportStartup(qint64 milliseconds) { (void)milliseconds; }
    // The support folder when no file can be written in it (read-only home folder, full disk).
    virtual std::optional<QString> unwritableSupportFolder() { return std::nullopt; }
    // Shows a message before any window exists and returns once the user has closed it.
    virtual void showStartupMessage(const QString& text) { (void)text; }
    // Where the damaged registry file was moved during this start; given once, nothing afterwards.
    virtual std::optional<QString> takeMovedAsideRegistry() { return std::nullopt; }
};

// The services of a Linux desktop, over the host services of the window.
class LinuxStartupServices : public StartupServices {
public:
    LinuxStartupServices(SharedPreferences& preferences, HostSettings settings);
    ~LinuxStartupServices() override;

    HostServices& host() { return *host_; }
    store::ObjectBoxService& stores() { return *stores_; }

    bool registerUrlScheme() override;
    void loadPolicies() override;
    bool policyDisableAutoUpdater() override;
    bool policyForceWindowsHello() override;
    TessarySecureStorage* secureStorage() override { return &host_->secureStorage; }
    bool importConfiguration() override;
    void openObjectStores() override;
    std::optional<QSize> focusedMonitorSize() override;
    void readSelectedSpace() override;
    bool hasAnySpace() override;
    void createImportExportKey() override;
    void createDraevoKey() override;
    void createWindowServices(QObject* window) override;
    void createQuickAccessContext(QObject* window) override;
    Json answerQuickAccessSearch(const QString& keyword) override;
    // The main window's state container, and the services it owns.
    state::WindowContext* windowContext() override { return windowContext_.get(); }
    WindowServices* windowServices() { return windowContext_ ? &windowContext_->services() : nullptr; }
    state::WindowContext* quickAccessContext() { return quickAccessContext_.get(); }
    // The least loading step of the main content, over the main window's context.
    state::BaseViewNotifier::Loader mainContentLoader() override;
    state::DesktopLoadingNotifier* loading() { return loading_.get(); }
    void reportStartup(qint64 milliseconds) override;
    std::optional<QString> unwritableSupportFolder() override;
    void showStartupMessage(const QString& text) override;
    std::optional<QString> takeMovedAsideRegistry() override;

private:
    QString supportFolder() const;

    std::unique_ptr<HostServices> host_;
    std::unique_ptr<store::ObjectBoxService> stores_;
    kit::SystemClipboard clipboard_;
    std::unique_ptr<state::WindowContext> windowContext_;
    std::unique_ptr<state::WindowContext> quickAccessContext_;
    std::unique_ptr<state::DesktopLoadingNotifier> loading_;
    bool movedAsideTold_ = false;
};

}  // namespace tessary
