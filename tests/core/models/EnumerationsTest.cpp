// Text forms of enumeration values, their codes and the data that hangs off them.
#include "core/models/EnumText.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/enums/EnumTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessary;
using namespace tessary::models;

TEST(Enumerations, TextFormsAndNames) {
    struct Case {
        QString text;
        const char* expected;
    };
    const Case cases[] = {
        {enumText(MenuIndex::pamVaults), "MenuIndex.pamVaults"},
        {enumText(schema::ConnectionType::Group), "ConnectionType.Group"},
        {enumText(ConnectionStateType::Running), "ConnectionStateType.Running"},
        {enumText(AppActions::delete_), "AppActions.delete"},
        {enumText(ForbidResultReason::PromptLoginRequired), "ForbidResultReason.PromptLoginRequired"},
        {enumText(kestrin::TreeType::Favorites), "TreeType.Favorites"},
        {enumText(draevo::TreeType::MultiVault), "TreeType.MultiVault"},
        {enumName(MenuIndex_table, static_cast<std::int64_t>(MenuIndex::pamVaults)), "pamVaults"},
        {enumText(PermissionSetType::PAM), "PermissionSetType.PAM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QLatin1String(c.expected));
    EXPECT_EQ(enumFromText(MenuIndex_table, QStringLiteral("MenuIndex.vaults")),
              static_cast<std::int64_t>(MenuIndex::vaults));
    EXPECT_EQ(enumFromText(AppActions_table, QStringLiteral("delete")), static_cast<std::int64_t>(AppActions::delete_));
    EXPECT_FALSE(enumFromText(MenuIndex_table, QStringLiteral("menuindex.vaults")));
}

TEST(Enumerations, CodesTravelAndUnknownCodesFail) {
    EXPECT_EQ(static_cast<int>(ForbidResultReason::TessaryVersionTooLow), 38);
    EXPECT_EQ(static_cast<int>(kinds::EntryType::Root), 4);
    EXPECT_EQ(static_cast<int>(ClipboardTimer::Never), 6);
    EXPECT_EQ(static_cast<int>(UnhealthyFlags::PasswordOrSensitiveKeyInvalid), 64);
    EXPECT_EQ(static_cast<int>(ApplicationStatus::Deploying), 2);
    EXPECT_EQ(static_cast<int>(LoginAttemptFailType::NotApproved), 12);
    EXPECT_EQ(static_cast<int>(EntryReportType::VaultHealth), 1);
    EXPECT_EQ(static_cast<int>(PassphraseDictionaryValue::German), 2);

    // The argument error of an unknown code lists every code of the table.
    std::optional<record::RecordError> error;
    record::tryFromJson<ConnectionStateInformationDetail>(Json{{"state", 7}}, &error);
    ASSERT_TRUE(error);
    EXPECT_STREQ(error->what(), "`7` is not one of the supported values: 0, 1, 2");
    EXPECT_TRUE(record::tryFromJson<ConnectionStateInformationDetail>(Json{{"state", nullptr}}));
}

TEST(Enumerations, StoredFormsAndDurations) {
    EXPECT_FALSE(durationOf(clipboardTimerAt(std::nullopt)));
    EXPECT_EQ(durationOf(clipboardTimerAt(0)), std::chrono::milliseconds(30000));
    EXPECT_EQ(durationOf(autoLockTimeAt(std::nullopt)), std::chrono::milliseconds(30000));
    EXPECT_EQ(durationOf(BackgroundLockTime::OneHour), std::chrono::hours(1));
    EXPECT_EQ(durationOf(SearchDelayTime::FourHundredMs), std::chrono::milliseconds(400));

    EXPECT_EQ(landingPageFromStored(std::nullopt), StartupLandingPageType::StartupPage);
    EXPECT_EQ(landingPageFromStored(QStringLiteral("1")), StartupLandingPageType::LastUsed);
    EXPECT_EQ(landingPageFromStored(QStringLiteral("space-7")), StartupLandingPageType::DataSource);
    EXPECT_EQ(startDirectlyFromStored(QStringLiteral("StartDirectly.Pontrel")), StartDirectly::Pontrel);
    EXPECT_EQ(startDirectlyFromStored(QStringLiteral("Pontrel")), StartDirectly::InApp);
    EXPECT_EQ(startDirectlyFromStored(std::nullopt), StartDirectly::InApp);
    EXPECT_EQ(storedForm(StartDirectly::OSTREL), QStringLiteral("StartDirectly.OSTREL"));

    EXPECT_EQ(labelKeyOf(draevo::UsageProfile::HelpDesk), QStringLiteral("UsageProfile_HelpDesk"));
    EXPECT_EQ(variableText(SupportedVariables::HOST_WITH_PORT), QStringLiteral("$HOST_WITH_PORT$"));
    EXPECT_EQ(platformText(3), QStringLiteral("QuorvaneWebLogin"));
    EXPECT_EQ(platformText(17), QStringLiteral("Unknown"));
    EXPECT_EQ(platformText(std::nullopt), QStringLiteral("Unknown platform"));
}

TEST(Enumerations, WizardAndRoutes) {
    const auto limit = stepsOf(SetupFlow::KestrinFreeLimitReached);
    ASSERT_FALSE(limit.empty());
    EXPECT_EQ(limit.back(), SetupSpaceStep::Kestrin_Account_LoginDatasource);
    EXPECT_TRUE(stepsOf(SetupFlow::ConnectSpace).empty());
    EXPECT_EQ(titleKeyOf(SetupSpaceStep::Kestrin_Domain_Select), QStringLiteral("lblSelectKestrin"));
    EXPECT_TRUE(titleKeyOf(SetupSpaceStep::SetupKestrinLimitReached).isEmpty());
    EXPECT_TRUE(isSignInStep(SetupSpaceStep::LoginDraevo));
    EXPECT_FALSE(isSignInStep(SetupSpaceStep::CreateSpace));

    EXPECT_EQ(routePath(BusinessEntryRoutes::rawData), QStringLiteral("/mobileBusinessEntry/rawData"));
    EXPECT_EQ(draevoRouteFor(QStringLiteral("/mobileDraevoEntry/documentation/edit")),
              DraevoEntryRoutes::documentation_page);
    EXPECT_FALSE(businessRouteFor(QStringLiteral("/elsewhere")));
}

TEST(Enumerations, NextStepsKeyCurvesAndDropdowns) {
    EXPECT_FALSE(nextStepOf(DraevoEntryAction::Invalid));
    EXPECT_EQ(nextStepOf(DraevoEntryAction::CredentialCheckoutPending), DraevoOpenSessionNextStep::CHECKOUT_CREDENTIAL);
    EXPECT_EQ(nextStepOf(DraevoEntryAction::Ready), DraevoOpenSessionNextStep::OPEN_SESSION);

    EXPECT_EQ(ecCurveFromKeySize(521), EcCurve::nistP521);
    try {
        ecCurveFromKeySize(512);
        ADD_FAILURE() << "512 bits accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unsupported ECDSA key size (expected 256/384/521, got 512)");
    }

    const auto modes = vpnModeDropdown();
    ASSERT_EQ(modes.size(), 10u);
    EXPECT_EQ(modes.front().label, QStringLiteral("VPNMode_None"));
    EXPECT_EQ(modes.back().label, QStringLiteral("VPNMode_CheckHTTPCode"));
    const auto custom = toDropdown(schema::VPNMode::ConnectPingHostCustom);
    EXPECT_EQ(custom.label, QStringLiteral("VPNMode_ConnectPingHostCustom"));
    EXPECT_TRUE(custom.enabled);
    EXPECT_EQ(vpnCloseModeDropdown().size(), 3u);
    EXPECT_EQ(toDropdown(schema::CredentialSourceMode::Inherited).label,
              QStringLiteral("CredentialSourceMode_Inherited"));
    EXPECT_EQ(credentialSourceModeDropdown().size(), schema::CredentialSourceMode_table.entries.size());
}

TEST(Enumerations, EntryKindCodesOfTheTreeRecords) {
    struct Case {
        const char* doc;
        bool reads;
    };
    const Case cases[] = {
        {R"({"connectionType": 159})", true}, {R"({"connectionType": 160})", false},
        {R"({"connectionType": 2.0})", true}, {R"({"connectionType": true})", false},
        {R"({"vpnApplication": 29})", true},  {R"({"vpnApplication": 30})", false},
        {R"({"displayMode": 4})", true},      {R"({"displayMode": 5})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(record::tryFromJson<PartialConnectionModel>(Json::parse(c.doc)).has_value(), c.reads) << c.doc;
    EXPECT_EQ(PartialConnectionModel::fromJson(Json::parse(R"({"connectionType": 159})")).connectionType,
              schema::ConnectionType::GetScreen);
    EXPECT_EQ(static_cast<int>(schema::ConnectionType::Kestrin), 101);
    EXPECT_EQ(static_cast<int>(schema::ConnectionType::QuorvaneGateway), 116);
    EXPECT_EQ(static_cast<int>(schema::VPNApplication::QuorvaneGateway), 16);
}
