#pragma once

#include <QString>

#include <stdexcept>

namespace tessary::store {

// The store's own error. A full store says "database full"; a store written under a model that cannot be
// brought forward names the "last entity ID" or the "last index ID"; a file SQLite cannot read as a database
// is Corrupt. The store service answers the last two by wiping the folder and starting over: the store is a
// cache the server fills again.
class StoreError : public std::runtime_error {
public:
    enum class Kind { Full, SchemaMismatch, Corrupt, Other };

    StoreError(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), kind_(kind) {}

    Kind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }
    bool isSchemaMismatch() const {
        const QString text = message();
        return text.contains(QLatin1String("last entity ID")) || text.contains(QLatin1String("last index ID"));
    }

    // The folder cannot be used as it is, and starting with an empty store loses nothing the server lacks.
    bool isRecoverable() const { return kind_ == Kind::Corrupt || isSchemaMismatch(); }

private:
    Kind kind_;
};

}  // namespace tessary::store
