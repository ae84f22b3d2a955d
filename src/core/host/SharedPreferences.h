#pragma once

#include "core/common/Json.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <optional>

namespace tessary {

// The shared-preferences store: one typed value per key (flag, integer, real, text, list of texts), kept in
// a JSON file in the application-support folder. Every change is written at once, atomically, so another
// window or a crash never sees half a file. A value read with the wrong type answers "absent", like a
// missing key.
class SharedPreferences : public QObject {
    Q_OBJECT
public:
    explicit SharedPreferences(QString filePath, QObject* parent = nullptr);

    static QString defaultFilePath();

    std::optional<bool> getBool(const QString& key) const;
    std::optional<std::int64_t> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;  // integers read as reals too
    std::optional<QString> getString(const QString& key) const;
    std::optional<QStringList> getStringList(const QString& key) const;

    bool setBool(const QString& key, bool value);
    bool setInt(const QString& key, std::int64_t value);
    bool setDouble(const QString& key, double value);
    bool setString(const QString& key, const QString& value);
    bool setStringList(const QString& key, const QStringList& value);

    bool remove(const QString& key);
    bool clear();
    bool contains(const QString& key) const;
    QStringList keys() const;

    // Re-reads the file (another window may have written it).
    void reload();

    const QString& filePath() const { return filePath_; }

Q_SIGNALS:
    void changed(const QString& key);

private:
    bool store(const QString& key, Json value);
    std::optional<Json> value(const QString& key) const;
    bool save() const;

    QString filePath_;
    mutable std::mutex mutex_;
    Json values_ = Json::object();
};

}  // namespace tessary
