#include "ui/desktop/frame/MainContentRows.h"

namespace tessary {

using models::ApplicationStatus;
using models::DraevoForbidResultReason;
using models::ForbidResultReason;
using models::LockedSpaceReason;
using state::LoadFailure;

MainContent contentForValue(const state::BaseViewNotifier::Value& value) {
    using Phase = state::BaseViewNotifier::Phase;
    if (value.phase != Phase::Data || !value.type)
        return MainContent::Loading;
    switch (*value.type) {
        case ApplicationType::Authenticator:
            return MainContent::Authenticator;
        case ApplicationType::DeprecatedPersonal:
        case ApplicationType::Startup:
            return MainContent::StartPage;
        case ApplicationType::PasswordKestrin:
            return MainContent::KestrinSpace;
        case ApplicationType::Draevo:
            return MainContent::DraevoSpace;
        case ApplicationType::Tools:
            return MainContent::Tools;
        case ApplicationType::Settings:
            return MainContent::Settings;
    }
    return MainContent::Loading;
}

namespace {

template <class T>
const T* as(const LoadFailure& reason) {
    return std::get_if<T>(&reason);
}

bool isText(const LoadFailure& reason, const QString& text) {
    const QString* held = as<QString>(reason);
    return held && *held == text;
}

ErrorContent kestrinError(const LoadFailure& reason) {
    if (const auto* locked = as<LockedSpaceReason>(reason)) {
        if (*locked == LockedSpaceReason::ForcePromptLogin)
            return {3, MainContent::ForcePromptLogin, reason};
        return {4, MainContent::SpaceLocked, reason, ContentRetry::None, false, *locked == LockedSpaceReason::Default};
    }
    if (as<ForbidResultReason>(reason))
        return {5, MainContent::KestrinForbidden, reason, ContentRetry::ReloadKestrin};
    if (isText(reason, state::kReconnecting))
        return {6, MainContent::KestrinForbidden, LoadFailure(ForbidResultReason::Disconnected),
                ContentRetry::ReconnectKestrin};
    if (isText(reason, state::kAnErrorOccured))
        return {7, MainContent::KestrinForbidden, LoadFailure(ForbidResultReason::HasServerError), ContentRetry::None,
                true};
    return {8, MainContent::KestrinForbidden, LoadFailure(ForbidResultReason::HasServerError)};
}

ErrorContent draevoError(const LoadFailure& reason) {
    if (as<models::DraevoLockedSpaceReason>(reason))
        return {9, MainContent::DraevoSpaceLocked, reason};
    if (const auto* forbid = as<DraevoForbidResultReason>(reason)) {
        if (*forbid == DraevoForbidResultReason::OfflineAccessDisallowed)
            return {10, MainContent::DraevoForbidden, reason};
        if (*forbid == DraevoForbidResultReason::TessaryDisabled)
            return {11, MainContent::DraevoForbidden, reason};
        return {12, MainContent::DraevoForbidden, LoadFailure(DraevoForbidResultReason::Default)};
    }
    if (isText(reason, state::kDraevoConnectionError))
        return {13, MainContent::DraevoForbidden, LoadFailure(DraevoForbidResultReason::Disconnected),
                ContentRetry::AddDraevoUrl};
    return {14, MainContent::DraevoForbidden, LoadFailure(DraevoForbidResultReason::Default)};
}

}  // namespace

ErrorContent errorContent(const LoadFailure& reason, const state::DesktopMenuBarController::CurrentApplication& space) {
    if (const auto* status = as<ApplicationStatus>(reason)) {
        if (*status == ApplicationStatus::Pending)
            return {1, MainContent::Pending, reason};
        if (*status == ApplicationStatus::Deploying)
            return {2, MainContent::Deploying, reason};
    }
    if (std::holds_alternative<BusinessApplication>(space))
        return kestrinError(reason);
    if (std::holds_alternative<DraevoApplication>(space))
        return draevoError(reason);
    return {15, MainContent::DraevoForbidden, LoadFailure(DraevoForbidResultReason::Default)};
}

QString screenNameKey(MainContent content) {
    switch (content) {
        case MainContent::Loading:
            return QStringLiteral("lblScreenLoading");
        case MainContent::Authenticator:
            return QStringLiteral("lblScreenAuthenticator");
        case MainContent::StartPage:
            return QStringLiteral("lblScreenStartPage");
        case MainContent::KestrinSpace:
            return QStringLiteral("lblScreenKestrinSpace");
        case MainContent::DraevoSpace:
            return QStringLiteral("lblScreenDraevoSpace");
        case MainContent::Tools:
            return QStringLiteral("lblScreenTools");
        case MainContent::Settings:
            return QStringLiteral("lblScreenSettings");
        case MainContent::Pending:
            return QStringLiteral("lblScreenPendingSpace");
        case MainContent::Deploying:
            return QStringLiteral("lblScreenDeployingSpace");
        case MainContent::ForcePromptLogin:
            return QStringLiteral("lblScreenForcePromptLogin");
        case MainContent::SpaceLocked:
            return QStringLiteral("lblScreenSpaceLocked");
        case MainContent::KestrinForbidden:
            return QStringLiteral("lblScreenKestrinForbidden");
        case MainContent::DraevoSpaceLocked:
            return QStringLiteral("lblScreenDraevoSpaceLocked");
        case MainContent::DraevoForbidden:
            return QStringLiteral("lblScreenDraevoForbidden");
    }
    return {};
}

}  // namespace tessary
