#pragma once

#include "ui/kit/Icons.h"

#include <QWidget>

namespace tessary::kit {

// Initials of a name: split at every single space, the first two words, each non-empty word's first
// character upper-cased ("john smith" gives "JS", "  John" gives "").
QString avatarInitials(const QString& name);

// The avatar-service path of an e-mail address: "/avatar/" + MD5 hex of its UTF-8 bytes (unchanged) +
// "?d=404", so the service answers 404 instead of a default picture.
QString gravatarPath(const QString& email);

// A small circular avatar: a fixed icon (vaults, groups, application users) or a coloured circle with
// initials; optionally a badge in the lower right corner. Dimmed when disabled.
class Avatar : public QWidget {
    Q_OBJECT
public:
    struct Options {
        double size = 32;
        double radius = 20;
        double fontSize = 12;
        bool enabled = true;
        Icon icon;   // drawn instead of the initials circle when set
        Icon badge;  // drawn over the lower right corner when set
        QString tooltip;
    };
    Avatar(const QString& name, Options options, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QString initials() const { return avatarInitials(name_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    Options options_;
};

}  // namespace tessary::kit
