// Tessary: the process entry. Builds the window the arguments ask for and runs the event loop.
#include "app/Startup.h"
#include "core/host/LogHelper.h"
#include "core/net/TlsTrust.h"
#include "ui/desktop/frame/DesktopMainWindow.h"

#include <QApplication>

#include <sys/resource.h>

int main(int argc, char** argv) {
    // Secrets live in this process's memory: never write them to a core dump.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setDesktopFileName(QStringLiteral("tessary"));
    // Closing the main window ends the application through its own shut-down path, not Qt's.
    QApplication::setQuitOnLastWindowClosed(false);

    tessary::SharedPreferences preferences(tessary::SharedPreferences::defaultFilePath());
    if (const auto caFile = preferences.getString(tessary::net::TlsTrust::preferenceKey()))
        tessary::net::TlsTrust::addCaCertificatesFromFile(*caFile);

    tessary::LinuxStartupServices services(preferences, tessary::HostSettings::fromDeploymentFile());
    tessary::Startup startup(preferences, services);
    if (const auto exitCode = startup.run(QApplication::arguments().mid(1)))
        return *exitCode;
    if (auto* window = startup.mainWindow()) {
        QObject::connect(startup.singleInstance(), &tessary::SingleInstance::activationRequested, window,
                         [window](const QStringList&) {
                             window->showNormal();
                             window->raise();
                             window->activateWindow();
                         });
    }
    const int code = QApplication::exec();
    tessary::LogHelper::dispose();
    return code;
}
