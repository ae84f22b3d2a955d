#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>

namespace tessary::kit {

// One insert button of the markdown toolbar: the snippet inserted at a cursor, the one appended when the
// field has had no cursor yet, and N, how far after the insertion point the cursor lands.
struct MarkdownSnippet {
    const char* name;
    char32_t icon;
    const char* atCursor;
    const char* appended;
    int cursorOffset;
    bool hiddenForDraevo;
};

inline constexpr std::array markdownSnippets{
    MarkdownSnippet{"bold", 59969, "****", "****", 2, false},
    MarkdownSnippet{"italic", 59972, "**", "**", 1, false},
    MarkdownSnippet{"codeBlock", 59970, "\n```javascript\n\n```", "```javascript\n\n```", 15, false},
    MarkdownSnippet{"horizontalRule", 60057, "---", "---", 3, false},
    MarkdownSnippet{"listItem", 59974, "- ", "- ", 2, false},
    MarkdownSnippet{"link", 59973, "[](https://)", "[](https://)", 1, true},
};

struct SnippetResult {
    QString text;
    int cursor;
    friend bool operator==(const SnippetResult&, const SnippetResult&) = default;
};

// The text rules of the markdown editor and viewer, as pure functions.
struct MarkdownText {
    // Inserts a snippet: without a cursor (selectionStart < 0) it is appended and the cursor lands at the
    // new length minus N; else it goes in at the selection start (a selection stays after it, unwrapped)
    // and the cursor lands at the start plus N.
    static SnippetResult insert(const QString& text, int selectionStart, const MarkdownSnippet& snippet);

    // The prefix a heading level (1 to 6) appends to the end of the text: "# " to "###### ".
    static QString headingPrefix(int level);

    // "![name](image:id)" appended to the text; nothing changes with an empty name.
    static QString withImage(const QString& text, const QString& name, const QString& id);

    // Strike-through made plain for the renderer: HTML <del>, <s> and <strike> (any case, with attributes,
    // opening and closing names chosen independently) become a marked "~~" span that keeps its colour; a
    // "~~ text ~~" span loses the blanks just inside its tildes. A tilde right before or after a pair of
    // tildes makes it no delimiter.
    static QString rewriteStrike(const QString& text);

    // The marker that starts an HTML strike span after rewriting (invisible when rendered).
    static QChar htmlStrikeMarker() { return QChar(0x2063); }

    // The keys an image address may be stored under: the key, its percent-decoded form, and the last path
    // segment of each, without duplicates or empty texts. An "image:" prefix is dropped and blanks trimmed.
    static QStringList candidateKeys(const QString& address);
    static QString decodeComponent(const QString& text);

    // Links from notes and servers open only for http, https and mailto.
    static bool isSafeLink(const QUrl& url);
};

}  // namespace tessary::kit
