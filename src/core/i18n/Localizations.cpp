#include "core/i18n/Localizations.h"

#include "core/i18n/LocaleFiles.h"
#include "core/i18n/StringFormat.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessary::i18n {

Localizations::Localizations(QString folder) : folder_(std::move(folder)) {}

QString Localizations::tablePath(const QString& table) const {
    return folder_ + QLatin1Char('/') + table + QStringLiteral(".json");
}

std::optional<QHash<QString, QString>> Localizations::readTable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    QHash<QString, QString> table;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        if (value.isString()) {
            table.insert(it.key(), value.toString());
        } else if (value.isDouble()) {
            table.insert(it.key(), QString::number(value.toDouble()));
        } else if (value.isBool()) {
            table.insert(it.key(), value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (value.isNull()) {
            table.insert(it.key(), QStringLiteral("null"));
        } else {
            const QJsonDocument inner =
                value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
            table.insert(it.key(), QString::fromUtf8(inner.toJson(QJsonDocument::Compact)));
        }
    }
    return table;
}

bool Localizations::load(const QString& language, const QString& country) {
    strings_.clear();
    english_.clear();
    auto table = readTable(tablePath(LocaleFiles::tableForLocale(language, country)));
    auto english = readTable(tablePath(QStringLiteral("en_US")));
    if (!table || !english)
        return false;
    language_ = LocaleFiles::canonicalLanguage(language);
    country_ = LocaleFiles::canonicalRegion(country);
    strings_ = std::move(*table);
    english_ = std::move(*english);
    return true;
}

QString Localizations::translate(const QString& key, const QStringList& values) const {
    auto it = strings_.constFind(key);
    if (it == strings_.constEnd()) {
        it = english_.constFind(key);
        if (it == english_.constEnd())
            return key;
    }
    return formatText(it.value(), values);
}

bool Localizations::exists(const QString& key) const {
    return strings_.contains(key);
}

QString Localizations::translateToSpecificLanguage(const QString& key, const QString& tag) const {
    const auto table = readTable(tablePath(LocaleFiles::tableForTag(tag)));
    if (!table)
        return key;
    auto it = table->constFind(key);
    if (it == table->constEnd()) {
        // A table that lacks the key falls back to English like the UI language does.
        it = english_.constFind(key);
        if (it == english_.constEnd())
            return key;
    }
    return it.value();
}

QString Localizations::languageTag() const {
    if (language_.isEmpty())
        return {};
    return country_.isEmpty() ? language_ : language_ + QLatin1Char('-') + country_;
}

}  // namespace tessary::i18n
