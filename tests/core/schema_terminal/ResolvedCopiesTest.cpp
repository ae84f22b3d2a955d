// The resolved copies of the terminal, file-transfer and web records: which members each copy holds, how
// its texts come out once their variables are replaced, and when a copy is dropped for holding nothing.
#include "TerminalTestSupport.h"

#include "core/schema/SchemaRecords.h"
#include "core/schema/terminal/CloudStorageConnections.h"
#include "core/schema/terminal/FileTransferConnections.h"
#include "core/schema/terminal/TerminalAppConnections.h"
#include "core/schema/terminal/TerminalConnection.h"
#include "core/schema/terminal/WindowsTerminal.h"
#include "core/schema/web/WebConsoleConnections.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;
using namespace tessary::test;

namespace {

// Replaces the few variables the test documents use; other texts come back unchanged.
QString resolveVariables(const QString& text) {
    QString out = text;
    out.replace("$HOST$", "srv01.example.test");
    out.replace("$DOMAIN$", "example.test");
    out.replace("$USERNAME$", "operator");
    out.replace("$NAME$", "web01");
    return out;
}

// The resolved copy of `source`, or nothing when the copy would hold nothing.
template <class T>
std::optional<T> twinOf(const T& source) {
    static const TextResolver resolve = resolveVariables;
    T twin;
    if (!buildTwin(T::recordInfo(), &source, &twin, &resolve))
        return std::nullopt;
    return twin;
}

template <class T>
T read(const char* document, const char* key) {
    return T::fromJson(loadDocument(document)[key]);
}

// True when every member of the record is absent.
template <class T>
bool allAbsent(const T* record) {
    return record && isEmpty(T::recordInfo(), record);
}

}  // namespace

TEST(TerminalResolved, TextsAndListsAreResolvedAndNothingElseIsHeld) {
    const auto source = read<TerminalConnection>("ssh-entry.json", "Terminal");
    const auto twin = twinOf(source);
    ASSERT_TRUE(twin.has_value());
    EXPECT_EQ(twin->host, QString("srv01.example.test"));
    EXPECT_EQ(twin->username, QString("operator"));
    EXPECT_EQ(twin->colorANSIBlue, QString("#3465A4"));
    EXPECT_EQ(twin->safePassword, QString("c2VhbGVkLXBhc3N3b3Jk"));
    // An empty text becomes absent.
    EXPECT_FALSE(twin->password.has_value());
    EXPECT_FALSE(twin->linkedSSHGateway.has_value());
    // Numbers, flags, codes, text lists and the unknown properties are not held.
    EXPECT_FALSE(twin->hostPort.has_value());
    EXPECT_FALSE(twin->useSSHGateway.has_value());
    EXPECT_FALSE(twin->encoding.has_value());
    EXPECT_FALSE(twin->alwaysAcceptFingerprintDefaultBoolean.has_value());
    EXPECT_FALSE(twin->afterConnectMacros.has_value());
    EXPECT_FALSE(twin->isEmpty.has_value());
    EXPECT_TRUE(twin->unknownProperties.is_null());

    // Lists keep their length; a null element becomes an element with every member absent.
    ASSERT_EQ(twin->portForwards.size(), 2u);
    EXPECT_TRUE(allAbsent(twin->portForwards.at(0)));
    const PortForward* forward = twin->portForwards.at(1);
    EXPECT_EQ(forward->description, QString("database on srv01.example.test"));
    EXPECT_EQ(forward->destination, QString("db.example.test"));
    EXPECT_FALSE(forward->destinationPort.has_value());
    EXPECT_FALSE(forward->mode.has_value());

    const SSHGateway* gateway = twin->sshGateways.at(0);
    EXPECT_EQ(gateway->host, QString("bastion.example.test"));
    EXPECT_EQ(gateway->portString, QString("2222"));
    EXPECT_FALSE(gateway->credentialConnectionID.has_value());
    EXPECT_FALSE(gateway->port.has_value());
    EXPECT_FALSE(gateway->credentialSource.has_value());

    EXPECT_EQ(twin->sshTerminalEnvironmentVariables.at(0)->value, QString("operator"));
    EXPECT_EQ(twin->afterConnectTerminalMacros.at(0)->macro, QString("sudo -i"));
    EXPECT_FALSE(twin->afterConnectTerminalMacros.at(0)->timeout.has_value());
    EXPECT_EQ(twin->customKeyMaps.at(0)->sequence, QString("\x1b[24~"));
    EXPECT_FALSE(twin->customKeyMaps.at(0)->key.has_value());

    const SyntaxHighlightingProfile* profile = twin->syntaxHighlightingProfileArray.at(0);
    ASSERT_EQ(profile->syntaxHighlightingItemArray.size(), 2u);
    const SyntaxHighlightingItem* item = profile->syntaxHighlightingItemArray.at(0);
    EXPECT_EQ(item->keyword, QString("error|fail(ed)?"));
    EXPECT_FALSE(item->backgroundColor.has_value());
    EXPECT_FALSE(item->isBold.has_value());
    EXPECT_TRUE(allAbsent(profile->syntaxHighlightingItemArray.at(1)));

    // The source is left as it was.
    EXPECT_EQ(source.host, QString("$HOST$"));
    EXPECT_EQ(source.portForwards.at(0), nullptr);
}

