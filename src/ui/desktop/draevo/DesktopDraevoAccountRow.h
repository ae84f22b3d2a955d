#pragma once

#include "core/host/DraevoApplication.h"
#include "ui/kit/TapTile.h"

class QPushButton;

namespace tessary {

// One account of the account list: its avatar, its name (and e-mail in the chooser) and, while the pointer
// is over it and the application is online, its buttons.
class DesktopDraevoAccountRow : public kit::TapTile {
    Q_OBJECT
public:
    struct Content {
        QString title;
        QString subtitle;
        QString avatarName;
        bool showSettings = false;
        bool online = true;
        bool current = false;
    };
    DesktopDraevoAccountRow(DraevoApplication account, Content content, QWidget* parent = nullptr);

    const DraevoApplication& account() const { return account_; }
    QString title() const { return content_.title; }
    QPushButton* logOffButton() const { return logOff_; }
    QPushButton* settingsButton() const { return settings_; }
    // The buttons show while hovered and online.
    bool buttonsShown() const;
    void showButtons(bool shown);

Q_SIGNALS:
    void logOffClicked();
    void settingsClicked();

protected:
    void hoverChanged() override;
    void paintEvent(QPaintEvent* event) override;

private:
    DraevoApplication account_;
    Content content_;
    QPushButton* logOff_ = nullptr;
    QPushButton* settings_ = nullptr;
};

}  // namespace tessary
