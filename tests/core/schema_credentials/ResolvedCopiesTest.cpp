// The resolved copies of the credential and personal-information records: texts pass through the resolver and an
// empty text drops out, flags, numbers, enumerations and dates are never carried, list elements become their own
// copies (an empty element a copy with nothing in it), and a sub-object with nothing left in it disappears.
#include "CredentialDocuments.h"

#include "core/record/Record.h"
#include "core/schema/credentials/CredentialsConnection.h"
#include "core/schema/dataentry/DataEntryConnection.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::schema;
using tessary::test::loadDocument;

namespace {

// Stands in for the entry's variable resolver: a few variables with fixed values.
const TextResolver kResolve = [](const QString& text) {
    QString out = text;
    out.replace("$HOST$", "srv01").replace("$DOMAIN$", "CORP").replace("$CUSTOM_FIELD1$", "4321");
    return out;
};

template <class T>
struct Twin {
    T source;
    T twin;
    bool kept = false;
};

template <class T>
Twin<T> twinOf(const char* file) {
    Twin<T> t{T::fromJson(loadDocument(file)), T{}};
    t.kept = buildTwin(T::recordInfo(), &t.source, &t.twin, &kResolve);
    return t;
}

template <class T>
bool holdsNothing(const T* record) {
    return record && isEmpty(T::recordInfo(), record);
}

}  // namespace

TEST(ResolvedCopies, CredentialTextsResolveAndOtherKindsDropOut) {
    const auto t = twinOf<CredentialsConnection>("password-list-credential.json");
    ASSERT_TRUE(t.kept);
    const CredentialsConnection& c = t.twin;
    EXPECT_EQ(c.customWaitMessage, QString("Fetching the srv01 accounts"));
    EXPECT_EQ(c.safePassword, t.source.safePassword);
    EXPECT_EQ(c.passwordListItemId, t.source.passwordListItemId);
    EXPECT_FALSE(c.userName.has_value());  // empty in the source
    EXPECT_FALSE(c.credentialType.has_value());
    EXPECT_FALSE(c.credentialVaultMode.has_value());
    EXPECT_FALSE(c.defaultAction.has_value());
    EXPECT_FALSE(c.passwordListSortPriority.has_value());
    EXPECT_FALSE(c.promptForPassword.has_value());
    EXPECT_FALSE(c.isAuthenticatorPush.has_value());
    EXPECT_FALSE(c.otpType.has_value());
    EXPECT_TRUE(c.unknownProperties.is_null());
    // The passkey's only text is empty, so nothing of it is left.
    EXPECT_FALSE(c.passkeyOtherUI.has_value());
}

TEST(ResolvedCopies, PasswordListItemsBecomeTheirOwnCopies) {
    const auto t = twinOf<CredentialsConnection>("password-list-credential.json");
    const auto& list = t.twin.passwordList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(holdsNothing(list.at(0)));  // a null element becomes a copy with nothing in it

    const PasswordListItem* item = list.at(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->description, QString("Service account on srv01"));
    EXPECT_EQ(item->host, QString("srv01"));
    EXPECT_EQ(item->expirationDateTimeString, QString("2025-06-30"));
    EXPECT_EQ(item->safeOTPKey, QString("AQAAAJ2kQm"));
    EXPECT_FALSE(item->domain.has_value());
    EXPECT_FALSE(item->expirationDateTime.has_value());
    EXPECT_FALSE(item->expire.has_value());
    EXPECT_FALSE(item->otpCodeSize.has_value());
    EXPECT_FALSE(item->otpTimeStep.has_value());
    EXPECT_FALSE(item->roles.has_value());
    EXPECT_FALSE(item->showPassword.has_value());
    EXPECT_FALSE(item->sortPriority.has_value());
    EXPECT_TRUE(item->unknownProperties.is_null());

    ASSERT_EQ(item->customProperties.size(), 2u);
    EXPECT_TRUE(holdsNothing(item->customProperties.at(0)));
    EXPECT_EQ(item->customProperties.at(1)->name, QString("Recovery PIN"));
    EXPECT_FALSE(item->customProperties.at(1)->isProtected.has_value());

    ASSERT_EQ(item->otpRecoveryCodes.size(), 1u);
    EXPECT_EQ(item->otpRecoveryCodes.at(0)->id, QString("r1"));
    EXPECT_FALSE(item->otpRecoveryCodes.at(0)->isValid.has_value());

    // The source keeps its own values.
    EXPECT_EQ(t.source.passwordList.at(1)->host, QString("$HOST$"));
    EXPECT_EQ(t.source.passwordList.at(1)->sortPriority, 2);
}

