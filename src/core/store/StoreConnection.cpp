#include "core/store/StoreConnection.h"

#include "core/common/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <atomic>

namespace tessary::store {

namespace {

constexpr int kPageSize = 4096;

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString linkTable(int relationId) {
    return QStringLiteral("\"link_%1\"").arg(relationId);
}

QString columnType(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Text:
        case PropertyKind::TextList:
            return QStringLiteral("TEXT");
        default:
            return QStringLiteral("INTEGER");
    }
}

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tessary-store-%1").arg(++counter);
}

QString mismatch(const QString& what, int stored, int program, const char* idName) {
    return QStringLiteral("Schema mismatch: %1 (stored %2 %3, program %2 %4)")
        .arg(what, QLatin1String(idName))
        .arg(stored)
        .arg(program);
}

}  // namespace

StoreConnection::StoreConnection(const QString& filePath, std::shared_ptr<const StoreModel> model, qint64 maxSizeKiB)
    : connectionName_(nextConnectionName()), model_(std::move(model)) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(filePath);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db_.open()) {
        const QSqlError error = db_.lastError();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw StoreError(StoreError::Kind::Other, QStringLiteral("Cannot open store: ") + error.text());
    }
    try {
        execSql(QStringLiteral("PRAGMA page_size = %1").arg(kPageSize));
        execSql(QStringLiteral("PRAGMA journal_mode = WAL"));
        execSql(QStringLiteral("PRAGMA synchronous = NORMAL"));
        const qint64 pages = std::max<qint64>(1, maxSizeKiB * 1024 / kPageSize);
        execSql(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    } catch (...) {
        // A file that is no database fails here; the connection must not outlive the throw.
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw;
    }
    const QVariant handle = db_.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite_ = *static_cast<sqlite3* const*>(handle.constData());
    }
    if (!sqlite_) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw StoreError(StoreError::Kind::Other, QStringLiteral("Cannot open store: no SQLite handle"));
    }
}

StoreConnection::~StoreConnection() {
    statements_.clear();
    native_.clear();
    if (db_.isOpen()) {
        if (depth_ > 0) {
            endTransaction();
        }
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

const EntityInfo& StoreConnection::entity(const QString& name) const {
    const EntityInfo* info = model_->entity(name);
    if (!info) {
        throw StoreError(StoreError::Kind::Other, QStringLiteral("Unknown entity ") + name);
    }
    return *info;
}

void StoreConnection::fail(const QSqlError& error, const QString& what) {
    fail(error.nativeErrorCode().toInt(), error.text(), what);
}

void StoreConnection::fail(int nativeCode, const QString& text, const QString& what) {
    // SQLite's primary result codes: SQLITE_FULL, SQLITE_CORRUPT ("database disk image is malformed") and
    // SQLITE_NOTADB ("file is not a database").
    const int code = nativeCode & 0xff;
    if (code == 13) {
        throw StoreError(StoreError::Kind::Full, QStringLiteral("database full (%1)").arg(what));
    }
    if (code == 11 || code == 26) {
        throw StoreError(StoreError::Kind::Corrupt, what + QStringLiteral(": ") + text);
    }
    throw StoreError(StoreError::Kind::Other, what + QStringLiteral(": ") + text);
}

SqliteStatement& StoreConnection::native(const QString& sql) {
    auto it = native_.find(sql);
    if (it == native_.end()) {
        auto statement = std::make_unique<SqliteStatement>(sqlite_, sql);
        if (statement->code() != 0) {
            fail(statement->code(), statement->message(), QStringLiteral("prepare"));
        }
        it = native_.emplace(sql, std::move(statement)).first;
    }
    return *it->second;
}

void StoreConnection::run(SqliteStatement& statement) {
    const bool done = statement.run();
    if (!done) {
        const int code = statement.code();
        const QString text = statement.message();
        statement.reset();
        fail(code, text, QStringLiteral("statement"));
    }
    statement.reset();
}

std::vector<qint64> StoreConnection::nativeIds(const QString& sql, const QVariant& value) {
    SqliteStatement& statement = native(sql);
    statement.bind(0, value);
    std::vector<qint64> ids;
    while (statement.next()) {
        ids.push_back(statement.columnInt64(0));
    }
    const int code = statement.code();
    if (code != 101) {  // SQLITE_DONE
        const QString text = statement.message();
        statement.reset();
        fail(code, text, QStringLiteral("statement"));
    }
    statement.reset();
    return ids;
}

QSqlQuery& StoreConnection::prepared(const QString& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            fail(query.lastError(), QStringLiteral("prepare"));
        }
        it = statements_.insert(sql, query);
    }
    return it.value();
}

