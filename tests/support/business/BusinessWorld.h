#pragma once

#include "core/host/HostServices.h"
#include "core/host/SharedPreferences.h"
#include "core/net/BusinessEnvironment.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "support/business/IdentityStandIn.h"
#include "support/business/KestrinStandIn.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace tessary::test {

// One window's worth of Kestrin Business plumbing over the two stand-ins: host services in a temporary
// folder, the identity service as "oidc_url", a registered and selected space whose `url` is the instance
// stand-in, the transport, the token helper and the services' environment.
class BusinessWorld {
public:
    BusinessWorld();
    ~BusinessWorld();

    // Stores a token record for the space (access token valid for `accessSeconds`), with the user's
    // private key as "companyKey" and a refresh token the identity service accepts.
    void signIn(qint64 accessSeconds = 3600);
    // Puts the company key into secure storage, as the pre-login does.
    void storeCompanyKey();
    // Registers a second space on another instance stand-in.
    BusinessApplication addSpace(const QString& id, const QString& url);

    QString accessToken() const;

    QTemporaryDir folder;
    SharedPreferences preferences;
    IdentityStandIn identity;
    KestrinStandIn kestrin{identity};
    std::unique_ptr<HostServices> host;
    QObject context;
    net::HttpTransport transport;
    std::unique_ptr<net::TokenHelper> tokens;
    bool offline = false;
    std::unique_ptr<net::BusinessEnvironment> environment;
    BusinessApplication space;
};

}  // namespace tessary::test
