// Fails when code names a text key that the English table lacks. Keys reach translate() in many ways
// besides a literal argument: through parameters and members named for texts ("titleKey", "label",
// "message"...), through functions that return a key ("titleKeyOf", "offlineBannerKey"), and through
// tables of texts. The scan follows all of them over the sources (comments removed, adjacent literals
// joined), so that a key is seen wherever it is written.
#include "core/i18n/Localizations.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Where a key was seen, for the failure message.
using Uses = QMap<QString, QString>;

struct Source {
    QString path;
    QString text;  // without comments
};

// Drops // and /* */ comments, leaving string and character literals as they are.
QString withoutComments(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'"' || c == u'\'') {
            const qsizetype start = i;
            for (++i; i < text.size() && text.at(i) != c && text.at(i) != u'\n'; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
            out += text.mid(start, i - start + 1);
        } else if (c == u'/' && next == u'/') {
            while (i < text.size() && text.at(i) != u'\n')
                ++i;
            out += u'\n';
        } else if (c == u'/' && next == u'*') {
            i = text.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QList<Source> sources() {
    QList<Source> all;
    QDirIterator it(QStringLiteral(TESSARY_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all.append({file.fileName(), withoutComments(QString::fromUtf8(file.readAll()))});
    }
    return all;
}

// The string literals of an expression, adjacent pieces ("a" "b") joined into one.
QStringList literals(const QString& expression) {
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QStringList found;
    qsizetype lastEnd = -1;
    for (auto it = literal.globalMatch(expression); it.hasNext();) {
        const auto match = it.next();
        const bool adjacent =
            lastEnd >= 0 && expression.mid(lastEnd, match.capturedStart() - lastEnd).trimmed().isEmpty();
        if (adjacent)
            found.last() += match.captured(1);
        else
            found.append(match.captured(1));
        lastEnd = match.capturedEnd();
    }
    return found;
}

// The index just past the bracket that closes the one at open (literals skipped).
qsizetype closing(const QString& text, qsizetype open) {
    const QChar opener = text.at(open);
    const QChar closer = opener == u'(' ? u')' : opener == u'{' ? u'}' : u']';
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            for (++i; i < text.size() && text.at(i) != u'"'; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
        } else if (c == opener) {
            ++depth;
        } else if (c == closer && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// Top-level arguments of an argument list.
QStringList arguments(const QString& list) {
    QStringList parts{QString()};
    int depth = 0;
    bool inLiteral = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (inLiteral) {
            if (c == u'\\')
                parts.last() += list.at(i++);
            else if (c == u'"')
                inLiteral = false;
        } else if (c == u'"') {
            inLiteral = true;
        } else if (c == u'(' || c == u'{' || c == u'[' || c == u'<') {
            ++depth;
        } else if (c == u')' || c == u'}' || c == u']' || c == u'>') {
            --depth;
        } else if (c == u',' && depth == 0) {
            parts.append(QString());
            continue;
        }
        parts.last() += c;
    }
    return parts;
}

// Names that hold a text key: "titleKey", "messageKey", "textKey"... as parameters and members, and the
// plain text-role names as members of option and answer records.
const QRegularExpression& keyParameter() {
    static const QRegularExpression name(
        QStringLiteral("^\\w*(?:[Tt]ext|[Ll]abel|[Tt]itle|[Mm]essage|[Ss]ubtitle|"
                       "[Hh]int|[Nn]otice|[Uu]nits)Key$"));
    return name;
}
const QRegularExpression& keyMember() {
    static const QRegularExpression name(
        QStringLiteral("^(?:label|hint|title|subtitle|message|notice|\\w*(?:Text|Label|Title|Message|Subtitle|"
                       "Hint|Notice)Key)$"));
    return name;
}
// A literal in a key position is taken for a key when it is shaped like one (keys have no spaces and
// start with "lbl" or a capital); in translate() every literal counts.
bool keyShaped(const QString& text) {
    // A trailing "_" marks the prefix of a key put together at run time, not a key.
    static const QRegularExpression shape(QStringLiteral("^(?:lbl)?[A-Z][A-Za-z0-9_]*[A-Za-z0-9]$"));
    return shape.match(text).hasMatch();
}

// Which argument positions of which functions take a key, from their declarations (and from the
// signatures of std::function members such as a notice callback).
QMap<QString, QSet<int>> keyParameters(const QList<Source>& all) {
    static const QRegularExpression declaration(
        QStringLiteral(R"re(\b([A-Za-z_]\w*)\s*\(([^()]*)\)|std::function<\w+\s*\(([^()]*)\)>\s*(\w+))re"));
    static const QRegularExpression parameter(QStringLiteral(R"re(QString\s*&?\s*(\w+)\s*(?:=.*)?$)re"));
    QMap<QString, QSet<int>> positions;
    for (const Source& source : all) {
        for (auto it = declaration.globalMatch(source.text); it.hasNext();) {
            const auto match = it.next();
            const bool function = !match.captured(1).isEmpty();
            const QStringList params = arguments(match.captured(function ? 2 : 3));
            for (int i = 0; i < params.size(); ++i) {
                const auto name = parameter.match(params.at(i).trimmed());
                if (name.hasMatch() && keyParameter().match(name.captured(1)).hasMatch())
                    positions[match.captured(function ? 1 : 4)].insert(i);
            }
        }
    }
    return positions;
}

Uses keysInSources() {
    const QList<Source> all = sources();
    const QMap<QString, QSet<int>> parameters = keyParameters(all);
    static const QRegularExpression call(QStringLiteral(R"re(\b(\w+)\s*\()re"));
    static const QRegularExpression labelKey(QStringLiteral(R"re("(lbl[A-Z][A-Za-z0-9_]*)")re"));
    static const QRegularExpression memberAssignment(QStringLiteral(R"re((?:\.|->)(\w+)\s*=(?!=)([^;]*);)re"));
    static const QRegularExpression keyFunction(QStringLiteral(
        R"re(\b(\w*(?:[Tt]ext|[Tt]itle|[Ll]abel|[Mm]essage|[Bb]anner)Key(?:Of|For)?)\s*\([^;{()]*\)\s*(?:const\s*)?\{)re"));
    static const QRegularExpression textTable(QStringLiteral(R"re(\b\w*Texts\s+\w+\s*\[\s*\]\s*=\s*\{)re"));
    Uses uses;
    const auto note = [&uses](const QString& key, const QString& where) {
        if (!uses.contains(key))
            uses.insert(key, where);
    };
    for (const Source& source : all) {
        const QString& text = source.text;
        const QString file = source.path.mid(source.path.indexOf(QStringLiteral("/src/")) + 1);
        for (auto it = labelKey.globalMatch(text); it.hasNext();)
            note(it.next().captured(1), file);
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            const QString name = match.captured(1);
            const bool translated = name == QStringLiteral("translate");
            if (!translated && !parameters.contains(name))
                continue;
            const qsizetype open = match.capturedEnd() - 1;
            const QString list = text.mid(open + 1, closing(text, open) - open - 2);
            if (translated) {
                for (const QString& key : literals(list))
                    note(key, file + QStringLiteral(" translate()"));
                continue;
            }
            const QStringList args = arguments(list);
            for (const int i : parameters.value(name)) {
                for (const QString& key : i < args.size() ? literals(args.at(i)) : QStringList()) {
                    if (keyShaped(key))
                        note(key, file + QStringLiteral(" ") + name + QStringLiteral("()"));
                }
            }
        }
        for (auto it = memberAssignment.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (!keyMember().match(match.captured(1)).hasMatch())
                continue;
            for (const QString& key : literals(match.captured(2))) {
                if (keyShaped(key))
                    note(key, file + QStringLiteral(" .") + match.captured(1));
            }
        }
        for (const QRegularExpression* block : {&keyFunction, &textTable}) {
            for (auto it = block->globalMatch(text); it.hasNext();) {
                const auto match = it.next();
                const qsizetype open = match.capturedEnd() - 1;
                const QString body = text.mid(open, closing(text, open) - open);
                for (const QString& key : literals(body)) {
                    if (keyShaped(key))
                        note(key, file + QStringLiteral(" ") + match.captured(1).left(40));
                }
            }
        }
    }
    return uses;
}

TEST(TextKeys, EveryKeyUsedInCodeHasAnEnglishText) {
    const auto english = tessary::i18n::Localizations::readTable(QStringLiteral(":/tessary/i18n/en_US.json"));
    ASSERT_TRUE(english.has_value());
    const Uses uses = keysInSources();
    QStringList missing;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        if (!english->contains(it.key()))
            missing.append(it.key() + QStringLiteral(" (") + it.value() + QStringLiteral(")"));
    }
    EXPECT_TRUE(missing.isEmpty()) << "keys without English text:\n"
                                   << missing.join(QStringLiteral("\n")).toStdString();
}

// The scan itself: each way of naming a key is seen.
TEST(TextKeys, TheScanSeesKeysInEveryPosition) {
    const Uses uses = keysInSources();
    for (const char* key : {
             "lblOk",                           // a literal lbl key
             "Enter number",                    // translate() with a text that has spaces
             "AnErrorOccured",                  // a key parameter of a callback (showError's textKey)
             "CurrentDataSourceIsUnreachable",  // a function returning a key (offlineBannerKey)
             "ConnectADataSource",              // a function returning a title key (titleKeyOf)
             "TheEntryXCannotBeDeleted",        // a table of texts
             "YouMustHaveViewPasswordPermissionToUseInAppSession",  // a message member
             "FullNotificationPreferencesAreAvailableOnTheWeb",     // a constructor's messageKey
         })
        EXPECT_TRUE(uses.contains(QString::fromUtf8(key))) << key;
    // Literals that only look like keys but hold data are not taken for keys.
    EXPECT_FALSE(uses.contains(QStringLiteral("CustomImageID")));
}

TEST(TextKeys, EnglishTextsAreNotEmpty) {
    const auto english = tessary::i18n::Localizations::readTable(QStringLiteral(":/tessary/i18n/en_US.json"));
    ASSERT_TRUE(english.has_value());
    for (auto it = english->cbegin(); it != english->cend(); ++it)
        EXPECT_FALSE(it.value().trimmed().isEmpty()) << it.key().toStdString();
}

}  // namespace
