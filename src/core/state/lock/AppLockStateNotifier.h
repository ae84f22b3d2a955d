#pragma once

#include "core/host/SharedPreferences.h"

#include <QObject>

namespace tessary {

// Whether this window is locked right now, as the stored options say. Each window has its own; the
// frame lays the lock screen over everything while it is true.
class AppLockStateNotifier : public QObject {
    Q_OBJECT
public:
    explicit AppLockStateNotifier(SharedPreferences& preferences, QObject* parent = nullptr);

    bool isLocked() const { return locked_; }
    // Reads the stored options again and takes their `appIsLocked`; writes nothing.
    void setLockApp();

Q_SIGNALS:
    void lockedChanged(bool locked);

private:
    SharedPreferences& preferences_;
    bool locked_;
};

}  // namespace tessary
