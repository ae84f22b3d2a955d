#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace tessary::store {

// One statement prepared once on SQLite's own interface and stepped many times: values are bound by position
// and the statement is reset after each row. The store's hot writes go through it because the generic query
// layer formats and hashes a placeholder name for every bound value, which cost more than SQLite itself.
// Errors are reported as SQLite's result code and message; the connection turns them into store errors.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds `value` at `index` (0-based) as the generic layer would: an empty or null value (a null text
    // included) as NULL, integers and truth values as integers, texts as texts.
    void bind(int index, const QVariant& value);
    void bind(int index, qint64 value);
    // Runs the statement to its end, keeping no row; false when SQLite failed (see code() and message()).
    bool run();
    // Steps to the next row: true with a row, false at the end or on failure (code() tells which).
    bool next();
    qint64 columnInt64(int index) const;
    // Ends the current run and clears the bindings, so no read snapshot stays pinned.
    void reset();

    int code() const { return code_; }
    QString message() const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = 0;
};

}  // namespace tessary::store
