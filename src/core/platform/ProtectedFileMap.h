#pragma once

#include "core/common/Json.h"

#include <QString>

#include <functional>

namespace tessary {

class DataProtector;

// A JSON object of texts kept in one file sealed by a DataProtector. Every operation takes the file's lock
// (a lock file beside it for other processes and windows, a mutex for threads of this one), loads, and —
// for updates — writes the whole file atomically, so no operation drops another's change and a crash never
// leaves half a file. A file that cannot be unsealed with an available key, or is not a JSON object, is
// moved aside (never deleted: it may become readable again) and the operation goes on from an empty map.
// When the protector's key itself is unavailable (unreadable or damaged key file) the operation fails and
// the file is left untouched.
class ProtectedFileMap {
public:
    struct Outcome {
        bool ok = true;
        QString error;         // what went wrong, never any content of the file
        QString movedAsideTo;  // set when an unreadable file was moved out of the way
    };

    ProtectedFileMap(QString filePath, DataProtector& protector);

    // Calls `reader` with the current map (members that are not texts dropped).
    Outcome read(const std::function<void(const Json&)>& reader) const;
    // Calls `change` with the current map; writes the file when it returns true.
    Outcome update(const std::function<bool(Json&)>& change);

    const QString& filePath() const { return filePath_; }

private:
    Outcome locked(const std::function<bool(Json&)>& work, bool mayWrite) const;

    QString filePath_;
    DataProtector& protector_;
};

}  // namespace tessary
