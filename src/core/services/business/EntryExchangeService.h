#pragma once

#include "core/models/business/Entry.h"
#include "core/models/business/PassphraseDictionary.h"
#include "core/models/business/PortableEntry.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::services {

// Entries moved through in-app messages, and the passphrase dictionaries an instance offers to the
// generator. Every call works on the current space; failures give nothing or empty lists.
class EntryExchangeService : public net::BusinessRequests {
public:
    explicit EntryExchangeService(BusinessContext& context);

    // The entry in its portable form (data still encrypted), for a message.
    QFuture<std::optional<models::PortableEntry>> getEntryForExport(const QString& vaultId, const QString& entryId);
    // Imports a message's entries into a vault; the created entries, or nothing when the instance refuses or
    // its answer is not a list of entries.
    QFuture<std::optional<QList<models::Entry>>> importEntry(const QString& vaultId, const QString& sourceEntryId,
                                                             const QString& messageId,
                                                             const QList<models::PortableEntry>& entries);

    QFuture<QList<models::PassphraseDictionary>> getDictionaries();
    // The words of a dictionary, one per line feed. A dictionary of the organisation (not a system one) is
    // stored encrypted with the company key; a body that does not decrypt is read as it is.
    QFuture<QStringList> getDictionaryFile(const QString& dictionaryId, bool isSystemDictionary);

    // The words of a dictionary body (pure).
    static QStringList dictionaryWords(const QByteArray& body, bool isSystemDictionary,
                                       const std::optional<QByteArray>& companyKey);

private:
    BusinessContext& ctx_;
};

}  // namespace tessary::services
