#include "ui/kit/FormFrame.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/IconButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tessary::kit {

FormHeader::FormHeader(const QString& titleKey, QWidget* parent, QWidget* leadingIcon, QWidget* leadingActions)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    if (leadingIcon)
        row->addWidget(leadingIcon);
    auto* title = new QLabel(translate(titleKey), this);
    title->setProperty("kitRole", QStringLiteral("formTitle"));
    title->setObjectName(QStringLiteral("formTitle"));
    row->addWidget(title, 1);
    if (leadingActions)
        row->addWidget(leadingActions);
    auto* close = new IconButton(qIcon(59710), translate(QStringLiteral("lblClose")), this, 16);
    close->setObjectName(QStringLiteral("headerClose"));
    close->setFocusPolicy(Qt::NoFocus);  // Tab does not enter the header
    row->addWidget(close);
    QPointer<QWidget> self(this);
    connect(close, &QPushButton::clicked, this, [self] {
        if (self)
            DialogHost::of(self).close();
    });
}

QWidget* makeDivider(QWidget* parent, bool vertical) {
    auto* line = new QFrame(parent);
    line->setProperty("kitRole", vertical ? QStringLiteral("vdivider") : QStringLiteral("divider"));
    return line;
}

QWidget* makeFormDivider(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 10, 0, 10);
    column->addWidget(makeDivider(box));
    return box;
}

FormButtons::FormButtons(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    close_ = makeButton(options_.closeLabel, ButtonVariant::Outlined, ButtonSize::Medium, this);
    close_->setAutoDefault(false);
    QList<QWidget*> buttons{close_};
    if (!options_.showCloseOnly) {
        primary_ = makeButton(options_.buttonLabel, ButtonVariant::Filled, ButtonSize::Medium, this);
        primary_->setAutoDefault(false);
        primary_->setObjectName(QStringLiteral("primaryButton"));
        buttons.append(primary_);
        connect(primary_, &QPushButton::clicked, this, &FormButtons::runPrimary);
    }
    close_->setObjectName(QStringLiteral("closeButton"));
    addDesktopButtons(row, buttons);
    setPrimaryEnabled(true);

    QPointer<FormButtons> self(this);
    connect(close_, &QPushButton::clicked, this, [self] {
        if (!self)
            return;
        if (self->options_.dismiss)
            self->options_.dismiss();
        else
            DialogHost::of(self).close(self->options_.tag);
    });
}

void FormButtons::setPrimaryEnabled(bool enabled) {
    enabledFlag_ = enabled;
    if (primary_)
        primary_->setEnabled(enabledFlag_ && static_cast<bool>(options_.primary));
}

bool FormButtons::primaryEnabled() const {
    return primary_ && primary_->isEnabled();
}

void FormButtons::runPrimary() {
    if (!primaryEnabled())
        return;
    QPointer<FormButtons> self(this);
    QWidget* window = this->window();
    const QString tag = options_.tag;
    const bool autoClose = options_.autoCloseOnPrimary;
    options_.primary().then(window, [window, tag, autoClose] {
        DialogHost& host = DialogHost::of(window);
        if (autoClose && host.isOpen())
            host.close(tag);
    });
}

FormBottomBar::FormBottomBar(const QList<FormButtonState>& buttons, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), onCancel_(std::move(onCancel)) {
    setObjectName(QStringLiteral("formBottomBar"));
    setButtons(buttons);
}

void FormBottomBar::setButtons(const QList<FormButtonState>& buttons) {
    delete layout();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    QPushButton* cancel = makeButton(QStringLiteral("lblCancel"), ButtonVariant::Outlined, ButtonSize::Medium, this);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (onCancel_)
            onCancel_();
    });
    QList<QWidget*> ordered{cancel};
    for (const FormButtonState& state : buttons) {
        QPushButton* button = makeButton(state.label, ButtonVariant::Filled, ButtonSize::Medium, this);
        button->setEnabled(state.enabled);
        if (state.onPressed)
            connect(button, &QPushButton::clicked, this, state.onPressed);
        ordered.append(button);
    }
    addDesktopButtons(row, ordered);
}

}  // namespace tessary::kit
