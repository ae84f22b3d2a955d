#include "support/demo/DemoWorld.h"

#include "support/TestCertificate.h"
#include "support/demo/DemoData.h"

#include <QSaveFile>

#include <climits>

namespace tessary::demo {

namespace {

constexpr int kSmallVaultEntries = 20;

// The verification page of a device sign-in: its code, its state and a button that approves it.
test::StandInReply verificationPage(const QString& code, bool approved, int approveAfterSeconds) {
    QString state = approved ? QStringLiteral("Approved: the app finishes signing in by itself.")
                             : QStringLiteral("Waiting for approval.");
    if (!approved && approveAfterSeconds > 0)
        state +=
            QStringLiteral(" The demo approves it by itself %1 s after the sign-in started.").arg(approveAfterSeconds);
    QString page = QStringLiteral(
                       "<!doctype html><html><head><meta charset=\"utf-8\"><title>Device sign-in</title></head>"
                       "<body style=\"font-family:sans-serif;margin:3em\"><h1>Tessary demo: device sign-in</h1>"
                       "<p>Code: <b>%1</b></p><p>%2</p>")
                       .arg(code.toHtmlEscaped(), state.toHtmlEscaped());
    if (!approved)
        page +=
            QStringLiteral("<form method=\"post\" action=\"/device\"><button type=\"submit\">Approve</button></form>");
    page += QStringLiteral("</body></html>");
    test::StandInReply reply{200, page.toUtf8(), "text/html; charset=utf-8"};
    return reply;
}

}  // namespace

DemoWorld::DemoWorld(const DemoOptions& options) : options_(options) {
    identity.clientId = QString::fromLatin1(kClientId);
    identity.accessLifetimeSeconds = 3600;
    identity.userPrivateKey = kestrin.userKeys.privateKey;
    kestrin.systemSettings["forcePromptLogin"] = options.forcePromptLogin;
    kestrin.serverConfigurations["forcePromptLogin"] = options.forcePromptLogin;
    kestrin.currentUser["canAccessOffline"] = true;
    fillKestrin();
    fillDraevo();
    addDeviceApproval();
    forgetRequests_.setInterval(60 * 1000);
    QObject::connect(&forgetRequests_, &QTimer::timeout, &identity, [this] {
        identity.clearRequests();
        kestrin.clearRequests();
        draevo.server.clearRequests();
    });
    forgetRequests_.start();
}

void DemoWorld::fillKestrin() {
    DemoData data(options_.seed);
    const QList<int> sizes = DemoData::vaultSizes(options_.vaults, options_.largestVault);
    for (int v = 0; v < sizes.size(); ++v) {
        const QString vaultId = kestrin.addVault(DemoData::vaultName(v));
        for (DemoEntry& item : data.entries(sizes[v])) {
            const QString id = kestrin.addEntry(vaultId, item.document);
            if (!item.password.isEmpty()) {
                // The password goes in protected under the entry's own key, as the app itself saves it.
                item.document[item.section]["SafePassword"] =
                    kestrin.protect(vaultId, id, item.password, 1).toStdString();
                kestrin.replaceConnection(vaultId, id, item.document);
            }
            ++kestrinEntries_;
        }
    }
}

void DemoWorld::fillDraevo() {
    // Another seed, so the two servers do not hold the same names.
    DemoData data(options_.seed + 1);
    draevo.nestFolders = true;
    const auto fill = [this, &data](const QString& vaultId, int count) {
        int serial = 0;
        for (DemoEntry& item : data.entries(count)) {
            // The Draevo server answers entry documents without their secrets.
            draevo.addEntry(vaultId, QStringLiteral("%1-%2").arg(vaultId).arg(++serial), item.document);
            ++draevoEntries_;
        }
    };
    const QList<int> sizes = DemoData::vaultSizes(options_.vaults, options_.largestVault);
    for (int v = 0; v < sizes.size(); ++v) {
        const QString vaultId = QStringLiteral("demo-vault-%1").arg(v + 1);
        draevo.addVault(vaultId, DemoData::vaultName(v));
        fill(vaultId, sizes[v]);
    }
    draevo.addVault(draevoPrivateVaultId(), QStringLiteral("Private vault"));
    draevo.vaults.back()["isPrivate"] = true;
    fill(draevoPrivateVaultId(), kSmallVaultEntries);
    draevo.addVault(draevoPasswordVaultId(), QStringLiteral("Restricted"));
    draevo.setVaultPassword(draevoPasswordVaultId(), QString::fromLatin1(kVaultPassword));
    fill(draevoPasswordVaultId(), kSmallVaultEntries);
    for (Json& vault : draevo.vaults)
        vault["idString"] = vault["id"];
}

void DemoWorld::addDeviceApproval() {
    const int delayMs = options_.approveAfterSeconds * 1000;
    // Every new device sign-in starts pending; the approval timer of an older one leaves it alone.
    identity.on("POST", QStringLiteral("/auth/device-authorization"), [this, delayMs](const test::StandInRequest&) {
        identity.approval = test::IdentityStandIn::Approval::Pending;
        const int generation = ++identityGeneration_;
        if (delayMs > 0)
            QTimer::singleShot(delayMs, &identity, [this, generation] {
                if (generation == identityGeneration_)
                    identity.approval = test::IdentityStandIn::Approval::Approved;
            });
        return test::StandInReply::pass();
    });
    identity.on("GET", QStringLiteral("/device"), [this](const test::StandInRequest&) {
        return verificationPage(QStringLiteral("WDJB-MJHT"),
                                identity.approval == test::IdentityStandIn::Approval::Approved,
                                options_.approveAfterSeconds);
    });
    identity.on("POST", QStringLiteral("/device"), [this](const test::StandInRequest&) {
        identity.approval = test::IdentityStandIn::Approval::Approved;
        return verificationPage(QStringLiteral("WDJB-MJHT"), true, options_.approveAfterSeconds);
    });

    draevo.server.on("POST", QStringLiteral("/api/connect/device"), [this, delayMs](const test::StandInRequest&) {
        draevo.pendingPolls = INT_MAX;
        const int generation = ++draevoGeneration_;
        if (delayMs > 0)
            QTimer::singleShot(delayMs, &draevo.server, [this, generation] {
                if (generation == draevoGeneration_)
                    draevo.pendingPolls = 0;
            });
        return test::StandInReply::pass();
    });
    draevo.server.on("GET", QStringLiteral("/device"), [this](const test::StandInRequest& request) {
        return verificationPage(request.query.queryItemValue(QStringLiteral("user_code")), draevo.pendingPolls == 0,
                                options_.approveAfterSeconds);
    });
    draevo.server.on("POST", QStringLiteral("/device"), [this](const test::StandInRequest&) {
        draevo.pendingPolls = 0;
        return verificationPage(QStringLiteral("ABCD-EFGH"), true, options_.approveAfterSeconds);
    });
}

QStringList DemoWorld::addressLines() const {
    return {QStringLiteral("identity=") + identity.host(), QStringLiteral("kestrin=") + kestrin.address(),
            QStringLiteral("draevo=") + draevo.address(), QStringLiteral("ca=") + options_.caFile};
}

bool DemoWorld::writeFiles(QString* error) const {
    const auto write = [error](const QString& path, const QByteArray& bytes) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            return true;
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    };
    if (!options_.caFile.isEmpty() && !write(options_.caFile, test::TestCertificate::instance().certificate.toPem()))
        return false;
    // Written last, so a script waiting for it finds the certificate already in place.
    if (!options_.addressesFile.isEmpty() &&
        !write(options_.addressesFile, (addressLines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()))
        return false;
    return true;
}

QString DemoWorld::summary() const {
    const QString approval = options_.approveAfterSeconds > 0
                                 ? QStringLiteral("approved by themselves after %1 s, or at once from their page")
                                       .arg(options_.approveAfterSeconds)
                                 : QStringLiteral("approved from their verification page");
    QStringList lines{
        QStringLiteral("Tessary demo servers"),
        QStringLiteral("  identity service   https://%1  (the \"devOrveskUrl\" preference: %1)").arg(identity.host()),
        QStringLiteral("  Kestrin instance   https://%1  (%2 vaults, %3 entries; the space address: %1)")
            .arg(kestrin.address())
            .arg(options_.vaults)
            .arg(kestrinEntries_),
        QStringLiteral("  Draevo server      %1  (%2 vaults, %3 entries)")
            .arg(draevo.address())
            .arg(draevo.vaults.size())
            .arg(draevoEntries_),
        QStringLiteral("  Draevo vault \"Restricted\" opens with the password \"%1\"")
            .arg(QString::fromLatin1(kVaultPassword)),
        QStringLiteral("  device sign-ins are %1").arg(approval),
    };
    if (!options_.caFile.isEmpty())
        lines << QStringLiteral("  authority certificate  %1").arg(options_.caFile);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace tessary::demo
