#include "core/host/AppDatabase.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppPaths.h"
#include "core/host/LogHelper.h"
#include "core/host/RegistrySchema.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <atomic>
#include <set>

namespace tessary {

namespace {

constexpr const char* kDraevo = "DraevoApplications";
constexpr const char* kBusiness = "BusinessApplications";
constexpr const char* kAuthenticator = "AuthenticatorApplications";
constexpr const char* kEntries = "AuthenticatorEntries";
constexpr const char* kSelected = "SelectedApplicationContext";
constexpr const char* kDraevoRecent = "DraevoRecentConnection";
constexpr const char* kBusinessRecent = "BusinessRecentConnection";
constexpr const char* kUsers = "Users";

// Marks a value sealed with the registry key; values without it are clear text of an earlier version.
const QString kSealedPrefix = QStringLiteral("tsy-sealed:v1:");

// Marks, inside a row read from the file, the columns that could not be unsealed (never a column name).
constexpr const char* kUnreadableMarker = "\x01unreadable";

// SQLite's primary result codes for a damaged file and for a file that is not a database at all.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

QString quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString newUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QVariant bindText(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<QString>());
}

QString cutAtDot(const std::optional<QString>& value) {
    if (!value)
        return QString();
    const qsizetype dot = value->indexOf(QLatin1Char('.'));
    return dot < 0 ? *value : value->left(dot);
}

struct Row {
    Json values;
    QString error;  // a column that could not be read, never its value
};

}  // namespace

AppDatabase::AppDatabase(QString filePath, QByteArray registryKey)
    : filePath_(std::move(filePath)), registryKey_(std::move(registryKey)) {
    static std::atomic<int> counter{0};
    connectionName_ = QStringLiteral("tessary-registry-%1").arg(++counter);
}