void StoreConnection::exec(QSqlQuery& query) {
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        fail(error, QStringLiteral("statement"));
    }
}

void StoreConnection::execSql(const QString& sql) {
    QSqlQuery query(db_);
    if (!query.exec(sql)) {
        fail(query.lastError(), QStringLiteral("statement"));
    }
}

void StoreConnection::begin() {
    if (depth_ == 0) {
        // A statement left stepping would pin a read snapshot, and SQLite does not wait for the write lock of a
        // connection that already reads: it fails at once with "database is locked".
        resetStatements();
        // IMMEDIATE takes the write lock before the first read, so another writer (the background connection,
        // another process) is waited for under the busy timeout. A deferred begin would ask for it only at the
        // first write, after the reads, where SQLite gives up at once instead of waiting.
        QSqlQuery query(db_);
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            fail(query.lastError(), QStringLiteral("begin"));
        }
    }
    ++depth_;
}

void StoreConnection::commit() {
    if (--depth_ > 0) {
        return;
    }
    QSqlQuery query(db_);
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QSqlError error = query.lastError();
        endTransaction();
        fail(error, QStringLiteral("commit"));
    }
}

void StoreConnection::rollback() {
    if (depth_ > 0 && --depth_ == 0) {
        endTransaction();
    }
}

void StoreConnection::endTransaction() {
    resetStatements();
    QSqlQuery query(db_);
    query.exec(QStringLiteral("ROLLBACK"));  // fails harmlessly when SQLite already ended the transaction
}

void StoreConnection::resetStatements() {
    for (QSqlQuery& query : statements_) {
        if (query.isActive()) {
            query.finish();
        }
    }
    for (auto& [sql, statement] : native_) {
        statement->reset();
    }
}

// ---- schema ----------------------------------------------------------------------------------------------

