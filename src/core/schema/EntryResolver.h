#pragma once

#include "core/record/SharedRecord.h"
#include "core/schema/Connection.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tessary::schema {

// What resolving variables needs of one decrypted entry: its id, the name, description and parent id of its
// metadata, and its record (the working copy the resolver reads).
struct EntrySource {
    QString id;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> parentId;
    // Shared with the entry it stands for: resolving reads the document, never changes it, so no copy is made.
    record::SharedRecord<Connection> connection;
};

using EntryList = std::shared_ptr<const std::vector<EntrySource>>;

// Replaces the 21 supported "$NAME$" variables of an entry's texts with values taken from the entry, its parent,
// its linked contact and its vault. Unknown "$X$" tokens stay as written; a value that holds variables is
// resolved again, at most five passes per resolution. Each resolver keeps its own pass count, so resolutions
// never disturb each other; parents and contacts that lead back to an entry already being resolved count as
// missing, which cuts cycles.
class EntryResolver {
public:
    // `entries` is where parents and contacts are looked up by id; none for a light resolution.
    EntryResolver(const EntrySource& entry, std::optional<QString> vaultName, EntryList entries,
                  std::vector<QString> resolving = {});

    // The text with its variables replaced (starts a new resolution: the pass count goes back to 1).
    QString resolveAllVariables(const QString& text);
    // One replacement pass over the text within the current resolution.
    QString recursiveFindAndReplaceVariables(const QString& text);
    // The value of one "$NAME$" token; an unsupported token is its own value.
    QString findResolveMatch(const QString& token);

    QString resolveName();
    QString resolveParentName();
    QString resolveParentHost();
    QString resolveContactUserName();
    QString resolveContactDomain();

    // The entry among `entries` with this id (exact), or nullptr; nullptr too for an entry being resolved.
    const EntrySource* findEntry(const QString& id) const;

    static const QStringList& supportedVariables();  // "$HOST$" ... "$CUSTOM_FIELD5$"
    static const QStringList& parentVariables();     // "$PARENT_HOST$", "$PARENT_NAME$"
    static bool containsVariable(const QString& text);
    static QStringList extractVariables(const QString& text);

    static QString resolveHost(const Connection* connection);
    static QString resolveDomain(const Connection* connection);
    static std::int64_t resolvePort(const Connection* connection);
    static QString resolveHostWithoutDomain(const Connection* connection);
    static QString resolveHostWithPort(const Connection* connection);
    static bool isValidIP(const QString& text);
    // The host of an address such as "rdp://host:3390", "host:3390" or "[::1]:3390" ("host", "[::1]").
    static QString extractHost(const std::optional<QString>& url);
    // Its port, 3389 when it has none that reads.
    static std::int64_t extractPort(const std::optional<QString>& url);

private:
    QString contactValue(const char* key);
    EntryResolver nested(const EntrySource& other) const;

    const EntrySource& entry_;
    std::optional<QString> vaultName_;
    EntryList entries_;
    std::vector<QString> resolving_;
    int passes_ = 1;
};

}  // namespace tessary::schema
