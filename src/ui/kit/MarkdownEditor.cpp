#include "ui/kit/MarkdownEditor.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/MarkdownText.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessary::kit {

MarkdownEditor::MarkdownEditor(QWidget* parent, bool isDraevo) : QFrame(parent), isDraevo_(isDraevo) {
    setObjectName(QStringLiteral("markdownEditor"));
    setProperty("kitRole", QStringLiteral("editorFrame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    auto* toolbar = new QFrame(this);
    toolbar->setProperty("kitRole", QStringLiteral("toolbar"));
    toolbar->setFixedHeight(32);
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(6, 0, 6, 0);
    tools->setSpacing(2);
    heading_ = new QToolButton(toolbar);
    heading_->setObjectName(QStringLiteral("headingMenu"));
    heading_->setAccessibleName(QStringLiteral("Heading"));
    heading_->setText(QStringLiteral("Heading 1"));
    heading_->setPopupMode(QToolButton::InstantPopup);
    heading_->setFocusPolicy(Qt::NoFocus);
    heading_->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 2px 8px; font-size: 12px; }"));
    auto* menu = new QMenu(heading_);
    for (int level = 1; level <= 6; ++level) {
        QAction* action = menu->addAction(QStringLiteral("Heading %1").arg(level));
        QFont f = action->font();
        f.setPixelSize(19 - level);
        f.setBold(level >= 3);
        action->setFont(f);
        connect(action, &QAction::triggered, this, [this, level] { chooseHeading(level); });
    }
    heading_->setMenu(menu);
    tools->addWidget(heading_);
    for (const MarkdownSnippet& snippet : markdownSnippets) {
        if (snippet.hiddenForDraevo && isDraevo_)
            continue;
        auto* button = new IconButton(qIcon(snippet.icon), QString(), toolbar, 16);
        const QString name = QString::fromLatin1(snippet.name);
        button->setObjectName(name);
        button->setAccessibleName(name);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, name] { insertSnippet(name); });
        tools->addWidget(button);
        inserts_.append(button);
    }
    if (!isDraevo_) {
        auto* image = new IconButton(qIcon(60434), QString(), toolbar, 16);
        image->setObjectName(QStringLiteral("addImage"));
        image->setAccessibleName(translate(QStringLiteral("lblAddImage")));
        image->setToolTip(image->accessibleName());
        image->setFocusPolicy(Qt::NoFocus);
        connect(image, &QPushButton::clicked, this, &MarkdownEditor::addImage);
        tools->addWidget(image);
        inserts_.append(image);
    }
    toggle_ = new IconButton(qIcon(60171), QString(), toolbar, 16);
    toggle_->setObjectName(QStringLiteral("modeToggle"));
    toggle_->setAccessibleName(translate(QStringLiteral("lblPreview")));
    toggle_->setToolTip(toggle_->accessibleName());
    toggle_->setFocusPolicy(Qt::NoFocus);
    connect(toggle_, &QPushButton::clicked, this, [this] { setPreview(!previewMode_); });
    tools->addWidget(toggle_);
    tools->addStretch(1);
    column->addWidget(toolbar);

    stack_ = new QStackedWidget(this);
    editor_ = new QPlainTextEdit(stack_);
    editor_->setObjectName(QStringLiteral("markdownText"));
    editor_->setAccessibleName(translate(QStringLiteral("lblNotes")));
    editor_->setMinimumHeight(8 * 20);
    editor_->setMaximumHeight(15 * 20 + 16);
    editor_->installEventFilter(this);
    connect(editor_, &QPlainTextEdit::textChanged, this, &MarkdownEditor::textChanged);
    preview_ = new MarkdownViewer(stack_);
    auto* previewFrame = new QFrame(stack_);
    previewFrame->setProperty("kitRole", QStringLiteral("preview"));
    auto* previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->setContentsMargins(16, 16, 16, 16);
    previewLayout->addWidget(preview_);
    previewFrame->setMinimumHeight(175);
    previewFrame->setMaximumHeight(isDraevo_ ? 375 : 305);
    stack_->addWidget(editor_);
    stack_->addWidget(previewFrame);
    column->addWidget(stack_);
    refreshEnabled();
}

QString MarkdownEditor::text() const {
    return editor_->toPlainText();
}

void MarkdownEditor::setText(const QString& text) {
    editor_->setPlainText(text);
}

IconButton* MarkdownEditor::button(const QString& name) const {
    return findChild<IconButton*>(name);
}

void MarkdownEditor::setPreview(bool preview) {
    previewMode_ = preview;
    if (preview)
        preview_->setMarkdownText(text());
    stack_->setCurrentIndex(preview ? 1 : 0);
    toggle_->setIconGlyph(qIcon(preview ? 60261 : 60171));
    refreshEnabled();
}

void MarkdownEditor::refreshEnabled() {
    for (IconButton* button : inserts_)
        button->setEnabled(!previewMode_);
    heading_->setEnabled(!previewMode_);
}

void MarkdownEditor::insertSnippet(const QString& name) {
    if (previewMode_)
        return;
    for (const MarkdownSnippet& snippet : markdownSnippets) {
        if (QString::fromLatin1(snippet.name) != name)
            continue;
        editor_->setFocus();
        const QTextCursor current = editor_->textCursor();
        // A field that never had a cursor appends; an editor always has one once it was focused or typed in.
        const int start = editor_->property("kitHadCursor").toBool() ? current.selectionStart() : -1;
        const SnippetResult result = MarkdownText::insert(text(), start, snippet);
        editor_->setPlainText(result.text);
        QTextCursor cursor = editor_->textCursor();
        cursor.setPosition(qBound(0, result.cursor, int(result.text.size())));
        editor_->setTextCursor(cursor);
        editor_->setProperty("kitHadCursor", true);
        return;
    }
}

void MarkdownEditor::chooseHeading(int level) {
    if (previewMode_)
        return;
    editor_->setPlainText(text() + MarkdownText::headingPrefix(level));
    heading_->setText(QStringLiteral("Heading %1").arg(level));
}

void MarkdownEditor::addImage() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    TextFieldTile::Options nameOptions;
    nameOptions.label = QStringLiteral("lblName");
    nameOptions.contentPadding = QMargins();
    auto* name = new TextFieldTile(nameOptions, body);
    name->setObjectName(QStringLiteral("imageName"));
    column->addWidget(name);
    if (imagePicker_)
        column->addWidget(imagePicker_([this](const QString& id) { selectedImageId_ = id; }), 1);
    column->addStretch(1);
    QPointer<MarkdownEditor> self(this);
    QPointer<TextFieldTile> nameField(name);
    OkCancelOptions options;
    options.primaryCallback = [self, nameField] {
        if (self && nameField)
            self->setText(MarkdownText::withImage(self->text(), nameField->text(), self->selectedImageId_));
        return QtFuture::makeReadyFuture();
    };
    showOkCancelForm(this, QStringLiteral("lblAddImage"), body, 700, 600, options);
}

bool MarkdownEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (event->type() == QEvent::FocusIn)
            editor_->setProperty("kitHadCursor", true);
        setProperty("kitFocused", event->type() == QEvent::FocusIn);
        style()->unpolish(this);
        style()->polish(this);
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace tessary::kit
