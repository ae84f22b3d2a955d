#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessary::i18n {

// One loaded string table of a UI locale plus the English table as fallback. Immutable after load(), so
// one instance can be shared by every window and read from any thread.
class Localizations {
public:
    // The embedded tables; tests may point at a folder of their own.
    static QString defaultFolder() { return QStringLiteral(":/tessary/i18n"); }

    explicit Localizations(QString folder = defaultFolder());

    // Reads the table of the locale and the English table. False when either is missing or is not a JSON
    // object; the instance then stays empty and every key shows as itself.
    bool load(const QString& language, const QString& country = {});

    // The text of a key in the UI language, else in English, else the key itself (unformatted).
    QString translate(const QString& key, const QStringList& values = {}) const;

    // True when the UI language's own table holds the key (the English fallback does not count).
    bool exists(const QString& key) const;

    // The text of a key in the language of a tag, independent of the UI language; placeholders stay.
    // The tag only selects one of the known tables (else English); it never becomes a path.
    QString translateToSpecificLanguage(const QString& key, const QString& tag) const;

    // "en-US", "de", "zh-CHS": language and country of the loaded locale joined by a hyphen.
    QString languageTag() const;
    QString language() const { return language_; }
    QString country() const { return country_; }

    // Reads one table; nothing when the file is missing or is not a JSON object. Values that are not texts
    // are kept in their JSON text form.
    static std::optional<QHash<QString, QString>> readTable(const QString& path);

private:
    QString tablePath(const QString& table) const;

    QString folder_;
    QString language_;
    QString country_;
    QHash<QString, QString> strings_;
    QHash<QString, QString> english_;
};

}  // namespace tessary::i18n