TEST(ResolvedCopies, ConnectorSettingsKeepOnlyTheirTexts) {
    const auto t = twinOf<CredentialsConnection>("vault-connector-credential.json");
    ASSERT_TRUE(t.kept);
    const CredentialsConnection& c = t.twin;
    EXPECT_EQ(c.cyberArkSafeName, QString("Vault-srv01"));
    EXPECT_EQ(c.hashiCorpVaultSecretPath, QString("kv/srv01/admin"));
    EXPECT_EQ(c.secretServerWebUrl, QString("https://srv01/SecretServer"));
    EXPECT_EQ(c.safeDashlanePassword, QString("AQAAAD1mm0"));
    EXPECT_EQ(c.topicusSafeApplicationID, QString("AQAAAE8t0a"));
    EXPECT_FALSE(c.cyberArkKeywords.has_value());
    EXPECT_FALSE(c.apiValidFrom.has_value());
    EXPECT_FALSE(c.bitwardenHostMode.has_value());
    EXPECT_FALSE(c.cyberArkApiVersion.has_value());
    EXPECT_FALSE(c.keepassOpenFromUrl.has_value());
    EXPECT_FALSE(c.pleasantPasswordServerPort.has_value());
    EXPECT_FALSE(c.passwordstatePort.has_value());
    EXPECT_FALSE(c.stickyPasswordAccountId.has_value());
}

TEST(ResolvedCopies, CredentialWithoutTextsLeavesNoCopy) {
    const auto source = CredentialsConnection::fromJson(
        Json::parse(R"({"PromptForPassword": true, "CredentialType": 25, "OTPTimeStep": 30, "UserName": ""})"));
    CredentialsConnection twin;
    EXPECT_FALSE(buildTwin(CredentialsConnection::recordInfo(), &source, &twin, &kResolve));
}

TEST(ResolvedCopies, WebLoginKeepsTheLinkedEntryIdsOut) {
    const auto t = twinOf<DataEntryConnection>("web-login-data-entry.json");
    ASSERT_TRUE(t.kept);
    const DataEntryConnection& d = t.twin;
    EXPECT_EQ(d.url, QString("https://srv01/login"));
    EXPECT_EQ(d.webUserName, QString("jdoe"));
    EXPECT_EQ(d.safeWebPassword, t.source.safeWebPassword);
    EXPECT_FALSE(d.credentialConnectionID.has_value());
    EXPECT_FALSE(d.personalConnectionID.has_value());
    EXPECT_FALSE(d.proxyUrl.has_value());
    EXPECT_FALSE(d.zoomFactor.has_value());
    EXPECT_FALSE(d.autoSubmit.has_value());
    EXPECT_FALSE(d.authenticationMode.has_value());

    ASSERT_EQ(d.connectionTypeInfos.size(), 1u);
    EXPECT_EQ(d.connectionTypeInfos.at(0)->data, QString("Web"));
    EXPECT_FALSE(d.connectionTypeInfos.at(0)->dataEntryConnectionType.has_value());
    EXPECT_FALSE(d.connectionTypeInfos.at(0)->subConnectionType.has_value());

    ASSERT_EQ(d.equivalentUrlItems.size(), 2u);
    EXPECT_TRUE(holdsNothing(d.equivalentUrlItems.at(0)));
    EXPECT_EQ(d.equivalentUrlItems.at(1)->url, QString("https://sso.srv01"));
    EXPECT_FALSE(d.equivalentUrlItems.at(1)->compareType.has_value());

    EXPECT_FALSE(d.customAutoFillHtmlItems.has_value());
    ASSERT_EQ(d.customAutoFillHtmlItemsList.size(), 1u);
    EXPECT_EQ(d.customAutoFillHtmlItemsList.at(0)->value, QString("CORP"));
    EXPECT_FALSE(d.customAutoFillHtmlItemsList.at(0)->prompt.has_value());
}

