#include "ui/kit/ScriptFieldTile.h"

#include "core/i18n/Translate.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStyle>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {

class Gutter : public QWidget {
public:
    explicit Gutter(CodeEditor* editor) : QWidget(editor), editor_(editor) {}
    QSize sizeHint() const override { return {editor_->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintGutter(event); }

private:
    CodeEditor* editor_;
};

// Keywords, variables, strings, numbers and comments of PowerShell, coloured from the theme.
class PowerShellHighlighter : public QSyntaxHighlighter {
public:
    explicit PowerShellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

    // Takes the colours of a theme and colours the text again.
    void setTheme(const Theme& theme) {
        QTextCharFormat keyword;
        keyword.setForeground(theme.color(Token::textBrand));
        keyword.setFontWeight(QFont::DemiBold);
        QTextCharFormat variable;
        variable.setForeground(theme.isDark() ? QColor(0xE0, 0x6C, 0x75) : QColor(0xA6, 0x26, 0xA4));
        QTextCharFormat string;
        string.setForeground(theme.isDark() ? QColor(0x98, 0xC3, 0x79) : QColor(0x50, 0xA1, 0x4F));
        QTextCharFormat cmdlet;
        cmdlet.setForeground(theme.isDark() ? QColor(0x61, 0xAF, 0xEF) : QColor(0x40, 0x78, 0xF2));
        comment_.setForeground(theme.color(Token::text100));
        comment_.setFontItalic(true);
        rules_ = {
            {QRegularExpression(QStringLiteral("\\b(?:begin|break|catch|continue|data|do|dynamicparam|else|elseif|end|"
                                               "exit|filter|finally|for|foreach|from|function|if|in|param|process|"
                                               "return|switch|throw|trap|try|until|using|while)\\b"),
                                QRegularExpression::CaseInsensitiveOption),
             keyword},
            {QRegularExpression(QStringLiteral("\\b[A-Z][a-z]+-[A-Za-z]+\\b")), cmdlet},
            {QRegularExpression(QStringLiteral("\\$[A-Za-z_][A-Za-z0-9_:]*")), variable},
            {QRegularExpression(QStringLiteral("\"[^\"]*\"|'[^']*'")), string},
            {QRegularExpression(QStringLiteral("#[^\\n]*$")), comment_},
        };
        rehighlight();
    }

protected:
    void highlightBlock(const QString& text) override {
        for (const auto& [pattern, format] : rules_) {
            auto it = pattern.globalMatch(text);
            while (it.hasNext()) {
                const auto match = it.next();
                setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
            }
        }
        // Block comments <# ... #> may span lines.
        setCurrentBlockState(0);
        int start = previousBlockState() == 1 ? 0 : int(text.indexOf(QStringLiteral("<#")));
        while (start >= 0) {
            const int end = int(text.indexOf(QStringLiteral("#>"), start));
            const int length = end < 0 ? int(text.size()) - start : end - start + 2;
            if (end < 0)
                setCurrentBlockState(1);
            setFormat(start, length, comment_);
            start = end < 0 ? -1 : int(text.indexOf(QStringLiteral("<#"), start + length));
        }
    }

private:
    std::vector<std::pair<QRegularExpression, QTextCharFormat>> rules_;
    QTextCharFormat comment_;
};

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
    setObjectName(QStringLiteral("codeEditor"));
    setAccessibleName(translate(QStringLiteral("lblScript")));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(14);
    setFont(mono);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* highlighter = new PowerShellHighlighter(document());
    Theme::follow(this, [highlighter](const Theme& theme) { highlighter->setTheme(theme); });
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(gutterWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });
    setViewportMargins(gutterWidth(), 0, 0, 0);
}

int CodeEditor::gutterWidth() const {
    const int digits = QString::number(qMax(1, blockCount())).size();
    return 16 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(2, digits) + 8 + 1;
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    gutter_->setGeometry(QRect(area.left(), area.top(), gutterWidth(), area.height()));
}

