#include "ui/desktop/frame/MainContentRows.h"

#include <gtest/gtest.h>

using namespace tessary;
using models::ApplicationStatus;
using models::DraevoForbidResultReason;
using models::DraevoLockedSpaceReason;
using models::ForbidResultReason;
using models::LockedSpaceReason;
using state::LoadFailure;
using Space = state::DesktopMenuBarController::CurrentApplication;
using Phase = state::BaseViewNotifier::Phase;

namespace {

Space kestrinSpace() {
    BusinessApplication space;
    space.id = QStringLiteral("k");
    return space;
}
Space draevoSpace() {
    DraevoApplication space;
    space.id = QStringLiteral("d");
    return space;
}

}  // namespace

TEST(MainContentRows, DataTypesAndLoading) {
    struct Case {
        Phase phase;
        std::optional<ApplicationType> type;
        MainContent content;
    };
    const Case cases[] = {
        {Phase::Loading, std::nullopt, MainContent::Loading},
        {Phase::Data, std::nullopt, MainContent::Loading},  // the landing space's own load runs
        {Phase::Data, ApplicationType::Authenticator, MainContent::Authenticator},
        {Phase::Data, ApplicationType::DeprecatedPersonal, MainContent::StartPage},
        {Phase::Data, ApplicationType::PasswordKestrin, MainContent::KestrinSpace},
        {Phase::Data, ApplicationType::Draevo, MainContent::DraevoSpace},
        {Phase::Data, ApplicationType::Startup, MainContent::StartPage},
        {Phase::Data, ApplicationType::Settings, MainContent::Settings},
        {Phase::Data, ApplicationType::Tools, MainContent::Tools},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contentForValue({c.phase, c.type, std::nullopt}), c.content)
            << static_cast<int>(c.phase) << " " << (c.type ? static_cast<int>(*c.type) : -1);
}

TEST(MainContentRows, ErrorRowsInOrder) {
    const QString other = QStringLiteral("something thrown");
    struct Case {
        const char* name;
        Space space;
        LoadFailure reason;
        int step;
        MainContent content;
        LoadFailure shown;
        ContentRetry retry;
        bool dialog;
        bool defaultLock;
    };
    const Case cases[] = {
        {"pending before the kind", draevoSpace(), ApplicationStatus::Pending, 1, MainContent::Pending,
         ApplicationStatus::Pending, ContentRetry::None, false, false},
        {"pending without space", Space{}, ApplicationStatus::Pending, 1, MainContent::Pending,
         ApplicationStatus::Pending, ContentRetry::None, false, false},
        {"deploying", kestrinSpace(), ApplicationStatus::Deploying, 2, MainContent::Deploying,
         ApplicationStatus::Deploying, ContentRetry::None, false, false},
        {"forced prompt", kestrinSpace(), LockedSpaceReason::ForcePromptLogin, 3, MainContent::ForcePromptLogin,
         LockedSpaceReason::ForcePromptLogin, ContentRetry::None, false, false},
        {"locked default", kestrinSpace(), LockedSpaceReason::Default, 4, MainContent::SpaceLocked,
         LockedSpaceReason::Default, ContentRetry::None, false, true},
        {"locked policy", kestrinSpace(), LockedSpaceReason::ForceBiometricLock, 4, MainContent::SpaceLocked,
         LockedSpaceReason::ForceBiometricLock, ContentRetry::None, false, false},
        {"forbidden", kestrinSpace(), ForbidResultReason::UserDisabled, 5, MainContent::KestrinForbidden,
         ForbidResultReason::UserDisabled, ContentRetry::ReloadKestrin, false, false},
        {"reconnecting", kestrinSpace(), state::kReconnecting, 6, MainContent::KestrinForbidden,
         ForbidResultReason::Disconnected, ContentRetry::ReconnectKestrin, false, false},
        {"an error occurred", kestrinSpace(), state::kAnErrorOccured, 7, MainContent::KestrinForbidden,
         ForbidResultReason::HasServerError, ContentRetry::None, true, false},
        {"kestrin other", kestrinSpace(), other, 8, MainContent::KestrinForbidden, ForbidResultReason::HasServerError,
         ContentRetry::None, false, false},
        {"kestrin, draevo reason", kestrinSpace(), DraevoForbidResultReason::TessaryDisabled, 8,
         MainContent::KestrinForbidden, ForbidResultReason::HasServerError, ContentRetry::None, false, false},
        {"draevo locked", draevoSpace(), DraevoLockedSpaceReason::ForceBiometricLock, 9, MainContent::DraevoSpaceLocked,
         DraevoLockedSpaceReason::ForceBiometricLock, ContentRetry::None, false, false},
        {"draevo offline refused", draevoSpace(), DraevoForbidResultReason::OfflineAccessDisallowed, 10,
         MainContent::DraevoForbidden, DraevoForbidResultReason::OfflineAccessDisallowed, ContentRetry::None, false,
         false},
        {"draevo disabled", draevoSpace(), DraevoForbidResultReason::TessaryDisabled, 11, MainContent::DraevoForbidden,
         DraevoForbidResultReason::TessaryDisabled, ContentRetry::None, false, false},
        {"draevo other refusal", draevoSpace(), DraevoForbidResultReason::Disconnected, 12,
         MainContent::DraevoForbidden, DraevoForbidResultReason::Default, ContentRetry::None, false, false},
        {"draevo connection", draevoSpace(), state::kDraevoConnectionError, 13, MainContent::DraevoForbidden,
         DraevoForbidResultReason::Disconnected, ContentRetry::AddDraevoUrl, false, false},
        {"draevo other", draevoSpace(), ForbidResultReason::UserDisabled, 14, MainContent::DraevoForbidden,
         DraevoForbidResultReason::Default, ContentRetry::None, false, false},
        {"no space", Space{}, state::kReconnecting, 15, MainContent::DraevoForbidden, DraevoForbidResultReason::Default,
         ContentRetry::None, false, false},
    };
    for (const Case& c : cases) {
        const ErrorContent row = errorContent(c.reason, c.space);
        EXPECT_EQ(row.step, c.step) << c.name;
        EXPECT_EQ(row.content, c.content) << c.name;
        EXPECT_EQ(row.shownReason, std::optional<LoadFailure>(c.shown)) << c.name;
        EXPECT_EQ(row.retry, c.retry) << c.name;
        EXPECT_EQ(row.errorDialog, c.dialog) << c.name;
        EXPECT_EQ(row.defaultLock, c.defaultLock) << c.name;
    }
}
