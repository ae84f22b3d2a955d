#pragma once

#include <QObject>
#include <QString>

namespace tessary::store {

// Whether the Kestrin Business screens show the system message of the current space and the notice that asks
// the user to download the emergency key.
struct BusinessMessagesState {
    bool isSystemMessageVisible = false;
    bool isDownloadEmergencyKeyMessageMessageVisible = false;

    bool operator==(const BusinessMessagesState&) const = default;
    QString toString() const;
};

// Holds the two flags; a setter publishes a new state only when its flag really changes.
class BusinessMessagesNotifier : public QObject {
    Q_OBJECT

public:
    explicit BusinessMessagesNotifier(QObject* parent = nullptr) : QObject(parent) {}

    const BusinessMessagesState& state() const { return state_; }
    void setIsSystemMessageVisible(bool visible);
    void setIsDownloadEmergencyKeyMessageVisible(bool visible);

Q_SIGNALS:
    void changed();

private:
    void publish(const BusinessMessagesState& next);

    BusinessMessagesState state_;
};

}  // namespace tessary::store
