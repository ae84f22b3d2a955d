#include "core/state/space/NetworkMonitor.h"

#include <QNetworkInformation>

namespace tessary::state {

SystemNetworkMonitor::SystemNetworkMonitor(QObject* parent) : NetworkMonitor(parent) {
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        information_ = QNetworkInformation::instance();
    if (information_) {
        connect(information_, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability) { Q_EMIT reported(noNetwork()); });
    }
}

bool SystemNetworkMonitor::noNetwork() const {
    return information_ && information_->reachability() == QNetworkInformation::Reachability::Disconnected;
}

}  // namespace tessary::state