void StoreConnection::ensureSchema() {
    write([&] {
        execSql(QStringLiteral("CREATE TABLE IF NOT EXISTS store_meta (name TEXT PRIMARY KEY, value TEXT NOT NULL)"));
        Json stored;
        {
            QSqlQuery query(db_);
            query.prepare(QStringLiteral("SELECT value FROM store_meta WHERE name = ?"));
            query.addBindValue(QStringLiteral("model"));
            if (!query.exec()) {
                fail(query.lastError(), QStringLiteral("read model"));
            }
            if (query.next()) {
                stored = Json::parse(query.value(0).toString().toStdString(), nullptr, false);
                if (stored.is_discarded() || !stored.is_object()) {
                    throw StoreError(StoreError::Kind::SchemaMismatch,
                                     QStringLiteral("Schema mismatch: unreadable model (last entity ID unknown)"));
                }
            }
        }
        if (!stored.is_null()) {
            const int lastEntity = stored.value("lastEntityId", 0);
            const int lastIndex = stored.value("lastIndexId", 0);
            if (lastEntity > model_->lastEntityId()) {
                throw StoreError(
                    StoreError::Kind::SchemaMismatch,
                    mismatch(QStringLiteral("newer entities"), lastEntity, model_->lastEntityId(), "last entity ID"));
            }
            if (lastIndex > model_->lastIndexId()) {
                throw StoreError(StoreError::Kind::SchemaMismatch, mismatch(QStringLiteral("newer indexes"), lastIndex,
                                                                            model_->lastIndexId(), "last index ID"));
            }
            for (const Json& e : stored.value("entities", Json::array())) {
                const int entityId = e.value("id", 0);
                const QString name = QString::fromStdString(e.value("name", std::string()));
                const EntityInfo* now = model_->entityById(entityId);
                if (!now || now->name != name) {
                    throw StoreError(StoreError::Kind::SchemaMismatch,
                                     mismatch(QStringLiteral("entity %1 changed").arg(name), lastEntity,
                                              model_->lastEntityId(), "last entity ID"));
                }
                for (const Json& p : e.value("properties", Json::array())) {
                    const int propertyId = p.at(0).get<int>();
                    const QString propertyName = QString::fromStdString(p.at(1).get<std::string>());
                    const int kind = p.at(2).get<int>();
                    bool same = false;
                    for (const PropertyInfo& info : now->properties) {
                        if (info.id == propertyId) {
                            same = info.name == propertyName && int(info.kind) == kind;
                        }
                    }
                    if (!same) {
                        throw StoreError(StoreError::Kind::SchemaMismatch,
                                         mismatch(QStringLiteral("property %1.%2 changed").arg(name, propertyName),
                                                  lastEntity, model_->lastEntityId(), "last entity ID"));
                    }
                }
            }
        }
        // Additive changes: new tables, columns, indexes and link tables.
        Json description = Json::object();
        description["lastEntityId"] = model_->lastEntityId();
        description["lastIndexId"] = model_->lastIndexId();
        description["lastRelationId"] = model_->lastRelationId();
        Json entities = Json::array();
        for (const EntityInfo& e : model_->entities()) {
            const Json* storedEntity = nullptr;
            if (stored.is_object()) {
                for (const Json& candidate : stored["entities"]) {
                    if (candidate.value("id", 0) == e.id) {
                        storedEntity = &candidate;
                    }
                }
            }
            if (!storedEntity) {
                QStringList columns{QStringLiteral("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT")};
                for (size_t i = 1; i < e.properties.size(); ++i) {
                    columns << quoted(e.properties[i].name) + QLatin1Char(' ') + columnType(e.properties[i].kind);
                }
                execSql(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                            .arg(quoted(e.name), columns.join(QStringLiteral(", "))));
            } else {
                for (size_t i = 1; i < e.properties.size(); ++i) {
                    bool known = false;
                    for (const Json& p : (*storedEntity)["properties"]) {
                        known = known || p.at(0).get<int>() == e.properties[i].id;
                    }
                    if (!known) {
                        execSql(
                            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                .arg(quoted(e.name), quoted(e.properties[i].name), columnType(e.properties[i].kind)));
                    }
                }
            }
            Json properties = Json::array();
            for (const PropertyInfo& p : e.properties) {
                properties.push_back(Json::array({p.id, p.name.toStdString(), int(p.kind)}));
                if (p.is(PropertyFlag::Unique)) {
                    execSql(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS \"idx_%1\" ON %2 (%3)")
                                .arg(p.indexId)
                                .arg(quoted(e.name), quoted(p.name)));
                } else if (p.is(PropertyFlag::Index)) {
                    execSql(QStringLiteral("CREATE INDEX IF NOT EXISTS \"idx_%1\" ON %2 (%3) WHERE %3 != 0")
                                .arg(p.indexId)
                                .arg(quoted(e.name), quoted(p.name)));
                }
            }
            for (const ToManyInfo& r : e.toMany) {
                execSql(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (source INTEGER NOT NULL, target INTEGER NOT "
                                       "NULL, position INTEGER NOT NULL, PRIMARY KEY (source, position)) WITHOUT "
                                       "ROWID")
                            .arg(linkTable(r.relationId)));
                execSql(QStringLiteral("CREATE INDEX IF NOT EXISTS \"link_%1_target\" ON %2 (target)")
                            .arg(r.relationId)
                            .arg(linkTable(r.relationId)));
            }
            entities.push_back({{"id", e.id}, {"name", e.name.toStdString()}, {"properties", properties}});
        }
        description["entities"] = entities;
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO store_meta (name, value) VALUES (?, ?)"));
        query.addBindValue(QStringLiteral("model"));
        query.addBindValue(QString::fromStdString(description.dump()));
        if (!query.exec()) {
            fail(query.lastError(), QStringLiteral("write model"));
        }
    });
}

