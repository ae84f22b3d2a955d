#pragma once

#include <QString>

#include <optional>

namespace tessary::draevo {

// The version gates of a Draevo server. A server version is four whole numbers joined by "." (year, major,
// minor, build), for example "2025.3.0.1".
class DraevoVersion {
public:
    // The number at position 0, 1 or 2; 0 when the text is empty, the position is missing or not a number.
    static int getYearVersion(const QString& version) { return part(version, 0); }
    static int getMajorVersion(const QString& version) { return part(version, 1); }
    static int getMinorVersion(const QString& version) { return part(version, 2); }

    // Whether a server is recent enough to be used at all: year 2023 or later, or 2022 with major 2 or more
    // or minor 13 or more.
    static bool isVersionSupported(const QString& version);

    // Whether the server version is the required one or later, comparing only the positions of the
    // required version (a position the server lacks counts as 0). No server version passes. A position that
    // is not a whole number fails the test. `raisedAbove` tells whether the server was strictly later.
    static bool isAfterVersion(const std::optional<QString>& serverVersion, const QString& required,
                               bool* strictlyLater = nullptr);

    // The gate of the system vault in lists and search.
    static constexpr const char* kApplicationVersion = "2025.3.0.1";

private:
    static int part(const QString& version, int position);
};

}  // namespace tessary::draevo