TEST(TerminalResolved, RecordsWithoutAnyTextAreDropped) {
    TerminalConnection terminal;
    terminal.hostPort = 22;
    terminal.useSSHGateway = true;
    terminal.host = QString();
    EXPECT_FALSE(twinOf(terminal).has_value());

    TerminalServerConnection server;
    server.autoRefresh = true;
    EXPECT_FALSE(twinOf(server).has_value());

    WebConnection web;
    web.autoFillLogin = true;
    web.zoomFactor = 125;
    EXPECT_FALSE(twinOf(web).has_value());
    // An empty item list still counts as held.
    web.equivalentUrlItems.items.emplace();
    const auto kept = twinOf(web);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->equivalentUrlItems.has_value());
    EXPECT_EQ(kept->equivalentUrlItems.size(), 0u);
}

// The macOS variant holds only its private-key search text.
TEST(TerminalResolved, MacVariantHoldsOnlyItsSearchText) {
    const auto source = read<TerminalConnectionMac>("ssh-entry.json", "TerminalMac");
    const auto twin = twinOf(source);
    ASSERT_TRUE(twin.has_value());
    EXPECT_EQ(twin->privateKeySearchString, QString("keys/web01"));
    EXPECT_FALSE(twin->host.has_value());
    EXPECT_FALSE(twin->username.has_value());
    EXPECT_FALSE(twin->privateKeyConnectionID.has_value());
    EXPECT_FALSE(twin->isEmpty.has_value());

    auto withoutSearch = source;
    withoutSearch.privateKeySearchString = QString();
    EXPECT_FALSE(twinOf(withoutSearch).has_value());
}

TEST(TerminalResolved, ApplicationRecordsHoldTheirTexts) {
    const auto putty = twinOf(read<PuttyConnection>("console-entry.json", "Putty"));
    ASSERT_TRUE(putty.has_value());
    EXPECT_EQ(putty->host, QString("srv01.example.test"));
    EXPECT_EQ(putty->sshGatewayHost, QString("bastion.example.test"));
    EXPECT_FALSE(putty->port.has_value());
    EXPECT_FALSE(putty->protocolType.has_value());
    EXPECT_FALSE(putty->scripting.has_value());
    EXPECT_TRUE(putty->sessionData.is_null());

    const auto iterm = twinOf(read<ITermConnection>("console-entry.json", "ITerm"));
    ASSERT_TRUE(iterm.has_value());
    EXPECT_EQ(iterm->userName, QString("operator"));
    EXPECT_FALSE(iterm->portForwardings.has_value());
    EXPECT_FALSE(iterm->baudRate.has_value());

    const auto tunnel = twinOf(read<ProxyTunnelConnection>("ssh-entry.json", "ProxyTunnel"));
    ASSERT_TRUE(tunnel.has_value());
    EXPECT_EQ(tunnel->proxyHost, QString("proxy.example.test"));
    EXPECT_FALSE(tunnel->localPort.has_value());
    EXPECT_FALSE(tunnel->usage.has_value());
    // The macOS tunnel resolves the same texts.
    const auto mac = twinOf(ProxyTunnelConnectionMac::fromJson(loadDocument("ssh-entry.json")["ProxyTunnel"]));
    ASSERT_TRUE(mac.has_value());
    EXPECT_EQ(mac->host, QString("srv01.example.test"));
    EXPECT_FALSE(mac->proxyType.has_value());
}

