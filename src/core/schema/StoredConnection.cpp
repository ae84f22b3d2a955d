#include "core/schema/StoredConnection.h"

#include "core/schema/MiscHelper.h"

namespace tessary::schema {

StoredConnection StoredConnection::read(const Json& document) {
    StoredConnection stored;
    stored.connection = record::tryFromJson<Connection>(document, &stored.error);
    if (!stored.connection)
        stored.raw = document;
    return stored;
}

std::string StoredConnection::documentText() const {
    return connection ? MiscHelper::cleanConnection(*connection) : raw.dump();
}

}  // namespace tessary::schema
