#pragma once

#include "core/schema/Connection.h"

#include <optional>
#include <string>

namespace tessary::schema {

// An entry's record as read from its stored document. A document that fails to read is kept as it came, with
// the error, so the entry can be shown as unreadable and read-only and is never replaced by an empty record when
// it is saved again.
struct StoredConnection {
    std::optional<Connection> connection;
    Json raw;  // the document as received; kept only when it could not be read
    std::optional<record::RecordError> error;

    bool readable() const { return connection.has_value(); }
    bool readOnly() const { return !readable(); }

    static StoredConnection read(const Json& document);
    // The document to store: the record's clean form, or the untouched document when it could not be read.
    std::string documentText() const;
};

}  // namespace tessary::schema