// ---- values ----------------------------------------------------------------------------------------------

QVariant StoreConnection::toColumn(const PropertyInfo& property, const QVariant& value) const {
    switch (property.kind) {
        case PropertyKind::Id:
        case PropertyKind::ToOne:
            return value.isNull() ? qint64(0) : value.toLongLong();
        case PropertyKind::Long:
        case PropertyKind::Date:
            return value.isNull() ? QVariant(QMetaType::fromType<qint64>()) : QVariant(value.toLongLong());
        case PropertyKind::Bool:
            return value.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(value.toBool() ? 1 : 0);
        case PropertyKind::Text:
            return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value.toString());
        case PropertyKind::TextList:
            if (value.isNull()) {
                return QVariant(QMetaType::fromType<QString>());
            }
            return QString::fromUtf8(
                QJsonDocument(QJsonArray::fromStringList(value.toStringList())).toJson(QJsonDocument::Compact));
    }
    return value;
}

QString StoreConnection::columnsOf(const EntityInfo& entity) const {
    QStringList names;
    for (const PropertyInfo& p : entity.properties) {
        names << quoted(p.name);
    }
    return names.join(QStringLiteral(", "));
}

StoreObject StoreConnection::readRow(const EntityInfo& entity, QSqlQuery& query) const {
    StoreObject object(&entity);
    for (size_t i = 0; i < entity.properties.size(); ++i) {
        const QVariant v = query.value(int(i));
        const PropertyInfo& p = entity.properties[i];
        if (v.isNull()) {
            object.setAt(int(i), p.kind == PropertyKind::ToOne ? QVariant(qint64(0)) : QVariant());
            continue;
        }
        switch (p.kind) {
            case PropertyKind::Bool:
                object.setAt(int(i), v.toLongLong() != 0);
                break;
            case PropertyKind::Text:
                object.setAt(int(i), v.toString());
                break;
            case PropertyKind::TextList: {
                QStringList list;
                for (const QJsonValue& item : QJsonDocument::fromJson(v.toString().toUtf8()).array()) {
                    list << item.toString();
                }
                object.setAt(int(i), list);
                break;
            }
            default:
                object.setAt(int(i), v.toLongLong());
        }
    }
    return object;
}

std::vector<StoreObject> StoreConnection::select(const EntityInfo& entity, const QString& where,
                                                 const QVariantList& values) {
    // Statements are looked up by entity and condition, so the text is built once per shape.
    const QString key = entity.name + QLatin1Char('|') + where;
    auto sql = selectSql_.constFind(key);
    if (sql == selectSql_.constEnd()) {
        sql = selectSql_.insert(key, QStringLiteral("SELECT %1 FROM %2%3 ORDER BY \"id\"")
                                         .arg(columnsOf(entity), quoted(entity.name),
                                              where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    }
    QSqlQuery& query = prepared(*sql);
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values[i]);
    }
    exec(query);
    std::vector<StoreObject> result;
    while (query.next()) {
        result.push_back(readRow(entity, query));
    }
    query.finish();
    return result;
}

std::vector<qint64> StoreConnection::selectIds(const QString& sql, const QVariantList& values) {
    QSqlQuery& query = prepared(sql);
    for (int i = 0; i < values.size(); ++i) {
        query.bindValue(i, values[i]);
    }
    exec(query);
    std::vector<qint64> ids;
    while (query.next()) {
        ids.push_back(query.value(0).toLongLong());
    }
    query.finish();
    return ids;
}

// ---- put -------------------------------------------------------------------------------------------------

