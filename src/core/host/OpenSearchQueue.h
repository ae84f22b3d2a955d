#pragma once

#include "core/common/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessary {

// The events of one queue file.
struct EventIndex {
    QString name;  // the file name, development prefix included
    std::vector<Json> events;
};

// The local queue of usage events: one JSON array per queue file, oldest first, in one folder. Writers
// take the folder's lock, so two events written at once are both kept.
class OpenSearchQueue {
public:
    explicit OpenSearchQueue(QString folder);

    // Appends the event to the named file; false (with a log line) when it could not be written.
    bool writeOpenSearchEvent(const Json& event, const QString& fileName);
    // Reads and deletes every queue file (names beginning with "." are left alone); files that cannot be
    // read are deleted too. Nothing after an error outside the per-file steps.
    std::optional<std::vector<EventIndex>> readOpenSearchEvents();

    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

}  // namespace tessary
