#include "core/store/SqliteStatement.h"

#include <sqlite3.h>

namespace tessary::store {

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray text = sql.toUtf8();
    code_ = sqlite3_prepare_v3(db_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

void SqliteStatement::bind(int index, const QVariant& value) {
    const int position = index + 1;
    if (value.isNull()) {
        sqlite3_bind_null(stmt_, position);
        return;
    }
    switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(stmt_, position, value.toLongLong());
            return;
        case QMetaType::Double:
            sqlite3_bind_double(stmt_, position, value.toDouble());
            return;
        default:
            break;
    }
    // A null text is a NULL column, an empty one an empty text. SQLite copies the UTF-16 and stores it in the
    // file's own encoding, as the generic layer's binding does.
    const QString text = value.toString();
    if (text.isNull()) {
        sqlite3_bind_null(stmt_, position);
        return;
    }
    sqlite3_bind_text16(stmt_, position, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, qint64 value) {
    sqlite3_bind_int64(stmt_, index + 1, value);
}

bool SqliteStatement::run() {
    while (next()) {
    }
    return code_ == SQLITE_DONE;
}

bool SqliteStatement::next() {
    code_ = sqlite3_step(stmt_);
    return code_ == SQLITE_ROW;
}

qint64 SqliteStatement::columnInt64(int index) const {
    return sqlite3_column_int64(stmt_, index);
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

QString SqliteStatement::message() const {
    return QString::fromUtf8(sqlite3_errstr(code_)) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
}

}  // namespace tessary::store
