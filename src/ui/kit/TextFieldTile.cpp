#include "ui/kit/TextFieldTile.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Icons.h"
#include "ui/kit/KitHooks.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileTitle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {
void repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
}  // namespace

TextFieldTile::TextFieldTile(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)), debouncer_(options_.debounceMs, options_.scheduler) {
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(options_.contentPadding);
    body_->setSpacing(0);

    if (!options_.label.isNull()) {
        auto* title = new TileTitle(options_.label, static_cast<bool>(options_.validator), nullptr, this);
        if (options_.showOptional) {
            auto* optional = new QLabel(QStringLiteral(" - ") + translate(QStringLiteral("Optional")), title);
            optional->setProperty("kitRole", QStringLiteral("optional"));
            title->row()->insertWidget(title->row()->count() - 1, optional);
        }
        if (!options_.infoTooltip.isNull()) {
            auto* info = new QLabel(title);
            info->setObjectName(QStringLiteral("infoIcon"));
            Theme::follow(info, [info](const Theme& theme) {
                info->setPixmap(
                    Icons::pixmap(qIcon(59894), 18, theme.color(Token::accentPrimary), info->devicePixelRatioF()));
            });
            info->setToolTip(options_.infoTooltip);
            title->row()->insertWidget(title->row()->count() - 1, info);
        }
        body_->addWidget(title);
    }

    auto* fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(options_.trailingSpacing);
    QWidget* input = nullptr;
    if (options_.maxLines > 1) {
        multi_ = new QPlainTextEdit(this);
        multi_->setPlaceholderText(translate(options_.hint));
        multi_->setReadOnly(options_.readOnly);
        multi_->setFixedHeight(qMin(options_.maxLines, 8) * 20 + 16);
        connect(multi_, &QPlainTextEdit::textChanged, this, &TextFieldTile::onEdited);
        multi_->installEventFilter(this);
        input = multi_;
    } else {
        line_ = new QLineEdit(this);
        line_->setPlaceholderText(options_.labelText.isEmpty() ? translate(options_.hint) : options_.labelText);
        line_->setReadOnly(options_.readOnly);
        if (options_.obscure)
            line_->setEchoMode(QLineEdit::Password);
        line_->setMinimumHeight(40);
        connect(line_, &QLineEdit::textEdited, this, &TextFieldTile::onEdited);
        connect(line_, &QLineEdit::returnPressed, this, [this] { Q_EMIT submitted(line_->text()); });
        line_->installEventFilter(this);
        input = line_;
    }
    const QString accessible = options_.label.isNull() ? translate(options_.hint) : translate(options_.label);
    input->setAccessibleName(accessible);
    input->setObjectName(QStringLiteral("field"));
    if (options_.suffix) {
        // The suffix sits inside the field's frame, at its right end.
        auto* inner = new QHBoxLayout(input);
        inner->setContentsMargins(0, 0, 6, 0);
        inner->addStretch(1);
        inner->addWidget(options_.suffix);
        if (line_)
            line_->setTextMargins(0, 0, options_.suffix->sizeHint().width() + 6, 0);
    }
    fieldRow->addWidget(input, 1);
    if (options_.trailing)
        fieldRow->addWidget(options_.trailing);
    body_->addLayout(fieldRow);

    errorLabel_ = new QLabel(this);
    errorLabel_->setProperty("kitRole", QStringLiteral("fieldError"));
    errorLabel_->setObjectName(QStringLiteral("fieldError"));
    errorLabel_->hide();
    body_->addWidget(errorLabel_);
}

QWidget* TextFieldTile::field() const {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
}

QString TextFieldTile::text() const {
    return line_ ? line_->text() : multi_->toPlainText();
}

void TextFieldTile::setText(const QString& text) {
    if (line_) {
        line_->setText(text);
    } else {
        const QSignalBlocker block(multi_);
        multi_->setPlainText(text);
    }
}

void TextFieldTile::setReadOnly(bool readOnly) {
    options_.readOnly = readOnly;
    if (line_)
        line_->setReadOnly(readOnly);
    if (multi_)
        multi_->setReadOnly(readOnly);
    repolish(field());
}

void TextFieldTile::onEdited() {
    debouncer_.run([this] {
        KitHooks::userActive();
        const QString current = text();
        Q_EMIT changed(current);
        if (options_.validator)
            KitHooks::formChanged(!current.isEmpty());
    });
}

bool TextFieldTile::validate() {
    error_ = options_.validator ? options_.validator(text()) : QString();
    showError();
    return error_.isEmpty();
}

void TextFieldTile::showError() {
    QWidget* input = field();
    input->setProperty("kitError", !error_.isEmpty());
    repolish(input);
    errorLabel_->setText(error_);
    errorLabel_->setVisible(!error_.isEmpty() && !input->hasFocus());
}

bool TextFieldTile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        errorLabel_->setVisible(!error_.isEmpty() && event->type() == QEvent::FocusOut);
    return QWidget::eventFilter(watched, event);
}

}  // namespace tessary::kit
