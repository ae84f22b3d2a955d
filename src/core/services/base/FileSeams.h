#pragma once

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// The kinds of notice a download or save shows.
enum class FileNotice { Started, Success, Error };

// What saving files needs from the screens and the host, so core code never opens a widget: the system
// folder picker, the notice bars, the app lock's skip flag (the picker's own window takes the focus) and
// the application's temporary folder. Tests answer them directly.
struct FileSeams {
    // A folder the user picks; nothing when the picker is cancelled.
    std::function<QFuture<std::optional<QString>>(const QString& titleKey)> pickFolder;
    // A notice bar: text key, kind and how long it stays.
    std::function<void(const QString& textKey, FileNotice kind, int durationMs)> notify;
    std::function<void(bool skip)> setSkipLocked;
    // The application's folder inside the system's temporary directory (created when missing, the user's
    // alone); nothing when it cannot be had.
    std::function<std::optional<QString>()> temporaryFolder;

    // The picker with the app lock told to skip locking while it is open, and told again afterwards.
    QFuture<std::optional<QString>> pickFolderSkippingLock(const QString& titleKey) const;
    void show(const QString& textKey, FileNotice kind, int durationMs) const;

    // The standard temporary folder: "Tessary-" and the user's id in the system's temporary directory,
    // created when missing, readable by its owner only; nothing when the name is taken by someone else.
    static std::optional<QString> defaultTemporaryFolder();
};

}  // namespace tessary::services
