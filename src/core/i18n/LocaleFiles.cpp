#include "core/i18n/LocaleFiles.h"

#include <QHash>

namespace tessary::i18n {

namespace {

const QHash<QString, QString>& deprecatedLanguages() {
    static const QHash<QString, QString> map{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return map;
}

const QHash<QString, QString>& deprecatedRegions() {
    static const QHash<QString, QString> map{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return map;
}

const QStringList& tableNames() {
    static const QStringList names{
        QStringLiteral("cs"), QStringLiteral("de"),     QStringLiteral("en_US"), QStringLiteral("es"),
        QStringLiteral("fr"), QStringLiteral("hu"),     QStringLiteral("it"),    QStringLiteral("nl"),
        QStringLiteral("pl"), QStringLiteral("ru"),     QStringLiteral("sv"),    QStringLiteral("tr"),
        QStringLiteral("uk"), QStringLiteral("zh-CHS"), QStringLiteral("zh-TW"),
    };
    return names;
}

}  // namespace

const QStringList& LocaleFiles::supportedTags() {
    static const QStringList tags{
        QStringLiteral("cs"), QStringLiteral("de"),     QStringLiteral("en-US"), QStringLiteral("es"),
        QStringLiteral("fr"), QStringLiteral("hu"),     QStringLiteral("it"),    QStringLiteral("nl"),
        QStringLiteral("pl"), QStringLiteral("ru"),     QStringLiteral("sv"),    QStringLiteral("tr"),
        QStringLiteral("uk"), QStringLiteral("zh-CHS"), QStringLiteral("zh-TW"),
    };
    return tags;
}

QString LocaleFiles::canonicalLanguage(const QString& language) {
    return deprecatedLanguages().value(language, language);
}

QString LocaleFiles::canonicalRegion(const QString& region) {
    return deprecatedRegions().value(region, region);
}

bool LocaleFiles::isSupported(const QString& language) {
    const QString lang = canonicalLanguage(language);
    for (const QString& tag : supportedTags()) {
        if (tag.section(QLatin1Char('-'), 0, 0) == lang)
            return true;
    }
    return false;
}

QString LocaleFiles::tableForLocale(const QString& language, const QString& country) {
    const QString lang = canonicalLanguage(language);
    if (lang == QLatin1String("en"))
        return QStringLiteral("en_US");
    if (lang == QLatin1String("zh"))
        return canonicalRegion(country) == QLatin1String("CHS") ? QStringLiteral("zh-CHS") : QStringLiteral("zh-TW");
    // Only a supported language names a table; anything else reads English rather than a file whose name
    // came from outside.
    return tableNames().contains(lang) ? lang : QStringLiteral("en_US");
}

QString LocaleFiles::tableForTag(const QString& tag) {
    const QString lower = tag.toLower();
    if (lower == QLatin1String("en-us") || lower == QLatin1String("en"))
        return QStringLiteral("en_US");
    for (const QString& name : tableNames()) {
        if (name.compare(tag, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QStringLiteral("en_US");
}

}  // namespace tessary::i18n
