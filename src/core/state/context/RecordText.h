#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tessary::state {

// The text form of the value records: the class name, then each member as "name: text" in member order,
// between parentheses ("SystemMessageState(isVisible: true)"). Entries and other objects show by class and
// id, never by content, so a text form never carries a secret.
class RecordText {
public:
    explicit RecordText(const char* className) : className_(QString::fromLatin1(className)) {}

    RecordText& add(const char* name, const QString& text) {
        members_.append(QString::fromLatin1(name) + QStringLiteral(": ") + text);
        return *this;
    }
    RecordText& add(const char* name, bool value) {
        return add(name, value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    RecordText& add(const char* name, const std::optional<QString>& value) {
        return add(name, value ? *value : QStringLiteral("null"));
    }
    // An object shown by its class and id; "null" when absent.
    template <typename T>
    RecordText& addObject(const char* name, const T* object, const char* objectClass) {
        return add(name, object ? objectText(objectClass, object->id) : QStringLiteral("null"));
    }
    template <typename T>
    RecordText& addObject(const char* name, const std::optional<T>& object, const char* objectClass) {
        return addObject(name, object ? &*object : nullptr, objectClass);
    }
    template <typename T>
    RecordText& addList(const char* name, const std::optional<QList<T>>& list, const char* objectClass) {
        if (!list)
            return add(name, QStringLiteral("null"));
        QStringList items;
        for (const T& item : *list)
            items.append(objectText(objectClass, item.id));
        return add(name, QString(QStringLiteral("[") + items.join(QStringLiteral(", ")) + QStringLiteral("]")));
    }

    QString toString() const {
        return className_ + QStringLiteral("(") + members_.join(QStringLiteral(", ")) + QStringLiteral(")");
    }

private:
    static QString objectText(const char* objectClass, const std::optional<QString>& id) {
        return QString::fromLatin1(objectClass) + QStringLiteral("(") + id.value_or(QString()) + QStringLiteral(")");
    }

    QString className_;
    QStringList members_;
};

}  // namespace tessary::state
