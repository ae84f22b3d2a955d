#pragma once

#include "support/business/IdentityStandIn.h"
#include "support/business/KestrinStandIn.h"
#include "support/demo/DemoOptions.h"
#include "support/draevo/DraevoStandIn.h"

#include <QString>
#include <QStringList>
#include <QTimer>

namespace tessary::demo {

// The servers of the demo program, filled with generated data: the identity service, a Kestrin Business
// instance whose entries are held as a real instance holds them (encrypted under the company key, passwords
// protected under each entry's own key), and a Draevo server with the same vaults plus the user's private
// vault and a vault with its own password. Device sign-ins on both servers wait for approval: from a
// verification page that anyone opening it can use, or by themselves after the chosen delay.
class DemoWorld {
public:
    // The client id the app sends to the identity service when it runs on the development settings.
    static constexpr const char* kClientId = "TessaryDevClient00000000";
    static constexpr const char* kVaultPassword = "demo-vault";

    explicit DemoWorld(const DemoOptions& options);

    // Writes the authority certificate and the addresses file the options name; false with the reason in
    // `error` when one cannot be written.
    bool writeFiles(QString* error) const;
    // "name=value" lines: "identity" and "kestrin" as host:port (the form "oidc_url" and a space's url take),
    // "draevo" as an https address, "ca" the certificate file.
    QStringList addressLines() const;
    // What the program prints: the addresses, the data and how sign-ins are approved.
    QString summary() const;

    QString draevoPrivateVaultId() const { return QStringLiteral("demo-private"); }
    QString draevoPasswordVaultId() const { return QStringLiteral("demo-protected"); }

    test::IdentityStandIn identity;
    test::KestrinStandIn kestrin{identity};
    test::DraevoStandIn draevo;

private:
    void fillKestrin();
    void fillDraevo();
    void addNavigationData();
    QStringList kestrinVaultIds_;
    void addDeviceApproval();

    DemoOptions options_;
    QTimer forgetRequests_;  // the servers record every request, which a long demo run does not need
    int identityGeneration_ = 0;
    int draevoGeneration_ = 0;
    int kestrinEntries_ = 0;
    int draevoEntries_ = 0;
};

}  // namespace tessary::demo
