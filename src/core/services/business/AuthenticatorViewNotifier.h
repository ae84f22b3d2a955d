#pragma once

#include <QObject>

namespace tessary {
class SharedPreferences;
}

namespace tessary::services {

// What the authenticator's views read of its data state.
struct AuthenticatorViewState {
    bool usePersonalSync = false;  // the one-time-password accounts are backed up to a space
    bool useDev = false;           // the development endpoints are in use (preference "useDev")

    bool operator==(const AuthenticatorViewState&) const = default;
};

// The authenticator's view state holder, as far as the rest of the window uses it: the cloud-backup flag the
// settings turn on and off, and the development switch copied from the preferences. Every change is told.
class AuthenticatorViewNotifier : public QObject {
    Q_OBJECT
public:
    explicit AuthenticatorViewNotifier(SharedPreferences& preferences, QObject* parent = nullptr);

    const AuthenticatorViewState& state() const { return state_; }

    void updatePersonalSync(bool value);
    // Reads the preference "useDev" (false when absent) into the state.
    void initDevMode();

Q_SIGNALS:
    void changed();

private:
    void setState(const AuthenticatorViewState& next);

    SharedPreferences& preferences_;
    AuthenticatorViewState state_;
};

}  // namespace tessary::services
