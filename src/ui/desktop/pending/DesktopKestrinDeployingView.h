#pragma once

#include "core/host/BusinessApplication.h"

#include <QFuture>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace tessary {
namespace net {
class HttpTransport;
}
class KestrinDeployingPoll;

// The main content of a Kestrin Business instance the user has just ordered and the service still deploys:
// a waiting page with a carousel of two notices until the instance answers its health check, then a ready
// card whose log-in signs in to the new instance.
class DesktopKestrinDeployingView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The Kestrin sign-in for the existing space: the user name, the sign-in address and the space's id;
        // true when it made the space.
        std::function<QFuture<bool>(const QString& email, const QString& address, const QString& spaceId)> signIn;
        // After a sign-in: the notice, the space lists, the switch to the space.
        std::function<void()> connectionSucceeded;
        std::function<void(const QUrl&)> openUrl;
    };
    static constexpr int kCarouselMs = 10000;

    DesktopKestrinDeployingView(const BusinessApplication& space, net::HttpTransport& transport, Hooks hooks,
                                QWidget* parent = nullptr);
    ~DesktopKestrinDeployingView() override;

    // The sign-in address: the instance's address without its scheme, whatever the scheme's letter case.
    static QString signInAddress(const std::optional<QString>& subdomainUrl);

    QString displayName() const { return name_; }
    QString address() const { return address_; }
    KestrinDeployingPoll* poll() const { return poll_; }
    // "" before the first answer, then "kestrinReadyFalse" (waiting page) or "kestrinReadyTrue" (ready card).
    QString shownPage() const;
    QStackedWidget* carousel() const { return carousel_; }
    void advanceCarousel();
    QPushButton* loginButton() const { return login_; }

private:
    void follow();
    QWidget* deployingPage();
    QWidget* readyCard();
    QWidget* slide(const QString& pictureName, const QString& titleKey, const QString& textKey, QPushButton* button);
    void updateDots();

    BusinessApplication space_;
    Hooks hooks_;
    QString name_;
    QString address_;
    KestrinDeployingPoll* poll_ = nullptr;
    QStackedWidget* pages_;
    QWidget* empty_;
    QWidget* waiting_;
    QWidget* ready_;
    QStackedWidget* carousel_ = nullptr;
    QList<QLabel*> dots_;
    QTimer carouselTimer_;
    QPushButton* login_ = nullptr;
};

}  // namespace tessary
