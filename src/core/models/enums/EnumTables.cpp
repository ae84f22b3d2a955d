#include "core/models/enums/EnumTables.h"

#include "core/models/EnumText.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace tessary::models {

using namespace std::chrono_literals;
using Step = SetupSpaceStep;

std::vector<SetupSpaceStep> stepsOf(SetupFlow flow) {
    switch (flow) {
        case SetupFlow::ChooseBusiness:
            return {Step::Startup, Step::SelectBusinessMethod};
        case SetupFlow::Create:
            return {Step::Startup, Step::CreateSpace};
        case SetupFlow::CreateKestrinFree:
            return {Step::Startup, Step::CreateSpace, Step::AccountRequired, Step::Create_Kestrin_Account_Login,
                    Step::SetupKestrinFree};
        case SetupFlow::KestrinFreeLimitReached:
            return {Step::Startup, Step::CreateSpace, Step::AccountRequired, Step::Create_Kestrin_Account_Login,
                    Step::Kestrin_Account_LoginDatasource};
        case SetupFlow::CreateKestrin:
            return {Step::Startup, Step::CreateSpace, Step::AccountRequired, Step::Create_Kestrin_Account_Login,
                    Step::SetupKestrin};
        case SetupFlow::CreateDraevo:
            return {Step::Startup, Step::CreateSpace, Step::SetupDraevo};
        case SetupFlow::CreatePersonal:
            return {Step::Startup, Step::CreateSpace, Step::Create_Personal_Account_Required,
                    Step::Create_Personal_Login};
        case SetupFlow::ConnectBusinessFromAccount:
            return {Step::Startup, Step::SelectBusinessMethod, Step::Kestrin_Account_Login,
                    Step::Kestrin_Account_SelectDatasource, Step::Kestrin_Account_LoginDatasource};
        case SetupFlow::ConnectBusinessManualDomain:
            return {Step::Startup, Step::SelectBusinessMethod, Step::Kestrin_Domain_Select, Step::Kestrin_Domain_Login};
        case SetupFlow::ConnectDraevo:
            return {Step::Startup, Step::SelectDraevo, Step::LoginDraevo};
        case SetupFlow::ConnectFromQr:
            return {Step::Startup, Step::ConnectFromQRCode};
        case SetupFlow::Personal:
            return {Step::Startup, Step::ConnectPersonal};
        case SetupFlow::ConnectSpace:
        case SetupFlow::ConnectDraevoQRCode:
            return {};
    }
    return {};
}

QString titleKeyOf(SetupSpaceStep step) {
    switch (step) {
        case Step::Startup:
            return QStringLiteral("lblDataSource");
        case Step::CreateSpace:
            return QStringLiteral("lblCreate");
        case Step::SelectBusinessMethod:
            return QStringLiteral("Kestrin");
        case Step::ChooseBusiness:
        case Step::Kestrin_Account_SelectDatasource:
        case Step::Kestrin_Domain_Select:
            return QStringLiteral("lblSelectKestrin");
        case Step::SelectDraevo:
            return QStringLiteral("lblConnectDraevo");
        case Step::ConnectFromQRCode:
        case Step::ConnectDraevoQRCode:
            return QStringLiteral("lblScanQRCode");
        case Step::AccountRequired:
        case Step::Kestrin_Account_LoginDatasource:
        case Step::Kestrin_Domain_Login:
        case Step::ConnectPersonal:
        case Step::LoginDraevo:
        case Step::Create_Personal_Login:
            return QStringLiteral("lblSignIn");
        case Step::Kestrin_Account_Login:
        case Step::Create_Kestrin_Account_Login:
        case Step::Create_Personal_Account_Required:
            return QStringLiteral("lblSelectAccount");
        case Step::SetupKestrinFree:
            return QStringLiteral("lblCreateKestrinFree");
        case Step::SetupKestrin:
            return QStringLiteral("lblCreateKestrin");
        case Step::SetupDraevo:
            return QStringLiteral("lblSetupDraevo");
        case Step::ConnectSpace:
            return QStringLiteral("ConnectADataSource");
        case Step::SetupKestrinLimitReached:
            return QString();
    }
    return QString();
}