AppDatabase::~AppDatabase() {
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

QString AppDatabase::defaultFilePath() {
    return AppPaths::appSupportDir() + QLatin1Char('/') + QLatin1String(kFileName);
}

bool AppDatabase::isOpen() const {
    return opened_;
}

void AppDatabase::fail(const QString& what, const QString& error) {
    lastError_ = what + QStringLiteral(": ") + error;
    LogHelper::log(QStringLiteral("Registry: ") + lastError_);
}

bool AppDatabase::exec(QSqlQuery& query, const QString& sql, const QVariantList& binds) {
    if (!query.prepare(sql)) {
        fail(QStringLiteral("prepare failed"), query.lastError().text());
        return false;
    }
    for (const QVariant& value : binds)
        query.addBindValue(value);
    if (!query.exec()) {
        fail(QStringLiteral("statement failed"), query.lastError().text());
        return false;
    }
    return true;
}

bool AppDatabase::open() {
    if (opened_)
        return true;
    auto state = openFile();
    if (state == FileState::Unreadable) {
        // The file is not a registry SQLite can read (truncated, overwritten). It is kept under a dated
        // name for the user or support to look at, and a fresh registry takes its place.
        if (!moveUnreadableFileAside())
            return false;
        state = openFile();
    }
    if (state != FileState::Opened)
        return false;
    opened_ = true;
    sealClearValues();
    return true;
}

void AppDatabase::preparePrivateFile() {
    const QString folder = QFileInfo(filePath_).absolutePath();
    if (!QFileInfo::exists(folder))
        AppPaths::makePrivateFolder(folder);
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Made here with its mode from the start (SQLite would create it with the umask's); SQLite gives its
    // journal the database file's mode.
    if (!QFileInfo::exists(filePath_)) {
        QFile file(filePath_);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            file.close();
    }
    const QFileInfo file(filePath_);
    if (file.isFile() && file.permissions() != (ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser))
        QFile::setPermissions(filePath_, ownerOnly);
}

AppDatabase::FileState AppDatabase::openFile() {
    preparePrivateFile();
    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                          ? QSqlDatabase::database(connectionName_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(filePath_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        fail(QStringLiteral("cannot open the registry"), db.lastError().text());
        return FileState::Failed;
    }
    QSqlQuery query(db);
    {
        // Reads every page once, so damage anywhere in this small file shows now and not in a later read.
        QSqlQuery check(db);
        const bool checked = check.exec(QStringLiteral("PRAGMA quick_check"));
        const int code = check.lastError().nativeErrorCode().toInt() & 0xff;
        if (checked ? !(check.next() && check.value(0).toString() == QStringLiteral("ok"))
                    : (code == kSqliteCorrupt || code == kSqliteNotADatabase)) {
            fail(QStringLiteral("the registry file is damaged"),
                 checked ? check.value(0).toString() : check.lastError().text());
            check.finish();
            db.close();
            return FileState::Unreadable;
        }
        if (!checked) {
            fail(QStringLiteral("cannot read the registry"), check.lastError().text());
            db.close();
            return FileState::Failed;
        }
    }
    if (!db.transaction()) {
        fail(QStringLiteral("cannot start the set-up transaction"), db.lastError().text());
        return FileState::Failed;
    }
    int stored = 0;
    if (exec(query, QStringLiteral("PRAGMA user_version"), {}) && query.next())
        stored = query.value(0).toInt();
    query.finish();
    bool hadTables = false;
    if (exec(query, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table'"), {}) && query.next())
        hadTables = query.value(0).toInt() > 0;
    query.finish();
    bool ok = true;
    if (stored < RegistrySchema::kVersion) {
        // Every table first (an older file may lack any of them), then the columns older files lack.
        ok = createTables(true);
        // A new file has its columns from the start; an older one (even one left unversioned) gets the
        // columns it lacks.
        if (ok && (stored > 0 || hadTables)) {
            for (const auto& step : RegistrySchema::upgradeSteps())
                addColumn(step.table, step.column, step.type);
        }
        ok = ok && exec(query, QStringLiteral("PRAGMA user_version = %1").arg(RegistrySchema::kVersion), {});
        query.finish();
    }
    if (!ok || !db.commit()) {
        db.rollback();
        if (ok)
            fail(QStringLiteral("cannot commit the set-up"), db.lastError().text());
        db.close();
        return FileState::Failed;
    }
    return FileState::Opened;
}

bool AppDatabase::moveUnreadableFileAside() {
    const QString aside = filePath_ + QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo::exists(aside) || !QFile::rename(filePath_, aside)) {
        fail(QStringLiteral("cannot move the damaged registry aside"), aside);
        return false;
    }
    // A journal left beside the damaged file belongs to it; replayed into the new file it would harm it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFileInfo::exists(filePath_ + QLatin1String(suffix)))
            QFile::rename(filePath_ + QLatin1String(suffix), aside + QLatin1String(suffix));
    }
    LogHelper::log(QStringLiteral("Registry: the damaged file was moved to ") + aside +
                   QStringLiteral(" and a new registry started"));
    movedAsideTo_ = aside;
    return true;
}

void AppDatabase::sealClearValues() {
    // Values an earlier version stored in the clear are sealed in place; without the key they stay as they
    // are until a later start has it.
    if (registryKey_.isEmpty())
        return;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    QSqlQuery query(db);
    for (const auto& sealed : RegistrySchema::sealedColumns()) {
        const QString table = quoted(QLatin1String(sealed.table));
        const QString column = quoted(QLatin1String(sealed.column));
        std::vector<std::pair<qint64, QString>> clear;
        if (!query.prepare(
                QStringLiteral("SELECT rowid, %1 FROM %2 WHERE typeof(%1) = 'text' AND substr(%1, 1, ?) <> ?")
                    .arg(column, table)))
            continue;  // a file of a later version may lack the column
        query.addBindValue(static_cast<int>(kSealedPrefix.size()));
        query.addBindValue(kSealedPrefix);
        if (!query.exec())
            continue;
        while (query.next())
            clear.emplace_back(query.value(0).toLongLong(), query.value(1).toString());
        query.finish();
        if (clear.empty())
            continue;
        db.transaction();
        for (const auto& [rowId, plain] : clear) {
            const auto bound = toSql(sealed.table, sealed.column, Json(plain.toStdString()));
            if (!bound || !exec(query, QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, column),
                                {*bound, rowId}))
                break;
        }
        query.finish();
        if (!db.commit())
            db.rollback();
    }
}

int AppDatabase::userVersion() {
    if (!open())
        return -1;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (exec(query, QStringLiteral("PRAGMA user_version"), {}) && query.next())
        return query.value(0).toInt();
    return -1;
}

bool AppDatabase::createTables(bool ifNotExists) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    for (const auto& table : RegistrySchema::tables()) {
        QStringList columns;
        for (const auto& column : table.columns)
            columns << QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(column.type);
        const QString sql = QStringLiteral("CREATE TABLE ") +
                            (ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString()) + QLatin1String(table.name) +
                            QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (!exec(query, sql, {}))
            return false;
    }
    return true;
}

void AppDatabase::addColumn(const char* table, const char* column, const char* type) {
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    const QString name = QLatin1String(table);
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + quoted(name) + QLatin1Char(')'))) {
        LogHelper::log(QStringLiteral("Error altering table ") + name + QStringLiteral(" (add ") +
                       QLatin1String(column) + QStringLiteral("): ") + query.lastError().text());
        return;
    }
    std::set<QString> present;
    while (query.next())
        present.insert(query.value(QStringLiteral("name")).toString());
    query.finish();
    if (present.count(QLatin1String(column)))
        return;
    if (!query.exec(QStringLiteral("ALTER TABLE ") + quoted(name) + QStringLiteral(" ADD COLUMN ") +
                    QLatin1String(column) + QLatin1Char(' ') + QLatin1String(type)))
        LogHelper::log(QStringLiteral("Error altering table ") + name + QStringLiteral(" (add ") +
                       QLatin1String(column) + QStringLiteral("): ") + query.lastError().text());
}