TEST(ResolvedCopies, EmptySubObjectsDisappear) {
    const auto card = twinOf<DataEntryConnection>("payment-card-data-entry.json");
    EXPECT_EQ(card.twin.safeCreditCardPin, QString("4321"));
    EXPECT_FALSE(card.twin.creditCardType.has_value());
    EXPECT_FALSE(card.twin.creditCardHideSensitive.has_value());
    EXPECT_FALSE(card.twin.creditCardValidFromDate.has_value());
    EXPECT_FALSE(card.twin.passportGender.has_value());
    EXPECT_FALSE(card.twin.cryptocurrencyStorage.has_value());  // its texts are empty or absent

    // The dynamic settings keep flags and modes only, which a copy never holds.
    const auto ipList = twinOf<DataEntryConnection>("ip-list-data-entry.json");
    EXPECT_FALSE(ipList.twin.ipListDynamicSettings.has_value());
    EXPECT_FALSE(ipList.twin.ipListEntryMode.has_value());
    ASSERT_EQ(ipList.twin.ipList.size(), 2u);
    EXPECT_EQ(ipList.twin.ipList.at(0)->host, QString("srv01"));
    EXPECT_EQ(ipList.twin.ipList.at(0)->folder, QString("Racks\\A"));
    EXPECT_TRUE(holdsNothing(ipList.twin.ipList.at(1)));
}

TEST(ResolvedCopies, CodeAndLicenceItemsResolve) {
    const auto codes = twinOf<DataEntryConnection>("door-code-data-entry.json");
    ASSERT_EQ(codes.twin.doorCodes.size(), 1u);
    EXPECT_EQ(codes.twin.doorCodes.at(0)->doorLocation, QString("Server room srv01"));
    EXPECT_FALSE(codes.twin.doorCodes.at(0)->note.has_value());
    EXPECT_FALSE(codes.twin.doorCodes.at(0)->isProtected.has_value());
    ASSERT_EQ(codes.twin.alarms.size(), 2u);
    EXPECT_TRUE(holdsNothing(codes.twin.alarms.at(0)));
    EXPECT_EQ(codes.twin.alarms.at(1)->safeAlarmCode, QString("AQAAAH1a"));
    EXPECT_FALSE(codes.twin.others.at(0)->order.has_value());

    const auto licence = twinOf<DataEntryConnection>("software-licence-data-entry.json");
    EXPECT_EQ(licence.twin.softwareVersion, QString("$CUSTOM_FIELD2$"));  // not a variable the stand-in knows
    EXPECT_EQ(licence.twin.safeSoftwareSerials, QString("AQAAAK9s"));
    EXPECT_FALSE(licence.twin.softwareHidden.has_value());
    EXPECT_FALSE(licence.twin.softwareLicenseCount.has_value());
    EXPECT_FALSE(licence.twin.softwareExpiration.has_value());
    ASSERT_EQ(licence.twin.softwareContacts.size(), 2u);
    EXPECT_TRUE(holdsNothing(licence.twin.softwareContacts.at(0)));
    EXPECT_EQ(licence.twin.softwareContacts.at(1)->name, QString("Jane Doe"));
}
