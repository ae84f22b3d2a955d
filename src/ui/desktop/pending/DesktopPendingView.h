#pragma once

#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"

#include <QWidget>

#include <functional>
#include <variant>

class QPushButton;
class QVBoxLayout;

namespace tessary {

// The main content of a pending space: a Kestrin Business instance or a Draevo server the administrator's
// configuration file lists and the user has not signed in to yet. A card says the user is almost there;
// its log-in button opens the add-space form of that kind, filled in, which completes the pending space.
class DesktopPendingView : public QWidget {
    Q_OBJECT
public:
    using Record = std::variant<std::monostate, BusinessApplication, DraevoApplication>;
    // Opens the filled-in add form for the record (the window's forms).
    using SignIn = std::function<void(const Record&)>;

    DesktopPendingView(Record record, SignIn signIn, QWidget* parent = nullptr);

    QString displayName() const { return name_; }
    QString address() const { return address_; }
    bool showsPicture() const { return withPicture_; }
    QPushButton* loginButton() const { return login_; }

    // The picture has room only when more than 700 is available.
    static bool hasRoomForPicture(int availableWidth) { return availableWidth > 700; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void almostThere(bool withPicture);

    Record record_;
    SignIn signIn_;
    QString name_;
    QString address_;
    QVBoxLayout* holder_;
    QWidget* card_ = nullptr;
    QPushButton* login_ = nullptr;
    bool withPicture_ = false;
};

}  // namespace tessary
