#include "core/services/business/PasswordHistory.h"

#include "core/host/DateHelper.h"
#include "core/schema/MiscHelper.h"
#include "core/services/business/EntryCrypto.h"
#include "core/services/business/EntryHistoryService.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

namespace tessary::services {
namespace {

struct Step {
    enum Kind { Member, Index, Search } kind = Member;
    std::string name;
    std::size_t index = 0;
};

// Nothing when the path is not in the supported form.
std::optional<std::vector<Step>> parsePath(const QString& text) {
    const std::string path = text.trimmed().toStdString();
    if (path.empty() || path[0] != '$')
        return std::nullopt;
    std::vector<Step> steps;
    std::size_t i = 1;
    auto readName = [&path, &i]() {
        const std::size_t start = i;
        while (i < path.size() && path[i] != '.' && path[i] != '[')
            ++i;
        return path.substr(start, i - start);
    };
    while (i < path.size()) {
        if (path.compare(i, 2, "..") == 0) {
            i += 2;
            const std::string name = readName();
            if (name.empty())
                return std::nullopt;
            steps.push_back({Step::Search, name, 0});
        } else if (path[i] == '.') {
            ++i;
            const std::string name = readName();
            if (name.empty())
                return std::nullopt;
            steps.push_back({Step::Member, name, 0});
        } else if (path[i] == '[') {
            const std::size_t close = path.find(']', i);
            if (close == std::string::npos)
                return std::nullopt;
            std::string inner = path.substr(i + 1, close - i - 1);
            i = close + 1;
            if (inner.size() >= 2 && (inner.front() == '\'' || inner.front() == '"') && inner.back() == inner.front()) {
                steps.push_back({Step::Member, inner.substr(1, inner.size() - 2), 0});
            } else if (!inner.empty() &&
                       std::all_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                steps.push_back({Step::Index, {}, static_cast<std::size_t>(std::stoull(inner))});
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return steps;
}

void searchAll(const Json& node, const std::string& name, std::vector<const Json*>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == name)
                out.push_back(&it.value());
            searchAll(it.value(), name, out);
        }
    } else if (node.is_array()) {
        for (const Json& item : node)
            searchAll(item, name, out);
    }
}

QString secretText(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

}  // namespace

std::optional<Json> PasswordHistory::firstMatch(const Json& document, const QString& jsonPath) {
    const auto steps = parsePath(jsonPath);
    if (!steps)
        return std::nullopt;
    std::vector<const Json*> current{&document};
    for (const Step& step : *steps) {
        std::vector<const Json*> next;
        for (const Json* node : current) {
            switch (step.kind) {
                case Step::Member:
                    if (node->is_object() && node->contains(step.name))
                        next.push_back(&(*node)[step.name]);
                    break;
                case Step::Index:
                    if (node->is_array() && step.index < node->size())
                        next.push_back(&(*node)[step.index]);
                    break;
                case Step::Search:
                    searchAll(*node, step.name, next);
                    break;
            }
        }
        current = std::move(next);
        if (current.empty())
            return std::nullopt;
    }
    return *current.front();
}

QList<PasswordHistoryItem> PasswordHistory::distinctValues(QList<PasswordHistoryItem> items) {
    std::stable_sort(items.begin(), items.end(), [](const PasswordHistoryItem& a, const PasswordHistoryItem& b) {
        return a.versionNumber < b.versionNumber;
    });
    QList<PasswordHistoryItem> kept;
    for (auto& item : items) {
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&item](const PasswordHistoryItem& k) { return k.value == item.value; });
        if (!seen)
            kept.append(std::move(item));
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

QFuture<QList<PasswordHistoryItem>> PasswordHistory::load(EntryHistoryService& service, const QString& vaultId,
                                                          const QString& entryId, const QString& jsonPath,
                                                          const QList<models::User>& users,
                                                          const RelativeTime& relativeTime) {
    const auto space = service.resolveSpace();
    const auto key = service.context().companyKey(space ? space->id : std::nullopt);
    QObject* context = service.environment().context;
    BusinessContext* ctx = &service.context();
    const RelativeTime relative = relativeTime ? relativeTime : [](const QDateTime& modified) {
        return DateHelper::relativeEnglish(modified.secsTo(QDateTime::currentDateTimeUtc()));
    };
    return service.getHistory(vaultId, entryId)
        .then(context,
              [key](QList<models::Entry> versions) {
                  std::stable_sort(versions.begin(), versions.end(),
                                   [](const models::Entry& a, const models::Entry& b) {
                                       const auto va = a.metadata ? a.metadata->version.value_or(0) : 0;
                                       const auto vb = b.metadata ? b.metadata->version.value_or(0) : 0;
                                       return va > vb;
                                   });
                  // Decryption of every version runs off the window's thread.
                  return QtConcurrent::run([versions, key] {
                      QList<models::DecryptedEntry> decrypted;
                      for (const auto& version : versions)
                          decrypted.append(EntryCrypto::buildEntryWithDecryptedData(version, key));
                      return decrypted;
                  });
              })
        .unwrap()
        .then(context,
              [ctx, vaultId, entryId, jsonPath, users, relative](const QList<models::DecryptedEntry>& versions) {
                  auto items = std::make_shared<QList<PasswordHistoryItem>>();
                  QList<QFuture<void>> pending;
                  for (const auto& version : versions) {
                      PasswordHistoryItem item;
                      item.versionNumber = version.metadata ? version.metadata->version.value_or(0) : 0;
                      item.version = QString::number(item.versionNumber);
                      const auto modifiedDate = version.audit ? version.audit->modifiedDate : std::nullopt;
                      item.modified =
                          relative(modifiedDate ? modifiedDate->toQDateTime() : QDateTime::currentDateTimeUtc());
                      const auto modifiedBy = version.audit ? version.audit->modifiedBy : std::nullopt;
                      for (const auto& user : users)
                          if (modifiedBy && user.id == modifiedBy) {
                              item.modifiedBy = user.name.value_or(QString());
                              break;
                          }
                      std::optional<QString> secret;
                      if (version.connection)
                          if (const auto match =
                                  firstMatch(schema::MiscHelper::cleanConnectionJson(*version.connection), jsonPath))
                              secret = secretText(*match);
                      const qsizetype slot = items->size();
                      items->append(item);
                      pending.append(EntryHistoryService(*ctx)
                                         .resolveSensitiveHistory(vaultId, entryId, item.version, secret)
                                         .then(ctx->env.context, [items, slot](const std::optional<QString>& value) {
                                             (*items)[slot].value = value;
                                         }));
                  }
                  return QtFuture::whenAll(pending.begin(), pending.end())
                      .then(ctx->env.context, [items](const QList<QFuture<void>>&) { return distinctValues(*items); });
              })
        .unwrap();
}

}  // namespace tessary::services
