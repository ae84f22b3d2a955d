#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace tessary::store {

// A conjunction of conditions on one entity: equality, one-of and less-than. Texts compare case-sensitively;
// results come in id order. Property names are checked against the entity when the query runs.
class StoreQuery {
public:
    enum class Op { Equal, OneOf, Less };
    struct Condition {
        QString property;
        Op op;
        QVariantList values;
    };

    explicit StoreQuery(QString entity) : entity_(std::move(entity)) {}

    StoreQuery& equal(const QString& property, const QVariant& value) {
        conditions_.push_back({property, Op::Equal, {value}});
        return *this;
    }
    StoreQuery& oneOf(const QString& property, const QVariantList& values) {
        conditions_.push_back({property, Op::OneOf, values});
        return *this;
    }
    StoreQuery& less(const QString& property, const QVariant& value) {
        conditions_.push_back({property, Op::Less, {value}});
        return *this;
    }

    const QString& entity() const { return entity_; }
    const std::vector<Condition>& conditions() const { return conditions_; }

private:
    QString entity_;
    std::vector<Condition> conditions_;
};

}  // namespace tessary::store
