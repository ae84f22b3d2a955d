#pragma once

#include <QObject>

class QNetworkInformation;

namespace tessary::state {

// What the operating system says of the network: whether there is none at all. Behind an interface so that
// the offline state can be driven by a fake monitor in tests.
class NetworkMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool noNetwork() const = 0;

Q_SIGNALS:
    // Every report of a change, with what it says.
    void reported(bool noNetwork);
};

// The system's own reports. A reachability of "disconnected" means no network; a platform without a
// reachability backend counts as online, so a missing backend never locks the user out of the servers.
class SystemNetworkMonitor : public NetworkMonitor {
    Q_OBJECT

public:
    explicit SystemNetworkMonitor(QObject* parent = nullptr);

    bool noNetwork() const override;

private:
    QNetworkInformation* information_ = nullptr;
};

}  // namespace tessary::state