void StoreConnection::collectKeep(const StoreObject& object, Keep& keep) const {
    if (object.id() != 0) {
        keep.insert({object.entity().id, object.id()});
    }
    for (const auto& [index, target] : object.targets()) {
        collectKeep(*target, keep);
    }
    for (const auto& [name, list] : object.allLinks()) {
        for (const StoreObject& member : list) {
            collectKeep(member, keep);
        }
    }
}

qint64 StoreConnection::put(StoreObject& object) {
    return write([&] {
        Keep keep;
        collectKeep(object, keep);
        return putObject(object, keep);
    });
}

void StoreConnection::putMany(std::vector<StoreObject>& objects) {
    write([&] {
        Keep keep;
        for (const StoreObject& object : objects) {
            collectKeep(object, keep);
        }
        for (StoreObject& object : objects) {
            putObject(object, keep);
        }
    });
}

const StoreConnection::EntitySql& StoreConnection::sqlOf(const EntityInfo& entity) {
    auto it = entitySql_.find(&entity);
    if (it != entitySql_.end()) {
        return it->second;
    }
    EntitySql sql;
    QStringList names;
    QStringList marks;
    QStringList sets;
    for (size_t i = 1; i < entity.properties.size(); ++i) {
        names << quoted(entity.properties[i].name);
        marks << QStringLiteral("?");
        sets << names.back() + QStringLiteral(" = ?");
    }
    const QString table = quoted(entity.name);
    sql.hasColumns = !names.isEmpty();
    sql.exists = QStringLiteral("SELECT \"id\" FROM %1 WHERE \"id\" = ?").arg(table);
    if (sql.hasColumns) {
        sql.update = QStringLiteral("UPDATE %1 SET %2 WHERE \"id\" = ?").arg(table, sets.join(QStringLiteral(", ")));
    }
    sql.insertWithId = QStringLiteral("INSERT INTO %1 (\"id\"%2) VALUES (?%3)")
                           .arg(table, sql.hasColumns ? QStringLiteral(", ") + names.join(", ") : QString(),
                                sql.hasColumns ? QStringLiteral(", ") + marks.join(", ") : QString());
    sql.insertNew =
        sql.hasColumns
            ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", "))
            : QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    for (size_t i = 0; i < entity.properties.size(); ++i) {
        const PropertyInfo& p = entity.properties[i];
        if (p.is(PropertyFlag::Unique)) {
            sql.unique.emplace_back(int(i),
                                    QStringLiteral("SELECT \"id\" FROM %1 WHERE %2 = ?").arg(table, quoted(p.name)));
        }
    }
    return entitySql_.emplace(&entity, std::move(sql)).first->second;
}

