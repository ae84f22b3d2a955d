#pragma once

#include <QFuture>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;

namespace tessary::kit {

class NumberFieldTile;
class SwitchTile;
class TextFieldTile;

// The body of the checkout request dialog: the entry's name (read-only), a comment (required when the
// entry's check-out mode asks for one) and an automatic check-in after a number of minutes, editable only
// while its box is ticked.
class CheckoutForm : public QWidget {
    Q_OBJECT
public:
    CheckoutForm(const QString& entryName, bool commentRequired, QWidget* parent = nullptr);

    QString comment() const;
    QString minutes() const;
    bool autoCheckIn() const { return autoCheckIn_; }
    TextFieldTile* commentField() const { return comment_; }
    NumberFieldTile* minutesField() const { return minutes_; }
    QCheckBox* autoCheckInBox() const { return box_; }
    bool validate();

Q_SIGNALS:
    void autoCheckInChanged(bool value);

private:
    TextFieldTile* comment_;
    NumberFieldTile* minutes_;
    QCheckBox* box_;
    bool autoCheckIn_ = false;
};

// The notification settings of one Draevo space: a switch for desktop alerts of new server notifications
// and a banner whose button opens the server's notification-preferences page.
class DraevoNotificationSettings : public QWidget {
    Q_OBJECT
public:
    // store writes the new 0/1 value of the space's record; open receives the page address.
    DraevoNotificationSettings(const QString& serverUrl, int enabledLocalNotifications, std::function<void(int)> store,
                               std::function<void(const QUrl&)> open, QWidget* parent = nullptr);
    int enabledLocalNotifications() const { return value_; }
    SwitchTile* switchTile() const { return switch_; }

private:
    int value_;
    SwitchTile* switch_;
};

// The number-matching prompt of a push sign-in: the typed number after approve, nothing after decline.
QFuture<std::optional<QStringList>> showNumberMatchingDialog(QWidget* window, const QString& title,
                                                             const QString& messageKey, const QString& declineLabel,
                                                             const QString& approveLabel,
                                                             const QString& prefilledNumber = {});

// Members offered in a permission picker, sorted by lower-cased name (no locale rules).
QStringList sortedMemberNames(QStringList names);

}  // namespace tessary::kit
