#pragma once

#include "core/store/SqliteStatement.h"
#include "core/store/StoreError.h"
#include "core/store/StoreModel.h"
#include "core/store/StoreObject.h"
#include "core/store/StoreQuery.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tessary::store {

// One SQLite connection to a space store and the generic box over every entity of its model. All SQL is made
// from the model (table and column names come only from the entity tables; every value is bound). A
// connection belongs to the thread that made it.
class StoreConnection {
public:
    StoreConnection(const QString& filePath, std::shared_ptr<const StoreModel> model, qint64 maxSizeKiB);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    const StoreModel& model() const { return *model_; }
    const EntityInfo& entity(const QString& name) const;
    StoreObject create(const QString& entity) const { return StoreObject(&this->entity(entity)); }

    // Puts an object with its in-memory graph; a new object (id 0) gets its id written back. An equal value of
    // a unique property replaces the stored object (it is removed with what it owns first).
    qint64 put(StoreObject& object);
    void putMany(std::vector<StoreObject>& objects);

    std::optional<StoreObject> get(const QString& entity, qint64 id);
    std::vector<StoreObject> getMany(const QString& entity, const std::vector<qint64>& ids);
    std::vector<StoreObject> getAll(const QString& entity);
    qint64 count(const QString& entity);

    // Removal takes what the object owns with it: owned to-one targets, to-many members, backlinked objects.
    bool remove(const QString& entity, qint64 id);
    int removeMany(const QString& entity, const std::vector<qint64>& ids);
    void removeAll(const QString& entity);

    std::vector<StoreObject> find(const StoreQuery& query);
    std::optional<StoreObject> findFirst(const StoreQuery& query);
    std::vector<qint64> findIds(const StoreQuery& query);
    int remove(const StoreQuery& query);

    // Fills the object's graph from the store: owned to-one targets, to-many lists and, when asked, backlinks
    // (recursively).
    void loadGraph(StoreObject& object, bool withBacklinks = false);
    std::optional<StoreObject> getGraph(const QString& entity, qint64 id, bool withBacklinks = false);
    std::vector<StoreObject> backlinks(const StoreObject& object, const QString& name);

    // Runs `body` in one write transaction (joined when one is already open); a throw rolls everything back.
    template <typename F>
    auto write(F&& body) {
        begin();
        try {
            if constexpr (std::is_void_v<decltype(body())>) {
                body();
                commit();
            } else {
                auto result = body();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Schema: creates what the model has and the file lacks; throws a mismatch the model cannot bridge.
    void ensureSchema();

    QSqlDatabase& database() { return db_; }

private:
    using Keep = std::set<std::pair<int, qint64>>;

    void begin();
    void commit();
    void rollback();
    void endTransaction();
    void resetStatements();
    QSqlQuery& prepared(const QString& sql);
    void exec(QSqlQuery& query);
    void execSql(const QString& sql);
    [[noreturn]] void fail(const QSqlError& error, const QString& what);
    [[noreturn]] void fail(int nativeCode, const QString& text, const QString& what);
    // The put road's statements on SQLite's own interface, prepared once per text; run() resets after the
    // step and throws the store error of a failure.
    SqliteStatement& native(const QString& sql);
    void run(SqliteStatement& statement);
    std::vector<qint64> nativeIds(const QString& sql, const QVariant& value);

    // The statement texts a put of one entity uses, made once per entity.
    struct EntitySql {
        bool hasColumns = false;
        QString exists;
        QString update;
        QString insertWithId;
        QString insertNew;
        std::vector<std::pair<int, QString>> unique;  // property index, select of the ids holding its value
    };
    const EntitySql& sqlOf(const EntityInfo& entity);
    qint64 putObject(StoreObject& object, const Keep& keep);
    void collectKeep(const StoreObject& object, Keep& keep) const;
    // Removes the listed objects that exist and are not kept, with what they own, one statement per step for the
    // whole set; returns how many of the listed objects went.
    int removeSet(const EntityInfo& entity, const std::vector<qint64>& ids, const Keep& keep);
    StoreObject readRow(const EntityInfo& entity, QSqlQuery& query) const;
    // The WHERE condition of a query (empty when it has none); its values are appended to `values`.
    QString conditionOf(const StoreQuery& query, QVariantList& values) const;
    std::vector<StoreObject> select(const EntityInfo& entity, const QString& where, const QVariantList& values);
    std::vector<qint64> selectIds(const QString& sql, const QVariantList& values);
    QVariant toColumn(const PropertyInfo& property, const QVariant& value) const;
    QString columnsOf(const EntityInfo& entity) const;

    QString connectionName_;
    QSqlDatabase db_;
    sqlite3* sqlite_ = nullptr;  // the connection's own handle, owned by db_
    std::shared_ptr<const StoreModel> model_;
    QHash<QString, QSqlQuery> statements_;
    std::unordered_map<QString, std::unique_ptr<SqliteStatement>> native_;
    QHash<QString, QString> selectSql_;
    std::unordered_map<const EntityInfo*, EntitySql> entitySql_;
    int depth_ = 0;
};

}  // namespace tessary::store
