#pragma once

#include "core/host/BusinessApplication.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessary {

// The form that connects a Kestrin Business instance by its name: the address field, a connect button and
// a line telling how the sign-in goes. Given a text it fills it in and starts the sign-in after its first
// frame; an existing space (a pending one, or one signed in again) is completed instead of adding a new one.
class DesktopAddBusinessUrlView : public QWidget {
    Q_OBJECT
public:
    // Runs the sign-in: the user name hint, the instance name or address, the existing space's id; true when
    // it made the space.
    using SignIn = std::function<QFuture<bool>(const std::optional<QString>& loginHint, const QString& domain,
                                               const std::optional<QString>& existingId)>;

    DesktopAddBusinessUrlView(QString text, std::optional<BusinessApplication> existing, bool updateFromPending,
                              SignIn signIn, std::function<void()> connectionSucceeded, QWidget* parent = nullptr);

    QLineEdit* addressField() const { return address_; }
    QPushButton* connectButton() const { return connect_; }
    bool isSigningIn() const { return busy_; }
    bool updatesFromPending() const { return updateFromPending_; }
    void startSignIn();

    // The instance name a space's address gives the field: its first dot-separated label, or the whole
    // address when that is a full host (an IP address, "localhost", a port).
    static QString instanceName(const std::optional<QString>& url);

private:
    std::optional<BusinessApplication> existing_;
    bool updateFromPending_;
    SignIn signIn_;
    std::function<void()> connectionSucceeded_;
    QLineEdit* address_;
    QPushButton* connect_;
    QLabel* status_;
    bool busy_ = false;
};

}  // namespace tessary
