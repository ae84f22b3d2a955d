#include "core/host/SharedPreferences.h"

#include "core/host/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessary {

SharedPreferences::SharedPreferences(QString filePath, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)) {
    reload();
}

QString SharedPreferences::defaultFilePath() {
    return AppPaths::appSupportDir() + QStringLiteral("/shared_preferences.json");
}

void SharedPreferences::reload() {
    std::lock_guard lock(mutex_);
    values_ = Json::object();
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    Json parsed = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_object())
        values_ = std::move(parsed);
}

std::optional<Json> SharedPreferences::value(const QString& key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key.toStdString());
    if (it == values_.end())
        return std::nullopt;
    return *it;
}

std::optional<bool> SharedPreferences::getBool(const QString& key) const {
    const auto v = value(key);
    return v && v->is_boolean() ? std::optional<bool>(v->get<bool>()) : std::nullopt;
}

std::optional<std::int64_t> SharedPreferences::getInt(const QString& key) const {
    const auto v = value(key);
    return v && v->is_number_integer() ? std::optional<std::int64_t>(v->get<std::int64_t>()) : std::nullopt;
}

std::optional<double> SharedPreferences::getDouble(const QString& key) const {
    const auto v = value(key);
    return v && v->is_number() ? std::optional<double>(v->get<double>()) : std::nullopt;
}

std::optional<QString> SharedPreferences::getString(const QString& key) const {
    const auto v = value(key);
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

std::optional<QStringList> SharedPreferences::getStringList(const QString& key) const {
    const auto v = value(key);
    if (!v || !v->is_array())
        return std::nullopt;
    QStringList list;
    for (const auto& item : *v) {
        if (!item.is_string())
            return std::nullopt;
        list.append(QString::fromStdString(item.get<std::string>()));
    }
    return list;
}

bool SharedPreferences::setBool(const QString& key, bool v) {
    return store(key, v);
}
bool SharedPreferences::setInt(const QString& key, std::int64_t v) {
    return store(key, v);
}
bool SharedPreferences::setDouble(const QString& key, double v) {
    return store(key, v);
}
bool SharedPreferences::setString(const QString& key, const QString& v) {
    return store(key, v.toStdString());
}

bool SharedPreferences::setStringList(const QString& key, const QStringList& v) {
    Json list = Json::array();
    for (const QString& item : v)
        list.push_back(item.toStdString());
    return store(key, std::move(list));
}

bool SharedPreferences::store(const QString& key, Json v) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        values_[key.toStdString()] = std::move(v);
        ok = save();
    }
    Q_EMIT changed(key);
    return ok;
}

bool SharedPreferences::remove(const QString& key) {
    bool ok;
    {
        std::lock_guard lock(mutex_);
        if (values_.erase(key.toStdString()) == 0)
            return true;
        ok = save();
    }
    Q_EMIT changed(key);
    return ok;
}

bool SharedPreferences::clear() {
    std::lock_guard lock(mutex_);
    values_ = Json::object();
    return save();
}

bool SharedPreferences::contains(const QString& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key.toStdString());
}

QStringList SharedPreferences::keys() const {
    std::lock_guard lock(mutex_);
    QStringList result;
    for (const auto& item : values_.items())
        result.append(QString::fromStdString(item.key()));
    return result;
}

bool SharedPreferences::save() const {
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = values_.dump(2);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.commit();
}

}  // namespace tessary