bool isSignInStep(SetupSpaceStep step) {
    switch (step) {
        case Step::Kestrin_Account_Login:
        case Step::Create_Kestrin_Account_Login:
        case Step::Kestrin_Account_LoginDatasource:
        case Step::Kestrin_Domain_Login:
        case Step::LoginDraevo:
        case Step::ConnectPersonal:
        case Step::Create_Personal_Login:
            return true;
        default:
            return false;
    }
}

namespace {

constexpr std::array kBusinessRoutes = {"/mobileBusinessEntry",           "/mobileBusinessEntry/rawData",
                                        "/mobileBusinessEntry/health",    "/mobileBusinessEntry/permissions",
                                        "/mobileBusinessEntry/history",   "/mobileBusinessEntry/logs",
                                        "/mobileBusinessEntry/documents", "/mobileBusinessEntry/attachments"};
constexpr std::array kDraevoRoutes = {"/mobileDraevoEntry", "/mobileDraevoEntry/attachments",
                                      "/mobileDraevoEntry/documentation", "/mobileDraevoEntry/documentation/edit"};

template <class E, std::size_t N>
std::optional<E> routeFor(const std::array<const char*, N>& paths, const QString& path) {
    for (std::size_t i = 0; i < N; ++i) {
        if (path == QLatin1String(paths[i]))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

QString routePath(BusinessEntryRoutes route) {
    return QLatin1String(kBusinessRoutes.at(static_cast<std::size_t>(route)));
}

QString routePath(DraevoEntryRoutes route) {
    return QLatin1String(kDraevoRoutes.at(static_cast<std::size_t>(route)));
}

std::optional<BusinessEntryRoutes> businessRouteFor(const QString& path) {
    return routeFor<BusinessEntryRoutes>(kBusinessRoutes, path);
}

std::optional<DraevoEntryRoutes> draevoRouteFor(const QString& path) {
    return routeFor<DraevoEntryRoutes>(kDraevoRoutes, path);
}

std::chrono::milliseconds durationOf(AutoLockTime value) {
    constexpr std::array<std::chrono::milliseconds, 6> d = {30s, 1min, 2min, 3min, 4min, 5min};
    return d.at(static_cast<std::size_t>(value));
}

std::chrono::milliseconds durationOf(BackgroundLockTime value) {
    constexpr std::array<std::chrono::milliseconds, 6> d = {0s, 1min, 5min, 15min, 30min, 1h};
    return d.at(static_cast<std::size_t>(value));
}

std::optional<std::chrono::milliseconds> durationOf(ClipboardTimer value) {
    if (value == ClipboardTimer::Never)
        return std::nullopt;
    constexpr std::array<std::chrono::milliseconds, 6> d = {30s, 1min, 2min, 3min, 4min, 5min};
    return d.at(static_cast<std::size_t>(value));
}

std::chrono::milliseconds durationOf(SearchDelayTime value) {
    constexpr std::array<std::chrono::milliseconds, 4> d = {200ms, 400ms, 600ms, 800ms};
    return d.at(static_cast<std::size_t>(value));
}

std::chrono::milliseconds durationOf(RevealTimer value) {
    constexpr std::array<std::chrono::milliseconds, 5> d = {5s, 10s, 15s, 30s, 1min};
    return d.at(static_cast<std::size_t>(value));
}

ClipboardTimer clipboardTimerAt(std::optional<std::int64_t> position) {
    if (!position)
        return ClipboardTimer::Never;
    // Neither the settings nor the policy write a value outside the table: one that is there was damaged or
    // edited by hand, and a copied secret then leaves the clipboard after the shortest delay rather than never.
    const std::int64_t p = *position;
    return p >= 0 && p <= static_cast<std::int64_t>(ClipboardTimer::Never) ? static_cast<ClipboardTimer>(p)
                                                                           : ClipboardTimer::ThirtySeconds;
}

AutoLockTime autoLockTimeAt(std::optional<std::int64_t> position) {
    const std::int64_t p = position.value_or(0);
    return p >= 0 && p <= static_cast<std::int64_t>(AutoLockTime::FiveMinutes) ? static_cast<AutoLockTime>(p)
                                                                               : AutoLockTime::ThirtySeconds;
}

StartDirectly startDirectlyFromStored(const std::optional<QString>& stored) {
    if (stored == enumText(StartDirectly::OSTREL))
        return StartDirectly::OSTREL;
    if (stored == enumText(StartDirectly::Pontrel))
        return StartDirectly::Pontrel;
    return StartDirectly::InApp;
}

QString storedForm(StartDirectly value) {
    return enumText(value);
}

StartupLandingPageType landingPageFromStored(const std::optional<QString>& stored) {
    const QString text = stored.value_or(QStringLiteral("0"));
    if (text == QLatin1String("0"))
        return StartupLandingPageType::StartupPage;
    if (text == QLatin1String("1"))
        return StartupLandingPageType::LastUsed;
    return StartupLandingPageType::DataSource;
}

QString labelKeyOf(draevo::UsageProfile value) {
    return QStringLiteral("UsageProfile_") + enumName(tessaryEnumTable(value), static_cast<std::int64_t>(value));
}

QString labelKeyOf(kestrin::UsageProfile value) {
    return QStringLiteral("UsageProfile_") + enumName(tessaryEnumTable(value), static_cast<std::int64_t>(value));
}

QString variableText(SupportedVariables variable) {
    return QLatin1Char('$') + enumName(tessaryEnumTable(variable), static_cast<std::int64_t>(variable)) +
           QLatin1Char('$');
}

QString platformText(std::optional<std::int64_t> code) {
    if (!code)
        return QStringLiteral("Unknown platform");
    const QString name = enumName(KestrinPlatform_table, *code);
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

std::optional<DraevoOpenSessionNextStep> nextStepOf(DraevoEntryAction action) {
    using A = DraevoEntryAction;
    using S = DraevoOpenSessionNextStep;
    switch (action) {
        case A::Invalid:
            return std::nullopt;
        case A::Ready:
            return S::OPEN_SESSION;
        case A::EntryCheckout:
            return S::CHECKOUT_ENTRY;
        case A::CredentialWaitForAvailability:
        case A::CredentialCheckoutRequest:
        case A::CredentialCheckoutPending:
        case A::CredentialStartCheckout:
            return S::CHECKOUT_CREDENTIAL;
        case A::TemporaryAccessRequestWaitingApproval:
            return S::TEMPORARY_ACCESS_REQUEST_WAITING_APPROVAL;
        case A::TemporaryAccessRequestCreate:
            return S::TEMPORARY_ACCESS_REQUEST_CREATE;
        case A::PamModuleNotAvailable:
            return S::PAM_MODULE_NOT_AVAILABLE;
        case A::PromptConnection:
            return S::PROMPT_CONNECTION;
        case A::PromptPasswordList:
            return S::PROMPT_PASSWORD_LIST;
        case A::EntryConnectionTypeNotAvailablePamBrokering:
            return S::ENTRY_CONNECTION_TYPE_NOT_AVAILABLE_PAM_BROKERING;
    }
    return std::nullopt;
}

EcCurve ecCurveFromKeySize(int bits) {
    switch (bits) {
        case 256:
            return EcCurve::nistP256;
        case 384:
            return EcCurve::nistP384;
        case 521:
            return EcCurve::nistP521;
        default:
            throw std::invalid_argument("Unsupported ECDSA key size (expected 256/384/521, got " +
                                        std::to_string(bits) + ")");
    }
}

namespace {

template <class E>
DropdownEntry dropdownOf(E value) {
    const auto& table = tessaryEnumTable(value);
    const auto code = static_cast<std::int64_t>(value);
    return DropdownEntry{code, QLatin1String(table.name.data(), static_cast<qsizetype>(table.name.size())) +
                                   QLatin1Char('_') + enumName(table, code)};
}

template <class E>
std::vector<DropdownEntry> allOf() {
    std::vector<DropdownEntry> entries;
    for (const record::EnumEntry& e : tessaryEnumTable(E{}).entries)
        entries.push_back(dropdownOf(static_cast<E>(e.code)));
    return entries;
}

}  // namespace

DropdownEntry toDropdown(schema::CredentialSourceMode value) {
    return dropdownOf(value);
}
DropdownEntry toDropdown(schema::VPNCloseMode value) {
    return dropdownOf(value);
}
DropdownEntry toDropdown(schema::VPNMode value) {
    return dropdownOf(value);
}
std::vector<DropdownEntry> vpnModeDropdown() {
    return allOf<schema::VPNMode>();
}
std::vector<DropdownEntry> vpnCloseModeDropdown() {
    return allOf<schema::VPNCloseMode>();
}
std::vector<DropdownEntry> credentialSourceModeDropdown() {
    return allOf<schema::CredentialSourceMode>();
}

}  // namespace tessary::models