void CodeEditor::paintGutter(QPaintEvent* event) {
    const Theme& theme = Theme::of(this);
    QPainter p(gutter_);
    p.fillRect(event->rect(), theme.color(Token::overlayHover));
    p.fillRect(QRect(gutter_->width() - 1, 0, 1, gutter_->height()), theme.color(Token::borderMuted));
    p.setPen(theme.color(Token::text200));
    p.setFont(font());
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            p.drawText(0, top, gutter_->width() - 9, height, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

QString CodeEditor::toggledComment(const QString& lines) {
    QStringList parts = lines.split(QLatin1Char('\n'));
    const bool allCommented = std::all_of(parts.cbegin(), parts.cend(), [](const QString& line) {
        return line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'));
    });
    for (QString& line : parts) {
        if (allCommented) {
            const qsizetype at = line.indexOf(QLatin1Char('#'));
            if (at >= 0)
                line.remove(at, line.mid(at, 2) == QStringLiteral("# ") ? 2 : 1);
        } else if (!line.trimmed().isEmpty()) {
            line.prepend(QStringLiteral("# "));
        }
    }
    return parts.join(QLatin1Char('\n'));
}

void CodeEditor::toggleComment() {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    cursor.setPosition(start);
    cursor.movePosition(QTextCursor::StartOfBlock);
    const int from = cursor.position();
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QString selected = cursor.selection().toPlainText();
    cursor.insertText(toggledComment(selected));
    cursor.setPosition(from);
    setTextCursor(cursor);
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (event->key() == Qt::Key_Slash && control) {
        toggleComment();
        return;
    }
    // Tab indents the script; Ctrl+Tab and Ctrl+Shift+Tab leave the editor, so the keyboard is never trapped.
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // The plain text edit refuses to move the focus while it is editable; its base moves it.
        QAbstractScrollArea::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                                !event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CodeEditor::focusInEvent(QFocusEvent* event) {
    markFrame(true);
    QPlainTextEdit::focusInEvent(event);
}

void CodeEditor::focusOutEvent(QFocusEvent* event) {
    markFrame(false);
    QPlainTextEdit::focusOutEvent(event);
}

void CodeEditor::markFrame(bool focused) {
    // The editor is borderless inside its box: the box shows the focus.
    if (QWidget* frame = parentWidget()) {
        frame->setProperty("kitFocused", focused);
        frame->style()->unpolish(frame);
        frame->style()->polish(frame);
    }
}

ScriptFieldTile::ScriptFieldTile(const QString& labelKey, PathChooser openPath, PathChooser savePath, QWidget* parent)
    : QWidget(parent), openPath_(std::move(openPath)), savePath_(std::move(savePath)) {
    setObjectName(QStringLiteral("scriptFieldTile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 0, 20, 10);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(translate(labelKey), this);
    label->setProperty("kitRole", QStringLiteral("tileTitle"));
    row->addWidget(label);
    row->addStretch(1);
    auto* open = new IconButton(qIcon(59893), translate(QStringLiteral("lblOpen")), this, 16);
    open->setObjectName(QStringLiteral("openScript"));
    auto* save = new IconButton(qIcon(60075), translate(QStringLiteral("lblSave")), this, 16);
    save->setObjectName(QStringLiteral("saveScript"));
    row->addWidget(open);
    row->addWidget(save);
    column->addLayout(row);
    auto* frame = new QFrame(this);
    frame->setProperty("kitRole", QStringLiteral("fileBox"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    editor_ = new CodeEditor(frame);
    editor_->setStyleSheet(QStringLiteral("QPlainTextEdit { border: none; background: transparent; padding: 0px; }"));
    frameLayout->addWidget(editor_);
    frame->setFixedHeight(200);
    column->addWidget(frame);
    connect(open, &QPushButton::clicked, this, [this] {
        const QString path = openPath_ ? openPath_() : QString();
        if (!path.isEmpty())
            importFile(path);
    });
    connect(save, &QPushButton::clicked, this, [this] {
        const QString path = savePath_ ? savePath_() : QString();
        if (!path.isEmpty() && exportFile(path))
            Notices::show(this, QStringLiteral("lblSavedSuccessfully"), Theme::of(this).color(Token::accentSuccess400));
    });
}

bool ScriptFieldTile::importFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Error while importing script file : %s", qPrintable(file.errorString()));
        return false;
    }
    editor_->setPlainText(QString::fromUtf8(file.readAll()));
    editor_->moveCursor(QTextCursor::Start);
    return true;
}

bool ScriptFieldTile::exportFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(editor_->toPlainText().toUtf8());
    return file.commit();
}

}  // namespace tessary::kit