std::optional<QVariant> AppDatabase::toSql(const char* table, const std::string& column, const Json& value) {
    if (value.is_null())
        return QVariant(QMetaType::fromType<QString>());
    if (value.is_string()) {
        const QString plain = QString::fromStdString(value.get<std::string>());
        if (!RegistrySchema::isSealed(table, column.c_str()))
            return QVariant(plain);
        const auto sealed = CryptoUtils::encryptText(plain, registryKey_);
        if (!sealed) {
            fail(QStringLiteral("cannot seal ") + QLatin1String(table) + QLatin1Char('.') +
                     QString::fromStdString(column),
                 QStringLiteral("the registry key is not available"));
            return std::nullopt;
        }
        return QVariant(kSealedPrefix + *sealed);
    }
    if (value.is_boolean())
        return QVariant(value.get<bool>() ? 1 : 0);
    if (value.is_number_integer())
        return QVariant(static_cast<qlonglong>(value.get<std::int64_t>()));
    if (value.is_number_float())
        return QVariant(value.get<double>());
    if (value.is_binary()) {
        const auto& binary = value.get_binary();
        return QVariant(
            QByteArray(reinterpret_cast<const char*>(binary.data()), static_cast<qsizetype>(binary.size())));
    }
    return QVariant(QString::fromStdString(value.dump()));
}

std::optional<Json> AppDatabase::fromSql(const char* table, const QString& column, const QVariant& value) {
    if (value.isNull())
        return Json(nullptr);
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return Json(value.toLongLong());
        case QMetaType::Double:
            return Json(value.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        }
        default:
            break;
    }
    const QString stored = value.toString();
    if (!stored.startsWith(kSealedPrefix) || !RegistrySchema::isSealed(table, column.toLatin1().constData()))
        return Json(stored.toStdString());
    const auto plain = CryptoUtils::decryptText(stored.mid(kSealedPrefix.size()), registryKey_);
    if (!plain)
        return std::nullopt;
    return Json(plain->toStdString());
}

