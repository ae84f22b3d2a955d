// Fails when code names a text key that the English table lacks: every key passed literally to
// translate(), and every literal "lbl..." key anywhere in the sources, must have an English text.
#include "core/i18n/Localizations.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QSet<QString> keysInSources() {
    static const QRegularExpression translated(QStringLiteral("translate\\(\\s*QStringLiteral\\(\"([^\"]+)\"\\)"));
    static const QRegularExpression labelKey(QStringLiteral("\"(lbl[A-Z][A-Za-z0-9_]*)\""));
    QSet<QString> keys;
    QDirIterator it(QStringLiteral(TESSARY_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& re : {translated, labelKey}) {
            auto matches = re.globalMatch(text);
            while (matches.hasNext())
                keys.insert(matches.next().captured(1));
        }
    }
    return keys;
}

TEST(TextKeys, EveryKeyUsedInCodeHasAnEnglishText) {
    const auto english = tessary::i18n::Localizations::readTable(QStringLiteral(":/tessary/i18n/en_US.json"));
    ASSERT_TRUE(english.has_value());
    const QSet<QString> keys = keysInSources();
    ASSERT_FALSE(keys.isEmpty());
    QStringList missing;
    for (const QString& key : keys) {
        if (!english->contains(key))
            missing.append(key);
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "keys without English text: " << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(TextKeys, EnglishTextsAreNotEmpty) {
    const auto english = tessary::i18n::Localizations::readTable(QStringLiteral(":/tessary/i18n/en_US.json"));
    ASSERT_TRUE(english.has_value());
    for (auto it = english->cbegin(); it != english->cend(); ++it)
        EXPECT_FALSE(it.value().trimmed().isEmpty()) << it.key().toStdString();
}

}  // namespace
