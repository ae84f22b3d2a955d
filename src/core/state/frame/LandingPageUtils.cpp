#include "core/state/frame/LandingPageUtils.h"

#include "core/host/SharedPreferences.h"

namespace tessary::state {

StartupLandingPageType LandingPageUtils::getStartupLandingPageType() {
    if (rawValue_ && type_)
        return *type_;
    rawValue_ = preferences_.getString(QStringLiteral("startupLandingPage")).value_or(QStringLiteral("0"));
    if (*rawValue_ == QStringLiteral("0"))
        type_ = StartupLandingPageType::StartupPage;
    else if (*rawValue_ == QStringLiteral("1"))
        type_ = StartupLandingPageType::LastUsed;
    else
        type_ = StartupLandingPageType::DataSource;
    return *type_;
}

}  // namespace tessary::state
