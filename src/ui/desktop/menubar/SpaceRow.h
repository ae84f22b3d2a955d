#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace tessary {

// One space in a group's pop-up list: its avatar, its account over its address, and while the pointer is
// over it (and the application is online) its reconnect and log-out buttons.
class SpaceRow : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;       // the account (Kestrin e-mail, Draevo display name)
        QString subtitle;    // the address
        QString avatarName;  // what the avatar's initials are made of
        bool selected = false;
        bool online = true;
        std::function<void()> onTap;
        std::function<void()> onReconnect;  // unset: no reconnect button
        std::function<void()> onLogout;
    };

    explicit SpaceRow(Options options, QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }
    void setHovered(bool hovered);
    bool isSelected() const { return options_.selected; }
    // The trailing buttons shown now.
    QWidget* reconnectButton() const { return reconnect_; }
    QWidget* logoutButton() const { return logout_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Options options_;
    QWidget* reconnect_ = nullptr;
    QWidget* logout_ = nullptr;
    bool hovered_ = false;
};

}  // namespace tessary
