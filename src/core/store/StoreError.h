#pragma once

#include <QString>

#include <stdexcept>

namespace tessary::store {

// The store's own error. A full store says "database full"; a store written under a model that cannot be
// brought forward names the "last entity ID" or the "last index ID", which the store service answers by
// wiping the folder and starting over.
class StoreError : public std::runtime_error {
public:
    enum class Kind { Full, SchemaMismatch, Other };

    StoreError(Kind kind, const QString& message) : std::runtime_error(message.toStdString()), kind_(kind) {}

    Kind kind() const { return kind_; }
    QString message() const { return QString::fromStdString(what()); }
    bool isSchemaMismatch() const {
        const QString text = message();
        return text.contains(QLatin1String("last entity ID")) || text.contains(QLatin1String("last index ID"));
    }

private:
    Kind kind_;
};

}  // namespace tessary::store