TEST(TerminalResolved, WindowsTerminalContextsResolveTheirParametersAndProfile) {
    const auto source = read<WindowsTerminalConnection>("console-entry.json", "WindowsTerminal");
    const auto twin = twinOf(source);
    ASSERT_TRUE(twin.has_value());
    EXPECT_FALSE(twin->contextList.has_value());
    ASSERT_EQ(twin->contexts.size(), 2u);
    const WindowsTerminalContext* context = twin->contexts.at(0);
    EXPECT_EQ(context->commandLine, QString("pwsh.exe"));
    EXPECT_EQ(context->safeParam2Default, QString("c2VhbGVkLTI="));
    EXPECT_FALSE(context->profileMode.has_value());
    EXPECT_FALSE(context->parameter1DataType.has_value());
    EXPECT_FALSE(context->promptForParametersOnOpen.has_value());
    ASSERT_TRUE(context->customParameters.has_value());
    EXPECT_EQ(context->customParameters->parameter1DefaultValue, QString("srv01.example.test"));
    EXPECT_TRUE(allAbsent(context->customParameters->parametersData.at(0)));
    EXPECT_EQ(context->extraParametersData.at(0)->defaultValue, QString("operator"));
    EXPECT_FALSE(context->extraParametersData.at(0)->validValues.has_value());
    EXPECT_FALSE(context->extraParametersData.at(0)->isMandatory.has_value());
    ASSERT_TRUE(context->profile.has_value());
    EXPECT_EQ(context->profile->name, QString("web01"));
    EXPECT_FALSE(context->profile->fontSize.has_value());
    EXPECT_FALSE(context->profile->backgroundImageOpacity.has_value());
    EXPECT_TRUE(allAbsent(twin->contexts.at(1)));

    // A profile that holds no text is dropped, even with numbers and flags set.
    auto numbersOnly = source;
    numbersOnly.contexts.at(0)->profile = WindowsTerminalProfile();
    numbersOnly.contexts.at(0)->profile->fontSize = 12;
    numbersOnly.contexts.at(0)->profile->useAcrylic = true;
    const auto dropped = twinOf(numbersOnly);
    ASSERT_TRUE(dropped.has_value());
    EXPECT_FALSE(dropped->contexts.at(0)->profile.has_value());
}

TEST(TerminalResolved, FileTransferRecordsResolveTextsAndGateways) {
    const auto ftp = twinOf(read<FtpConnection>("file-transfer-entry.json", "Ftp"));
    ASSERT_TRUE(ftp.has_value());
    EXPECT_EQ(ftp->host, QString("srv01.example.test"));
    EXPECT_EQ(ftp->directory, QString("/srv/web01"));
    EXPECT_FALSE(ftp->port.has_value());
    EXPECT_FALSE(ftp->protocol.has_value());
    EXPECT_TRUE(ftp->sshSession.is_null());
    EXPECT_TRUE(ftp->tlsParameters.is_null());
    ASSERT_EQ(ftp->sshGateways.size(), 2u);
    EXPECT_TRUE(allAbsent(ftp->sshGateways.at(0)));
    EXPECT_EQ(ftp->sshGateways.at(1)->username, QString("operator"));
    EXPECT_FALSE(ftp->sshGateways.at(1)->port.has_value());

    const auto scp = twinOf(read<ScpConnection>("file-transfer-entry.json", "Scp"));
    ASSERT_TRUE(scp.has_value());
    EXPECT_EQ(scp->privateKeyOverrideUsername, QString("deploy"));
    EXPECT_EQ(scp->privateKeyUsernameOverride, QString("operator"));
    EXPECT_FALSE(scp->internetProtocol.has_value());

    const auto dav = twinOf(read<WebDavConnection>("file-transfer-entry.json", "WebDav"));
    ASSERT_TRUE(dav.has_value());
    EXPECT_EQ(dav->host, QString("dav.example.test"));
    EXPECT_FALSE(dav->sshHost.has_value());
    EXPECT_FALSE(dav->useWebDavOverSsh.has_value());

    const auto s3 = twinOf(read<S3Connection>("file-transfer-entry.json", "S3"));
    ASSERT_TRUE(s3.has_value());
    EXPECT_EQ(s3->forcedBucket, QString("web01-backups"));
    EXPECT_FALSE(s3->s3Provider.has_value());
    EXPECT_FALSE(s3->showLocalFiles.has_value());

    const auto explorer = twinOf(read<FileExplorerConnection>("file-transfer-entry.json", "FileExplorer"));
    ASSERT_TRUE(explorer.has_value());
    EXPECT_EQ(explorer->folder, QString("\\\\srv01.example.test\\share"));
    EXPECT_FALSE(explorer->viewStyle.has_value());
}