qint64 StoreConnection::putObject(StoreObject& object, const Keep& keep) {
    const EntityInfo& entity = object.entity();
    const EntitySql& sql = sqlOf(entity);
    for (const auto& [index, target] : object.targets()) {
        if (target->id() == 0) {
            putObject(*target, keep);
        }
        object.setAt(index, target->id());
    }
    for (const auto& [index, select] : sql.unique) {
        const QVariant value = toColumn(entity.properties[size_t(index)], object.valueAt(index));
        if (value.isNull()) {
            continue;
        }
        std::vector<qint64> others;
        for (qint64 other : nativeIds(select, value)) {
            if (other != object.id()) {
                others.push_back(other);
            }
        }
        removeSet(entity, others, keep);
    }

    auto bindValues = [&](SqliteStatement& statement, int first) {
        for (size_t i = 1; i < entity.properties.size(); ++i) {
            statement.bind(first + int(i) - 1, toColumn(entity.properties[i], object.valueAt(int(i))));
        }
    };
    const int columns = int(entity.properties.size()) - 1;
    bool stored = false;
    if (object.id() != 0) {
        if (!sql.hasColumns) {
            stored = !nativeIds(sql.exists, object.id()).empty();
        } else {
            SqliteStatement& update = native(sql.update);
            bindValues(update, 0);
            update.bind(columns, object.id());
            run(update);
            stored = sqlite3_changes(sqlite_) > 0;
        }
        if (!stored) {
            SqliteStatement& insert = native(sql.insertWithId);
            insert.bind(0, object.id());
            bindValues(insert, 1);
            run(insert);
        }
    } else {
        SqliteStatement& insert = native(sql.insertNew);
        bindValues(insert, 0);
        run(insert);
        object.setId(sqlite3_last_insert_rowid(sqlite_));
    }

    // New list members are stored once the holder has its id, so that each can point back at it as it is
    // written; members stored before are pointed at it by one update each.
    const qint64 id = object.id();
    for (const ToManyInfo& relation : entity.toMany) {
        if (auto* members = object.links(relation.name)) {
            for (StoreObject& member : *members) {
                const bool isNew = member.id() == 0;
                if (!relation.holderProperty.isEmpty()) {
                    member.set(relation.holderProperty, id);
                }
                if (isNew) {
                    putObject(member, keep);
                } else if (!relation.holderProperty.isEmpty()) {
                    SqliteStatement& back = native(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"id\" = ?")
                                                       .arg(quoted(relation.target), quoted(relation.holderProperty)));
                    back.bind(0, id);
                    back.bind(1, member.id());
                    run(back);
                }
            }
        }
    }
    for (const ToManyInfo& relation : entity.toMany) {
        if (auto* members = object.links(relation.name)) {
            SqliteStatement& clear =
                native(QStringLiteral("DELETE FROM %1 WHERE source = ?").arg(linkTable(relation.relationId)));
            clear.bind(0, id);
            run(clear);
            SqliteStatement& link = native(QStringLiteral("INSERT INTO %1 (source, target, position) VALUES (?, ?, ?)")
                                               .arg(linkTable(relation.relationId)));
            qint64 position = 0;
            for (const StoreObject& member : *members) {
                link.bind(0, id);
                link.bind(1, member.id());
                link.bind(2, position++);
                run(link);
            }
        }
    }
    for (const BacklinkInfo& backlink : entity.backlinks) {
        if (auto* members = object.links(backlink.name)) {
            for (StoreObject& member : *members) {
                member.set(backlink.property, id);
                putObject(member, keep);
            }
        }
    }
    return id;
}

// ---- reads -----------------------------------------------------------------------------------------------

