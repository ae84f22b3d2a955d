#include "ui/kit/MarkdownViewer.h"

#include "core/i18n/Translate.h"
#include "ui/kit/MarkdownText.h"
#include "ui/kit/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tessary::kit {

MarkdownViewer::MarkdownViewer(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("markdownViewer"));
    setAccessibleName(translate(QStringLiteral("lblNotes")));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(this, &QTextBrowser::anchorClicked, this, &MarkdownViewer::onAnchor);
}

void MarkdownViewer::onAnchor(const QUrl& url) {
    if (!MarkdownText::isSafeLink(url))
        return;
    if (opener_)
        opener_(url);
    else
        QDesktopServices::openUrl(url);
}

QVariant MarkdownViewer::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource || name.scheme() != QLatin1String("image") || !resolver_)
        return {};
    const QImage image = resolver_(MarkdownText::candidateKeys(name.toString()));
    if (image.isNull())
        return {};
    return image;
}

void MarkdownViewer::setMarkdownText(const QString& markdown) {
    markdown_ = markdown;
    document()->setMarkdown(MarkdownText::rewriteStrike(markdown), QTextDocument::MarkdownDialectGitHub);
    decorate();
}

void MarkdownViewer::decorate() {
    const Theme& theme = Theme::of(this);
    struct Range {
        int start;
        int end;
        QTextCharFormat format;
    };
    QList<Range> ranges;
    QList<QTextBlock> codeBlocks;
    bool inStrike = false;
    bool htmlStrike = false;
    QTextCharFormat grey;
    grey.setForeground(theme.color(Token::text200));
    QTextCharFormat link;
    link.setForeground(theme.color(Token::textBrand));
    QTextCharFormat heading;
    heading.setForeground(theme.color(Token::text400));
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat code;
    code.setFontFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    code.setForeground(theme.color(Token::text400));
    // First collect what to restyle, then restyle: changing formats splits the fragments being walked.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int blockEnd = block.position() + qMax(0, block.length() - 1);
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            codeBlocks.append(block);
            ranges.append({block.position(), blockEnd, code});
        }
        if (block.blockFormat().headingLevel() > 0)
            ranges.append({block.position(), blockEnd, heading});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            const int to = fragment.position() + fragment.length();
            if (fragment.charFormat().isAnchor())
                ranges.append({from, to, link});
            const bool struck = fragment.charFormat().fontStrikeOut();
            if (struck && !inStrike)
                htmlStrike = fragment.text().startsWith(MarkdownText::htmlStrikeMarker());
            inStrike = struck;
            if (struck && !htmlStrike)
                ranges.append({from, to, grey});
        }
    }
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // A block's own background starts where its text starts, so the bars are painted behind the text
    // (paintEvent) and the margins make room for their padding.
    for (const QTextBlock& block : codeBlocks) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(codePadding);
        format.setRightMargin(codePadding);
        QTextCursor blockCursor(block);
        blockCursor.setBlockFormat(format);
    }
    for (const Range& range : ranges) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(range.format);
    }
    cursor.endEditBlock();
}

void MarkdownViewer::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(viewport());
        const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        const QColor bar = Theme::of(this).color(Token::fill400);
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (!block.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
                continue;
            const QRectF text = layout->blockBoundingRect(block).translated(offset);
            painter.fillRect(
                QRectF(text.left() - codePadding, text.top(), text.width() + 2 * codePadding, text.height()), bar);
        }
    }
    QTextBrowser::paintEvent(event);
}

void MarkdownViewer::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    // Formats hold colours and sizes: a theme switch or a new font lays the text out again.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) && !markdown_.isNull())
        setMarkdownText(markdown_);
}

}  // namespace tessary::kit
