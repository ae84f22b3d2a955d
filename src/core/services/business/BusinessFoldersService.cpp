#include "core/services/business/BusinessFoldersService.h"

#include "core/services/business/BusinessEntriesService.h"
#include "core/services/business/EntryCrypto.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tessary::services {
namespace {

using models::DecryptedEntry;

bool isFolderEntry(const DecryptedEntry& entry) {
    if (entry.metadata && entry.metadata->connectionType)
        return *entry.metadata->connectionType == static_cast<std::int64_t>(schema::ConnectionType::Group);
    return entry.connection && entry.connection->connectionType == schema::ConnectionType::Group;
}

}  // namespace

BusinessFoldersService::BusinessFoldersService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/vaults")),
      ctx_(context),
      folders_(std::make_shared<std::optional<QList<DecryptedEntry>>>()) {}

QList<DecryptedEntry> BusinessFoldersService::folders() const {
    return folders_->value_or(QList<DecryptedEntry>());
}

QFuture<QList<DecryptedEntry>> BusinessFoldersService::getFolders(const QString& vaultId, bool forceGet) {
    auto kept = folders_;
    if (kept->has_value() && !forceGet)
        return QtFuture::makeReadyFuture(QList<DecryptedEntry>(**kept));
    const auto space = resolveSpace();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt).value_or(QByteArray());
    QObject* context = ctx_.env.context;
    return send("GET", path() + QLatin1Char('/') + vaultId + QStringLiteral("/Entries"), {}, space)
        .then(ctx_.env.context,
              [kept, key, context](const net::HttpResponse& response) {
                  if (!response.ok())
                      return QtFuture::makeReadyFuture(kept->value_or(QList<DecryptedEntry>()));
                  const QByteArray body = response.body;
                  // Reading and decrypting a whole vault runs on the thread pool.
                  return QtConcurrent::run([body, key] {
                             const auto entries = BusinessEntriesService::readEntries(body, true);
                             QList<DecryptedEntry> found;
                             for (auto& entry : EntryCrypto::buildDecryptedEntries(entries, key).entries)
                                 if (entry.id && isFolderEntry(entry))
                                     found.append(std::move(entry));
                             return found;
                         })
                      .then(context, [kept](const QList<DecryptedEntry>& found) {
                          *kept = found;
                          return found;
                      });
              })
        .unwrap();
}

}  // namespace tessary::services