std::optional<StoreObject> StoreConnection::get(const QString& entityName, qint64 id) {
    auto rows = select(entity(entityName), QStringLiteral("\"id\" = ?"), {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

std::vector<StoreObject> StoreConnection::getMany(const QString& entityName, const std::vector<qint64>& ids) {
    std::vector<StoreObject> result;
    for (qint64 id : ids) {
        if (auto object = get(entityName, id)) {
            result.push_back(std::move(*object));
        }
    }
    return result;
}

std::vector<StoreObject> StoreConnection::getAll(const QString& entityName) {
    return select(entity(entityName), QString(), {});
}

qint64 StoreConnection::count(const QString& entityName) {
    const auto ids = selectIds(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(entity(entityName).name)), {});
    return ids.empty() ? 0 : ids.front();
}

QString StoreConnection::conditionOf(const StoreQuery& query, QVariantList& values) const {
    const EntityInfo& info = entity(query.entity());
    QStringList parts;
    for (const StoreQuery::Condition& c : query.conditions()) {
        const int index = info.propertyIndex(c.property);
        if (index < 0) {
            throw StoreError(StoreError::Kind::Other,
                             QStringLiteral("%1 has no property %2").arg(info.name, c.property));
        }
        const PropertyInfo& p = info.properties[size_t(index)];
        switch (c.op) {
            case StoreQuery::Op::Equal:
                parts << quoted(p.name) + QStringLiteral(" = ?");
                values << toColumn(p, c.values.value(0));
                break;
            case StoreQuery::Op::Less:
                parts << quoted(p.name) + QStringLiteral(" < ?");
                values << toColumn(p, c.values.value(0));
                break;
            case StoreQuery::Op::OneOf: {
                if (c.values.isEmpty()) {
                    parts << QStringLiteral("0");
                    break;
                }
                QStringList marks;
                for (const QVariant& v : c.values) {
                    marks << QStringLiteral("?");
                    values << toColumn(p, v);
                }
                parts << quoted(p.name) + QStringLiteral(" IN (") + marks.join(", ") + QLatin1Char(')');
                break;
            }
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

std::vector<StoreObject> StoreConnection::find(const StoreQuery& query) {
    QVariantList values;
    const QString condition = conditionOf(query, values);
    return select(entity(query.entity()), condition, values);
}

std::optional<StoreObject> StoreConnection::findFirst(const StoreQuery& query) {
    auto rows = find(query);
    if (rows.empty()) {
        return std::nullopt;
    }
    return std::move(rows.front());
}

std::vector<qint64> StoreConnection::findIds(const StoreQuery& query) {
    QVariantList values;
    const QString condition = conditionOf(query, values);
    return selectIds(QStringLiteral("SELECT \"id\" FROM %1%2 ORDER BY \"id\"")
                         .arg(quoted(entity(query.entity()).name),
                              condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition),
                     values);
}

int StoreConnection::remove(const StoreQuery& query) {
    const auto ids = findIds(query);
    return removeMany(query.entity(), ids);
}

void StoreConnection::loadGraph(StoreObject& object, bool withBacklinks) {
    const EntityInfo& info = object.entity();
    for (const PropertyInfo& p : info.properties) {
        if (p.kind == PropertyKind::ToOne && p.is(PropertyFlag::Owned) && object.integer(p.name) != 0) {
            if (auto target = get(p.target, object.integer(p.name))) {
                loadGraph(*target, withBacklinks);
                object.setTarget(p.name, std::move(*target));
            }
        }
    }
    for (const ToManyInfo& relation : info.toMany) {
        const auto ids = selectIds(QStringLiteral("SELECT target FROM %1 WHERE source = ? ORDER BY position")
                                       .arg(linkTable(relation.relationId)),
                                   {object.id()});
        auto members = getMany(relation.target, ids);
        for (StoreObject& member : members) {
            loadGraph(member, withBacklinks);
        }
        object.setLinks(relation.name, std::move(members));
    }
    if (withBacklinks) {
        for (const BacklinkInfo& backlink : info.backlinks) {
            auto members = backlinks(object, backlink.name);
            for (StoreObject& member : members) {
                loadGraph(member, true);
            }
            object.setLinks(backlink.name, std::move(members));
        }
    }
}

std::optional<StoreObject> StoreConnection::getGraph(const QString& entityName, qint64 id, bool withBacklinks) {
    auto object = get(entityName, id);
    if (object) {
        loadGraph(*object, withBacklinks);
    }
    return object;
}

std::vector<StoreObject> StoreConnection::backlinks(const StoreObject& object, const QString& name) {
    const int index = object.entity().backlinkIndex(name);
    if (index < 0) {
        throw StoreError(StoreError::Kind::Other,
                         QStringLiteral("%1 has no backlink %2").arg(object.entity().name, name));
    }
    const BacklinkInfo& backlink = object.entity().backlinks[size_t(index)];
    return find(StoreQuery(backlink.source).equal(backlink.property, object.id()));
}

// ---- removal ---------------------------------------------------------------------------------------------

bool StoreConnection::remove(const QString& entityName, qint64 id) {
    return removeMany(entityName, {id}) > 0;
}

int StoreConnection::removeMany(const QString& entityName, const std::vector<qint64>& ids) {
    const EntityInfo& info = entity(entityName);
    return write([&] { return removeSet(info, ids, {}); });
}

void StoreConnection::removeAll(const QString& entityName) {
    const EntityInfo& info = entity(entityName);
    write([&] { removeSet(info, selectIds(QStringLiteral("SELECT \"id\" FROM %1").arg(quoted(info.name)), {}), {}); });
}

namespace {

// The ids as one bound value: a JSON array that the statement opens with json_each, so a batch of any size is one
// statement per step instead of one per id.
QString idArray(const std::vector<qint64>& ids) {
    QString text;
    text.reserve(qsizetype(ids.size()) * 8 + 2);
    text += QLatin1Char('[');
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) {
            text += QLatin1Char(',');
        }
        text += QString::number(ids[i]);
    }
    text += QLatin1Char(']');
    return text;
}

const QString kInIds = QStringLiteral(" IN (SELECT value FROM json_each(?))");

}  // namespace

int StoreConnection::removeSet(const EntityInfo& info, const std::vector<qint64>& given, const Keep& keep) {
    std::vector<qint64> candidates;
    candidates.reserve(given.size());
    for (qint64 id : given) {
        if (id != 0 && !keep.count({info.id, id})) {
            candidates.push_back(id);
        }
    }
    if (candidates.empty()) {
        return 0;
    }

    // The rows that exist, with the owned to-one targets they point at.
    std::vector<const PropertyInfo*> owned;
    QString columns = QStringLiteral("\"id\"");
    for (const PropertyInfo& p : info.properties) {
        if (p.kind == PropertyKind::ToOne && p.is(PropertyFlag::Owned)) {
            owned.push_back(&p);
            columns += QStringLiteral(", ") + quoted(p.name);
        }
    }
    std::vector<qint64> ids;
    std::vector<std::vector<qint64>> ownedTargets(owned.size());
    {
        QSqlQuery& rows =
            prepared(QStringLiteral("SELECT %1 FROM %2 WHERE \"id\"").arg(columns, quoted(info.name)) + kInIds);
        rows.bindValue(0, idArray(candidates));
        exec(rows);
        while (rows.next()) {
            ids.push_back(rows.value(0).toLongLong());
            for (size_t i = 0; i < owned.size(); ++i) {
                ownedTargets[i].push_back(rows.value(int(i) + 1).toLongLong());
            }
        }
        rows.finish();
    }
    if (ids.empty()) {
        return 0;
    }
    const QVariantList bound{idArray(ids)};
    const auto run = [&](const QString& sql) {
        QSqlQuery& query = prepared(sql);
        query.bindValue(0, bound.front());
        exec(query);
        query.finish();
    };

    // Everything this level reads is read before anything below is removed: the lower levels reuse the statements.
    run(QStringLiteral("DELETE FROM %1 WHERE \"id\"").arg(quoted(info.name)) + kInIds);
    std::vector<std::vector<qint64>> members(info.toMany.size());
    for (size_t i = 0; i < info.toMany.size(); ++i) {
        const QString table = linkTable(info.toMany[i].relationId);
        members[i] = selectIds(QStringLiteral("SELECT target FROM %1 WHERE source").arg(table) + kInIds, bound);
        run(QStringLiteral("DELETE FROM %1 WHERE source").arg(table) + kInIds);
    }
    for (const EntityInfo& other : model_->entities()) {
        for (const ToManyInfo& relation : other.toMany) {
            if (relation.target == info.name) {
                run(QStringLiteral("DELETE FROM %1 WHERE target").arg(linkTable(relation.relationId)) + kInIds);
            }
        }
    }
    std::vector<std::vector<qint64>> children(info.backlinks.size());
    for (size_t i = 0; i < info.backlinks.size(); ++i) {
        const BacklinkInfo& backlink = info.backlinks[i];
        children[i] = selectIds(QStringLiteral("SELECT \"id\" FROM %1 WHERE %2")
                                        .arg(quoted(entity(backlink.source).name), quoted(backlink.property)) +
                                    kInIds,
                                bound);
    }

    for (size_t i = 0; i < info.toMany.size(); ++i) {
        removeSet(entity(info.toMany[i].target), members[i], keep);
    }
    for (size_t i = 0; i < owned.size(); ++i) {
        removeSet(entity(owned[i]->target), ownedTargets[i], keep);
    }
    for (size_t i = 0; i < info.backlinks.size(); ++i) {
        removeSet(entity(info.backlinks[i].source), children[i], keep);
    }
    return int(ids.size());
}

}  // namespace tessary::store
