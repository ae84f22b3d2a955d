#pragma once

#include <QString>

#include <optional>

namespace tessary {
class SharedPreferences;
}

namespace tessary::state {

enum class StartupLandingPageType { StartupPage, LastUsed, DataSource };

// Where the main window lands at start, from the preference "startupLandingPage": "0" (or nothing) the start
// page, "1" the space last used, any other text the id of a space. Read once per object.
class LandingPageUtils {
public:
    explicit LandingPageUtils(SharedPreferences& preferences) : preferences_(preferences) {}

    StartupLandingPageType getStartupLandingPageType();
    // The text read (a space id for `DataSource`); nothing before the first read.
    const std::optional<QString>& rawValue() const { return rawValue_; }

private:
    SharedPreferences& preferences_;
    std::optional<QString> rawValue_;
    std::optional<StartupLandingPageType> type_;
};

}  // namespace tessary::state
