#include "ui/kit/MarkdownText.h"

#include <QRegularExpression>

namespace tessary::kit {

SnippetResult MarkdownText::insert(const QString& text, int selectionStart, const MarkdownSnippet& snippet) {
    if (selectionStart < 0) {
        const QString result = text + QString::fromUtf8(snippet.appended);
        return {result, int(result.size()) - snippet.cursorOffset};
    }
    const int at = qMin(selectionStart, int(text.size()));
    return {text.left(at) + QString::fromUtf8(snippet.atCursor) + text.mid(at), at + snippet.cursorOffset};
}

QString MarkdownText::headingPrefix(int level) {
    return QString(qBound(1, level, 6), QLatin1Char('#')) + QLatin1Char(' ');
}

QString MarkdownText::withImage(const QString& text, const QString& name, const QString& id) {
    if (name.isEmpty())
        return text;
    return text + QStringLiteral("![") + name + QStringLiteral("](image:") + id + QLatin1Char(')');
}

QString MarkdownText::rewriteStrike(const QString& text) {
    static const QRegularExpression html(
        QStringLiteral("<(?:(?:del)|(?:s)|(?:strike))\\b[^>]*>([\\s\\S]+?)<\\/(?:(?:del)|(?:s)|(?:strike))>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tildes(QStringLiteral("(?<!~)~~\\s*(.+?)\\s*~~(?!~)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString result = text;
    result.replace(tildes, QStringLiteral("~~\\1~~"));
    QString out;
    qsizetype last = 0;
    auto it = html.globalMatch(result);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += result.mid(last, match.capturedStart() - last);
        out += QStringLiteral("~~") + htmlStrikeMarker() + match.captured(1).trimmed() + QStringLiteral("~~");
        last = match.capturedEnd();
    }
    out += result.mid(last);
    return out;
}

QString MarkdownText::decodeComponent(const QString& text) {
    const QByteArray decoded = QByteArray::fromPercentEncoding(text.toUtf8());
    const QString result = QString::fromUtf8(decoded);
    // A sequence that is no valid UTF-8 is used unchanged.
    if (result.contains(QChar::ReplacementCharacter) && !text.contains(QChar::ReplacementCharacter))
        return text;
    return result;
}

QStringList MarkdownText::candidateKeys(const QString& address) {
    QString key = address;
    if (key.startsWith(QStringLiteral("image:")))
        key = key.mid(6);
    key = key.trimmed();
    const QString decoded = decodeComponent(key);
    QStringList keys;
    const auto add = [&keys](const QString& k) {
        if (!k.isEmpty() && !keys.contains(k))
            keys.append(k);
    };
    add(key);
    add(decoded);
    if (key.contains(QLatin1Char('/')))
        add(key.section(QLatin1Char('/'), -1));
    if (decoded.contains(QLatin1Char('/')))
        add(decoded.section(QLatin1Char('/'), -1));
    return keys;
}

bool MarkdownText::isSafeLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

}  // namespace tessary::kit