std::optional<std::vector<Json>> AppDatabase::select(const char* table, const QString& where,
                                                     const QVariantList& binds) {
    if (!open())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!exec(query, sql, binds))
        return std::nullopt;
    std::vector<Json> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        Json row = Json::object();
        for (int i = 0; i < record.count(); ++i) {
            const QString column = record.fieldName(i);
            const auto value = fromSql(table, column, record.value(i));
            if (value) {
                row[column.toStdString()] = *value;
            } else {
                row[column.toStdString()] = nullptr;
                // Keeps the failure with the row so readers can report which columns came back empty.
                const std::string known = row.value(kUnreadableMarker, std::string());
                row[kUnreadableMarker] = known.empty() ? column.toStdString() : known + ", " + column.toStdString();
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<qint64> AppDatabase::insert(const char* table, const Json& row) {
    if (!open())
        return std::nullopt;
    QStringList columns;
    QStringList marks;
    QVariantList binds;
    for (const auto& [key, value] : row.items()) {
        const auto bound = toSql(table, key, value);
        if (!bound)
            return std::nullopt;
        columns << quoted(QString::fromStdString(key));
        marks << QStringLiteral("?");
        binds << *bound;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    if (!exec(query,
              QStringLiteral("INSERT INTO ") + QLatin1String(table) + QStringLiteral(" (") +
                  columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                  QLatin1Char(')'),
              binds))
        return std::nullopt;
    return query.lastInsertId().toLongLong();
}

std::optional<int> AppDatabase::update(const char* table, const Json& row, const QString& where,
                                       const QVariantList& whereBinds) {
    if (!open())
        return std::nullopt;
    QStringList assignments;
    QVariantList binds;
    for (const auto& [key, value] : row.items()) {
        const auto bound = toSql(table, key, value);
        if (!bound)
            return std::nullopt;
        assignments << quoted(QString::fromStdString(key)) + QStringLiteral(" = ?");
        binds << *bound;
    }
    binds << whereBinds;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    QString sql = QStringLiteral("UPDATE ") + QLatin1String(table) + QStringLiteral(" SET ") +
                  assignments.join(QStringLiteral(", "));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!exec(query, sql, binds))
        return std::nullopt;
    return query.numRowsAffected();
}

std::optional<int> AppDatabase::remove(const char* table, const QString& where, const QVariantList& binds) {
    if (!open())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    QString sql = QStringLiteral("DELETE FROM ") + QLatin1String(table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!exec(query, sql, binds))
        return std::nullopt;
    return query.numRowsAffected();
}

// ---- Draevo spaces ----

std::vector<DraevoApplication> AppDatabase::getAllDraevoApplications() {
    std::vector<DraevoApplication> apps;
    for (const Json& row : select(kDraevo).value_or(std::vector<Json>{}))
        apps.push_back(DraevoApplication::fromJson(row));
    return apps;
}

std::optional<DraevoApplication> AppDatabase::getDraevoApplication(const std::optional<QString>& id) {
    std::optional<QString> wanted = id;
    if (!wanted) {
        if (const auto selected = getSelectedApplicationContext())
            wanted = selected->id.value_or(QString());
    }
    if (!wanted) {
        const auto all = getAllDraevoApplications();
        return all.empty() ? std::nullopt : std::optional(all.front());
    }
    const auto rows = select(kDraevo, QStringLiteral("id = ?"), {*wanted});
    if (!rows || rows->empty())
        return std::nullopt;
    return DraevoApplication::fromJson(rows->front());
}

std::optional<DraevoApplication> AppDatabase::getDraevoApplicationFromUid(const std::optional<QString>& uid) {
    if (!uid)
        return std::nullopt;
    const auto rows = select(kDraevo, QStringLiteral("uid = ?"), {*uid});
    if (!rows || rows->empty())
        return std::nullopt;
    return DraevoApplication::fromJson(rows->front());
}

bool AppDatabase::createDraevoApplication(DraevoApplication& app) {
    if (app.serverUrl && app.serverUrl->endsWith(QLatin1Char('/')))
        app.serverUrl->chop(1);
    const auto rowId = insert(kDraevo, app.toJson());
    return rowId && *rowId != 0;
}

bool AppDatabase::updateDraevoApplication(const DraevoApplication& app, bool updateFromPending) {
    const auto changed = updateFromPending
                             ? update(kDraevo, app.toJson(), QStringLiteral("serverUrl = ?"), {bindText(app.serverUrl)})
                             : update(kDraevo, app.toJson(), QStringLiteral("serverUrl = ? AND userID = ?"),
                                      {bindText(app.serverUrl), bindText(app.userID)});
    if (!changed || *changed < 1)
        return false;
    if (listeners.draevoChanged)
        listeners.draevoChanged(app);
    return true;
}

bool AppDatabase::updateDraevoApplicationById(const QString& id, const DraevoApplication& app) {
    const auto changed = update(kDraevo, app.toJson(), QStringLiteral("id = ?"), {id});
    if (!changed || *changed < 1)
        return false;
    if (listeners.draevoChanged)
        listeners.draevoChanged(app);
    return true;
}

bool AppDatabase::updateDraevoApplicationByUserIdAndUrl(const DraevoApplication& app) {
    const auto changed = update(kDraevo, app.toJson(), QStringLiteral("serverUrl = ? AND userID = ?"),
                                {bindText(app.serverUrl), bindText(app.userID)});
    if (!changed || *changed != 1)
        return false;
    if (listeners.draevoChanged)
        listeners.draevoChanged(app);
    return true;
}

bool AppDatabase::updateDraevoApplicationServerUrl(const DraevoApplication& app) {
    const auto changed = update(kDraevo, app.toJson(), QStringLiteral("id = ? AND userID = ?"),
                                {bindText(app.id), bindText(app.userID)});
    if (!changed || *changed < 1)
        return false;
    if (listeners.draevoChanged)
        listeners.draevoChanged(app);
    return true;
}

bool AppDatabase::draevoApplicationExists(const DraevoApplication& app) {
    const auto rows = select(kDraevo, QStringLiteral("serverUrl = ? AND userID = ?"),
                             {bindText(app.serverUrl), bindText(app.userID)});
    return rows && !rows->empty();
}

bool AppDatabase::setAllDraevoCurrentNull() {
    // Every row, also those without an id, so no second current space survives.
    return update(kDraevo, Json{{"isCurrent", 0}}, QString(), {}).has_value();
}

bool AppDatabase::deleteDraevoApplication(const DraevoApplication& app) {
    const auto deleted = remove(kDraevo, QStringLiteral("serverUrl = ? AND userID = ?"),
                                {bindText(app.serverUrl), bindText(app.userID)});
    return deleted && *deleted > 0;
}

std::optional<DraevoUserProfile> AppDatabase::getDraevoUser() {
    QString serverUrl;
    if (const auto selected = getSelectedApplicationContext())
        serverUrl = selected->serverUrl.value_or(QString());
    const auto rows = select(kDraevo, QStringLiteral("serverUrl = ?"), {serverUrl});
    if (!rows || rows->empty())
        return std::nullopt;
    const auto app = DraevoApplication::fromJson(rows->front());
    DraevoUserProfile profile{app.fullName, app.culture, app.id, app.userID, app.email, {}, {}};
    if (app.name) {
        const QStringList parts = app.name->split(QLatin1Char(' '));
        profile.firstName = parts.first();
        profile.lastName = parts.last();
    }
    return profile;
}

// ---- Kestrin spaces ----

std::vector<BusinessApplication> AppDatabase::getAllBusinessApplications() {
    std::vector<BusinessApplication> apps;
    for (const Json& row : select(kBusiness).value_or(std::vector<Json>{}))
        apps.push_back(BusinessApplication::fromJson(row));
    return apps;
}

std::vector<BusinessApplication> AppDatabase::getAllBusinessPersonalApplications() {
    std::vector<BusinessApplication> apps;
    for (const Json& row : select(kBusiness, QStringLiteral("isPersonal = 1")).value_or(std::vector<Json>{}))
        apps.push_back(BusinessApplication::fromJson(row));
    return apps;
}

std::optional<BusinessApplication> AppDatabase::getBusinessApplication(const std::optional<QString>& id) {
    QString wanted;
    if (id) {
        wanted = *id;
    } else if (const auto selected = getSelectedApplicationContext()) {
        wanted = selected->id.value_or(QString());
        if (selected->type == static_cast<std::int64_t>(ApplicationType::Authenticator)) {
            if (const auto authenticator = getAuthenticatorApplication())
                wanted = authenticator->personalIdentifier.value_or(QString());
        }
    }
    const auto rows = select(kBusiness, QStringLiteral("id = ?"), {wanted});
    if (!rows || rows->empty())
        return std::nullopt;
    return BusinessApplication::fromJson(rows->front());
}

bool AppDatabase::createBusinessApplication(const BusinessApplication& app) {
    const auto rowId = insert(kBusiness, app.toJson());
    return rowId && *rowId != 0;
}

bool AppDatabase::updateBusinessApplicationById(const QString& id, const BusinessApplication& app) {
    const auto changed = update(kBusiness, app.toJson(), QStringLiteral("id = ?"), {id});
    if (!changed || *changed != 1)
        return false;
    if (listeners.businessChanged)
        listeners.businessChanged(app);
    return true;
}

bool AppDatabase::updateBusinessApplicationSettings(const BusinessApplication& app) {
    return updateBusinessApplicationById(app.id.value_or(QString()), app);
}

bool AppDatabase::updateBusinessApplicationByUserIdAndUrl(const BusinessApplication& app) {
    const auto changed = update(kBusiness, app.toJson(), QStringLiteral("userId = ? AND url = ?"),
                                {bindText(app.userId), bindText(app.url)});
    if (!changed || *changed != 1)
        return false;
    if (listeners.businessChanged)
        listeners.businessChanged(app);
    return true;
}

bool AppDatabase::businessApplicationExists(const BusinessApplication& app) {
    const auto rows =
        select(kBusiness, QStringLiteral("userId = ? AND url = ?"), {bindText(app.userId), bindText(app.url)});
    return rows && !rows->empty();
}

bool AppDatabase::setAllBusinessCurrentNull() {
    return update(kBusiness, Json{{"isCurrent", 0}}, QString(), {}).has_value();
}

bool AppDatabase::deleteBusinessApplication(const BusinessApplication& app) {
    const auto deleted =
        remove(kBusiness, QStringLiteral("userId = ? AND url = ?"), {bindText(app.userId), bindText(app.url)});
    return deleted && *deleted > 0;
}

// ---- Recently used servers ----

std::vector<DraevoRecent> AppDatabase::getDraevoRecent() {
    std::vector<DraevoRecent> recents;
    for (const Json& row : select(kDraevoRecent).value_or(std::vector<Json>{}))
        recents.push_back(DraevoRecent::fromJson(row));
    return recents;
}

bool AppDatabase::createDraevoRecent(const DraevoRecent& recent) {
    const Json row = recent.toJson();
    bool known = false;
    for (const auto& existing : getDraevoRecent())
        known = known || existing.serverUrl == recent.serverUrl;
    if (!known)
        return insert(kDraevoRecent, row).has_value();
    return update(kDraevoRecent, row, QStringLiteral("serverUrl = ?"), {bindText(recent.serverUrl)}).has_value();
}

int AppDatabase::deleteDraevoRecent(const DraevoRecent& recent) {
    return remove(kDraevoRecent, QStringLiteral("serverUrl = ? AND serverName = ?"),
                  {bindText(recent.serverUrl), bindText(recent.serverName)})
        .value_or(0);
}

std::vector<BusinessRecent> AppDatabase::getBusinessRecent() {
    std::vector<BusinessRecent> recents;
    std::set<QString> seen;
    for (const Json& row : select(kBusinessRecent).value_or(std::vector<Json>{})) {
        const auto recent = BusinessRecent::fromJson(row);
        if (recent.name == QStringLiteral("Personal"))
            continue;
        const QString url = recent.url.value_or(QString());
        if (hostedKestrinHosts_.contains(url) || seen.count(url))
            continue;
        seen.insert(url);
        recents.push_back(recent);
    }
    return recents;
}

bool AppDatabase::createBusinessRecent(const BusinessRecent& recent) {
    for (const auto& existing : getBusinessRecent()) {
        if (existing.name == recent.name && existing.url == recent.url)
            return true;
    }
    return insert(kBusinessRecent, recent.toJson()).has_value();
}

int AppDatabase::deleteBusinessRecent(const BusinessRecent& recent) {
    return remove(kBusinessRecent, QStringLiteral("name = ? AND url = ?"),
                  {bindText(recent.name), bindText(recent.url)})
        .value_or(0);
}

// ---- Selected space ----

std::optional<SelectedApplicationContext> AppDatabase::getSelectedApplicationContext() {
    const auto rows = select(kSelected);
    if (!rows || rows->empty())
        return std::nullopt;
    return SelectedApplicationContext::fromJson(rows->front());
}

bool AppDatabase::setSelectedApplicationContext(const std::optional<QString>& id,
                                                const std::optional<QString>& serverUrl,
                                                const std::optional<QString>& userID,
                                                std::optional<std::int64_t> type) {
    const Json row = SelectedApplicationContext{id, serverUrl, userID, type}.toJson();
    const auto changed = update(kSelected, row, QString(), {});
    if (changed && *changed > 0)
        return true;
    if (!remove(kSelected, QString(), {}))
        return false;
    const auto rowId = insert(kSelected, row);
    return rowId && *rowId > 0;
}

// ---- Authenticator space ----

std::optional<AuthenticatorApplication> AppDatabase::getAuthenticatorApplication() {
    const auto rows = select(kAuthenticator);
    if (!rows || rows->empty())
        return std::nullopt;
    auto app = AuthenticatorApplication::fromJson(rows->front());
    if (!app.id) {
        app.id = newUuid();
        updateAuthenticatorApplication(app, true);
    }
    return app;
}

std::optional<AuthenticatorApplication> AppDatabase::createAuthenticatorApplication(bool useBackup, bool usePersonal) {
    AuthenticatorApplication app;
    app.useBackup = useBackup ? 1 : 0;
    app.usePersonalSync = usePersonal ? 1 : 0;
    app.hasMigrated = 0;
    if (!insert(kAuthenticator, app.toJson()))
        return std::nullopt;
    return app;
}

bool AppDatabase::updateAuthenticatorApplication(AuthenticatorApplication& app, bool skipSetAuthenticatorApp) {
    if (!app.autofillTimeStamp)
        app.autofillTimeStamp = QString(QLatin1String(""));
    const auto changed = update(kAuthenticator, app.toJson(), QString(), {});
    if (!changed || *changed < 1)
        return false;
    if (!skipSetAuthenticatorApp && listeners.authenticatorChanged)
        listeners.authenticatorChanged(app);
    return true;
}

// ---- Authenticator accounts ----

std::vector<std::optional<AuthenticatorEntry>> AppDatabase::getLocalEntries() {
    std::vector<std::optional<AuthenticatorEntry>> entries;
    for (Json& row : select(kEntries).value_or(std::vector<Json>{})) {
        // Sealed columns that cannot be unsealed (the registry key was lost with the secure storage) read as
        // empty: the account stays listed and its secret can be entered again.
        if (const auto unreadable = row.find(kUnreadableMarker); unreadable != row.end()) {
            const auto columns = QString::fromStdString(unreadable->get<std::string>());
            row.erase(unreadable);
            LogHelper::log(QStringLiteral("Error Authenticator getLocalEntries: the columns ") + columns +
                           QStringLiteral(" of entry ") +
                           AuthenticatorEntry::fromJson(row).id.value_or(QStringLiteral("(no id)")) +
                           QStringLiteral(" cannot be unsealed and read as empty"));
        }
        entries.emplace_back(AuthenticatorEntry::fromJson(row));
    }
    return entries;
}

bool AppDatabase::insertEntry(const AuthenticatorEntry& entry) {
    const auto existing = select(kEntries, QStringLiteral("id = ?"), {bindText(entry.id)});
    if (!existing)
        return false;
    if (!existing->empty())
        return true;
    const auto rowId = insert(kEntries, entry.toJson());
    if (!rowId || *rowId == 0)
        return false;
    LogHelper::log(QStringLiteral("Added entry. ") + entry.id.value_or(QString()) + QStringLiteral(" - ") +
                   entry.name.value_or(QString()));
    return true;
}

void AppDatabase::upsertEntryFromRemote(const std::vector<std::optional<AuthenticatorEntry>>& entries) {
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        const bool sso = entry->type == QStringLiteral("sso");
        const QString where = sso ? QStringLiteral("account = ? AND type = 'sso'") : QStringLiteral("id = ?");
        const QVariantList binds{sso ? bindText(entry->account) : bindText(entry->id)};
        const auto match = select(kEntries, where, binds);
        bool ok = match.has_value();
        if (ok)
            ok = match->empty() ? insert(kEntries, entry->toJson()).has_value()
                                : update(kEntries, entry->toJson(), where, binds).has_value();
        if (!ok)
            LogHelper::log(QStringLiteral("Exception in upsertEntryFromRemote: ") + lastError_ +
                           QStringLiteral(" (entry ") + entry->id.value_or(QStringLiteral("(no id)")) +
                           QStringLiteral(", type ") + entry->type.value_or(QString()) + QLatin1Char(')'));
    }
}

bool AppDatabase::updateLocalEntry(const AuthenticatorEntry& entry) {
    // Only the columns the user edits locally.
    Json row = Json::object();
    for (const char* column : {"account", "issuer", "name", "entryOrder", "imageCustom", "imageType"})
        row[column] = record::memberValue(AuthenticatorEntry::recordInfo(), &entry, column);
    const auto changed = update(kEntries, row, QStringLiteral("id = ?"), {bindText(entry.id)});
    return changed && *changed == 1;
}

bool AppDatabase::deleteLocalEntry(const QString& id) {
    const auto deleted = remove(kEntries, QStringLiteral("id = ?"), {id});
    return deleted && *deleted == 1;
}

std::optional<AuthenticatorEntry> AppDatabase::getEntryFromKeyHandle(const QString& keyHandle) {
    const auto authenticator = getAuthenticatorApplication();
    if (!authenticator || authenticator->usePersonalSync.value_or(0) != 0) {
        for (const auto& entry : getLocalEntries()) {
            if (entry && (cutAtDot(entry->pushValue) == keyHandle || cutAtDot(entry->value) == keyHandle))
                return entry;
        }
        return std::nullopt;
    }
    // The key is sealed in the file, so it is compared once read.
    for (const auto& entry : getLocalEntries()) {
        if (entry && entry->key == keyHandle)
            return entry;
    }
    return std::nullopt;
}

std::optional<AuthenticatorEntry> AppDatabase::getSsoEntry(const QString& account) {
    const auto rows = select(kEntries, QStringLiteral("account = ? AND type = 'sso'"), {account});
    if (!rows || rows->empty())
        return std::nullopt;
    return AuthenticatorEntry::fromJson(rows->front());
}

std::optional<RegistryUser> AppDatabase::getUser() {
    const auto rows = select(kUsers);
    if (!rows || rows->empty())
        return std::nullopt;
    return RegistryUser::fromJson(rows->front());
}

bool AppDatabase::clearDatabaseContents() {
    if (!open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA foreign_keys = OFF;"));
    if (!db.transaction())
        return false;
    QStringList tables;
    if (exec(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%';"),
             {})) {
        while (query.next())
            tables << query.value(0).toString();
    }
    query.finish();
    for (const QString& table : tables) {
        if (!query.exec(QStringLiteral("DELETE FROM ") + quoted(table)))
            LogHelper::log(QStringLiteral("Failed to clear table ") + table + QStringLiteral(": ") +
                           query.lastError().text());
    }
    query.exec(QStringLiteral("DELETE FROM sqlite_sequence;"));
    query.finish();
    const bool committed = db.commit();
    query.exec(QStringLiteral("VACUUM;"));
    query.exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
    return committed;
}

}  // namespace tessary