TEST(WebResolved, WebTextsAndItemsAreResolved) {
    const auto source = read<WebConnection>("web-entry.json", "Web");
    const auto twin = twinOf(source);
    ASSERT_TRUE(twin.has_value());
    EXPECT_EQ(twin->userName, QString("operator"));
    EXPECT_EQ(twin->equivalentURLs, QString("https://srv01.example.test/;https://portal.example.test/"));
    EXPECT_EQ(twin->proxyUrl, QString("http://proxy.example.test"));
    EXPECT_EQ(twin->formId, QString("login"));
    EXPECT_EQ(twin->safeOTPKey, QString("c2VhbGVkLW90cA=="));
    EXPECT_FALSE(twin->domain.has_value());
    EXPECT_FALSE(twin->webBrowserApplication.has_value());
    EXPECT_FALSE(twin->submitWithoutUserName.has_value());
    EXPECT_FALSE(twin->proxyPort.has_value());
    EXPECT_FALSE(twin->autoFillLogin.has_value());
    EXPECT_TRUE(twin->unknownProperties.is_null());

    ASSERT_EQ(twin->customAutoFillHtmlItems.size(), 2u);
    const WebCustomAutoFillHtmlItem* control = twin->customAutoFillHtmlItems.at(0);
    EXPECT_EQ(control->value, QString("example.test"));
    EXPECT_EQ(control->controlID, QString("tenant"));
    EXPECT_FALSE(control->prompt.has_value());
    EXPECT_FALSE(control->secure.has_value());
    EXPECT_TRUE(allAbsent(twin->customAutoFillHtmlItems.at(1)));
    EXPECT_EQ(twin->customAutoFillHtmlItemsList.at(0)->secureSafeValue, QString("c2VhbGVkLXBpbg=="));
    EXPECT_TRUE(twin->customAutoFillHtmlItemsList.at(0)->unknownProperties.is_null());

    const EquivalentUrlItem* url = twin->equivalentUrlItems.at(0);
    EXPECT_EQ(url->url, QString("https://srv01.example.test/"));
    EXPECT_FALSE(url->compareType.has_value());
    EXPECT_FALSE(twin->equivalentUrlItemsList.has_value());
}

// Ticketing and the consoles resolve only their own texts, never the web members they carry.
TEST(WebResolved, ConsolesResolveOnlyTheirOwnTexts) {
    const auto ticketing = twinOf(read<TicketingConnection>("web-entry.json", "Ticketing"));
    ASSERT_TRUE(ticketing.has_value());
    EXPECT_EQ(ticketing->url, QString("https://tickets.example.test/queue"));
    EXPECT_FALSE(ticketing->userName.has_value());

    TicketingConnection noUrl = read<TicketingConnection>("web-entry.json", "Ticketing");
    noUrl.url = QString();
    EXPECT_FALSE(twinOf(noUrl).has_value());

    const auto admin = twinOf(WindowsAdminCenterConnection::fromJson(loadDocument("web-entry.json")["Ticketing"]));
    ASSERT_TRUE(admin.has_value());
    EXPECT_EQ(admin->url, QString("https://tickets.example.test/queue"));
    EXPECT_FALSE(admin->userName.has_value());

    const auto teamViewer = twinOf(read<TeamViewerConsoleConnection>("web-entry.json", "TeamViewerConsole"));
    ASSERT_TRUE(teamViewer.has_value());
    EXPECT_EQ(teamViewer->passwordControlId, QString("tv-pwd"));
    EXPECT_EQ(teamViewer->teamViewerId, QString("123 456 789"));
    EXPECT_FALSE(teamViewer->userName.has_value());
    EXPECT_FALSE(teamViewer->mode.has_value());

    const auto idrac = twinOf(read<IDracConnection>("web-entry.json", "IDrac"));
    ASSERT_TRUE(idrac.has_value());
    EXPECT_EQ(idrac->url, QString("https://idrac-srv01.example.test/"));
    EXPECT_EQ(idrac->submitControlId, QString("submit"));
    EXPECT_FALSE(idrac->domain.has_value());
    EXPECT_FALSE(idrac->autoFillTimer.has_value());

    const auto citrix = twinOf(read<CitrixConnection>("web-entry.json", "Citrix"));
    ASSERT_TRUE(citrix.has_value());
    EXPECT_EQ(citrix->host, QString("citrix.example.test"));
    EXPECT_FALSE(citrix->userName.has_value());
    EXPECT_FALSE(citrix->safePassword.has_value());
    EXPECT_TRUE(citrix->fileData.is_null());
    EXPECT_FALSE(citrix->port.has_value());

    const auto splashtop = twinOf(read<SplashtopDashboardConnection>("web-entry.json", "SplashtopDashboard"));
    ASSERT_TRUE(splashtop.has_value());
    EXPECT_EQ(splashtop->account, QString("operator"));
    EXPECT_FALSE(splashtop->region.has_value());

    // A control id is the console's own only where the console declares it again.
    SplunkConnection splunk;
    splunk.passwordControlId = QString("pwd");
    EXPECT_FALSE(twinOf(splunk).has_value());
    DeskRollConnection deskRoll;
    deskRoll.passwordControlId = QString("pwd");
    const auto deskRollTwin = twinOf(deskRoll);
    ASSERT_TRUE(deskRollTwin.has_value());
    EXPECT_EQ(deskRollTwin->passwordControlId, QString("pwd"));
}
