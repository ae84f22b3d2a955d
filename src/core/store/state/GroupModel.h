#pragma once

#include "core/models/business/User.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>

namespace tessary::store {

// The user groups of the current Kestrin Business instance, fetched on demand, filtered by the model's filter
// and sorted by name (lower-cased, accents folded). Permission editors, vault browsers, reports and the send
// dialogs read it. `changed` follows every fetch.
class GroupModel : public QObject {
    Q_OBJECT

public:
    // Reads every group of the instance; an instance that does not answer gives an empty list.
    using Fetch = std::function<QFuture<QList<models::Group>>()>;

    explicit GroupModel(Fetch fetch, QObject* parent = nullptr);

    // Fetches first only when forced and online; always answers a copy of the model's groups, which the caller
    // may change freely.
    QFuture<QList<models::Group>> getAll(bool forceRefresh = false, bool isOffline = false);

    const QString& filterText() const { return filterText_; }
    const QString& filterMode() const { return filterMode_; }

    // The groups whose name passes the mode's test against the text (both lower-cased and trimmed), in their
    // order. Modes: "Contains", "StartsWith", "DoesNotContains", "EndsWith", "Equals", "NotEqual"; any other
    // mode keeps the list as it is.
    static QList<models::Group> filter(const QList<models::Group>& groups, const QString& text, const QString& mode);
    static void sortByName(QList<models::Group>& groups);

Q_SIGNALS:
    void changed();

private:
    Fetch fetch_;
    QList<models::Group> groups_;
    QString filterText_;
    QString filterMode_ = QStringLiteral("Contains");
};

}  // namespace tessary::store
