#include "core/schema/MiscHelper.h"

#include <QPromise>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

namespace tessary::schema {
namespace {

constexpr std::array<std::string_view, 131> kKeptMembers = {
    "Keywords",
    "CustomImageID",
    "ImageName",
    "Domain",
    "UserName",
    "Password",
    "WorkspaceId",
    "AlternateFullAddress",
    "LoadBalanceInfo",
    "GatewayAccessToken",
    "MnemonicPassword",
    "FormId",
    "UserNameControlId",
    "DomainControlId",
    "PasswordControlId",
    "OTPControlId",
    "SubmitControlId",
    "EncryptedSecureNote",
    "SecurityQuestion1",
    "SecurityQuestion2",
    "SecurityQuestion3",
    "SecurityQuestion4",
    "SecurityQuestion5",
    "SecurityAnswer1",
    "SecurityAnswer2",
    "SecurityAnswer3",
    "SecurityAnswer4",
    "SecurityAnswer5",
    "CreditCardOwner",
    "CreditCardType",
    "CreditCardIssuingBank",
    "CreditCardCustomerServicePhone",
    "CreditCardInternationalServicePhone",
    "CreditCardNumber",
    "CreditCardVerifiedBy",
    "CreditCardSecureCode",
    "CreditCardSecurity",
    "CreditCardPin",
    "CreditCardPassword",
    "AfterLoginProgram",
    "AlternateShell",
    "ShellWorkingDirectory",
    "RemoteApplicationProgram",
    "RemoteApplicationCmdLine",
    "CustomField1Title",
    "CustomField2Title",
    "CustomField3Title",
    "CustomField4Title",
    "CustomField5Title",
    "CustomField1Value",
    "CustomField2Value",
    "CustomField3Value",
    "CustomField4Value",
    "CustomField5Value",
    "CustomField1ValueSensitive",
    "CustomField2ValueSensitive",
    "CustomField3ValueSensitive",
    "CustomField4ValueSensitive",
    "CustomField5ValueSensitive",
    "OS",
    "IP",
    "MAC",
    "MachineName",
    "VirtualMachineName",
    "VirtualMachineType",
    "NetworkIPRange",
    "NetworkFirewallZone",
    "NetworkSubnet",
    "NetworkDHCPServer",
    "NetworkVLANID",
    "NetworkDHCPRange",
    "NetworkGateway",
    "ContactLinkCustom",
    "TeamLinkCustom",
    "OtherContactLinkList",
    "Softwares",
    "ServerFeatureRoles",
    "AntiVirus",
    "Cpu",
    "Architecture",
    "SocketType",
    "Memory",
    "Manufacturer",
    "ModelInformation",
    "Monitors",
    "Drives",
    "AssetTag",
    "Hardware",
    "Site",
    "Floor",
    "Room",
    "Rack",
    "Blade",
    "RackUnit",
    "BladeDetails",
    "FirstName",
    "LastName",
    "MiddleName",
    "Title",
    "CustomerNumberLabel",
    "Company",
    "Address",
    "State",
    "ZipCode",
    "Country",
    "Prefix",
    "Email",
    "Phone",
    "WorkPhone",
    "Cell",
    "Fax",
    "Skype",
    "Website",
    "CustomerNumber",
    "BirthdayDateTimeString",
    "Gender",
    "ContactUsername",
    "ContactDomain",
    "SafeContactPassword",
    "Vendor",
    "PONumber",
    "Cost",
    "InvoiceNumber",
    "AccountingNumber",
    "Amortization",
    "ServiceTag",
    "SupportServiceLevel",
    "CredentialConnectionID",
    "CredentialConnectionSavedPath",
    "CredentialDynamicValue",
    "CredentialRepositoryID",
};

}  // namespace

TESSARY_RECORD_DEFINE(PayloadOptions, TESSARY_PAYLOAD_OPTIONS, RF::ExactKeys)

bool MiscHelper::isKeptMember(std::string_view key) {
    return std::find(kKeptMembers.begin(), kKeptMembers.end(), key) != kKeptMembers.end();
}

const record::KeepRule& MiscHelper::keptMembers() {
    static const record::KeepRule rule(&MiscHelper::isKeptMember);
    return rule;
}

std::string MiscHelper::cleanConnection(const Connection& connection) {
    return record::writeCleanText(Connection::recordInfo(), &connection, keptMembers());
}

Json MiscHelper::cleanConnectionJson(const Connection& connection) {
    return record::writeClean(Connection::recordInfo(), &connection);
}

Json& MiscHelper::cleanJson(Json& written) {
    record::pruneWritten(Connection::recordInfo(), written);
    return written;
}

QString MiscHelper::randomString(int length) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    out.reserve(std::max(length, 0));
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(36)]);
    return out;
}

QFuture<void> MiscHelper::sleep(std::chrono::milliseconds delay, std::function<void()> then) {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    QTimer::singleShot(delay, [promise, then = std::move(then)]() {
        if (then)
            then();
        promise->finish();
    });
    return future;
}

}  // namespace tessary::schema
