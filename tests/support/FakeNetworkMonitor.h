#pragma once

#include "core/state/space/NetworkMonitor.h"

namespace tessary::test {

// A network monitor whose reports the test sends.
class FakeNetworkMonitor : public state::NetworkMonitor {
public:
    bool noNetwork() const override { return down; }
    void report(bool noNetwork) {
        down = noNetwork;
        Q_EMIT reported(noNetwork);
    }

    bool down = false;
};

}  // namespace tessary::test
