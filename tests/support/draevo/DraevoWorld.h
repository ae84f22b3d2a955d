#pragma once

#include "core/host/HostServices.h"
#include "core/host/SharedPreferences.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoSendService.h"
#include "core/services/draevo/DraevoService.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/DraevoVaultService.h"
#include "support/draevo/DraevoStandIn.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace tessary::test {

// One window's worth of Draevo plumbing over the stand-in: host services in a temporary folder, a
// registered and selected Draevo space whose server is the stand-in, the shared token helper with the
// Draevo refresh installed, and the services.
class DraevoWorld {
public:
    DraevoWorld();
    ~DraevoWorld();

    // Stores tokens the stand-in issued (access token valid for `accessSeconds`).
    void signIn(qint64 accessSeconds = 3600);
    // Registers another Draevo space on the given server.
    DraevoApplication addSpace(const QString& id, const QString& serverUrl);
    QString storedAccessToken() const;

    QTemporaryDir folder;
    SharedPreferences preferences;
    DraevoStandIn standIn;
    StandInServer identity;  // the identity service ("oidc_url") for the token exchange
    std::unique_ptr<HostServices> host;
    QObject context;
    net::HttpTransport transport;
    std::unique_ptr<net::TokenHelper> tokenHelper;
    bool offline = false;
    std::unique_ptr<draevo::DraevoEnvironment> environment;
    std::unique_ptr<draevo::DraevoTokenService> tokens;
    std::unique_ptr<draevo::DraevoHttpRequests> requests;
    std::unique_ptr<draevo::DraevoService> service;
    std::unique_ptr<draevo::DraevoEntriesService> entries;
    std::unique_ptr<draevo::DraevoVaultService> vaults;
    std::unique_ptr<draevo::DraevoSendService> send;
    DraevoApplication space;
};

}  // namespace tessary::test
