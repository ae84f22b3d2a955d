#include "ui/kit/Dialogs.h"

#include "core/i18n/Translate.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/TextCase.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {

QFrame* makeCard(const QString& name) {
    auto* card = new QFrame;
    card->setObjectName(name);
    card->setProperty("kitRole", QStringLiteral("dialog"));
    return card;
}

QFrame* makeBar(QWidget* parent) {
    auto* bar = new QFrame(parent);
    bar->setProperty("kitRole", QStringLiteral("bar"));
    bar->setFixedHeight(60);
    return bar;
}

IconButton* makeCloseButton(QWidget* parent, int size) {
    auto* close = new IconButton(qIcon(59710), translate(QStringLiteral("lblClose")), parent, size);
    close->setObjectName(QStringLiteral("topClose"));
    return close;
}

QLabel* makeTitle(const QString& text, QWidget* parent, int pixelSize, int weight) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2;").arg(pixelSize).arg(weight));
    title->setProperty("kitRole", QStringLiteral("formTitle"));
    return title;
}

}  // namespace

bool enterRunsPrimary(bool hasPrimary, bool primaryEnabled) {
    return hasPrimary && primaryEnabled;
}

QFuture<bool> showMessageDialog(QWidget* window, MessageDialogOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("messageDialog"));
    card->setProperty("kitRole", QStringLiteral("messageDialog"));  // rounder corners than the forms
    // Raised above the barrier by a black shadow, as an elevation of 5 would cast it.
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, 110));
    shadow->setBlurRadius(14);
    shadow->setOffset(0, 3);
    card->setGraphicsEffect(shadow);
    card->setFixedWidth(options.width);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(15, 15, 15, 15);
    column->setSpacing(0);
    auto* icon = new QLabel(card);
    icon->setPixmap(AssetManager::svg(QStringLiteral("tessary_icon_tray.png"), 100, 0, top->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    icon->setFixedHeight(100);
    column->addWidget(icon);
    column->addSpacing(20);
    if (options.contentWidget) {
        column->addWidget(options.contentWidget);
    } else {
        auto* message = new QLabel(translate(options.content.isNull() ? options.title : options.content), card);
        message->setObjectName(QStringLiteral("message"));
        message->setProperty("kitRole", QStringLiteral("message"));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        column->addWidget(message);
    }
    column->addSpacing(20);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    column->addLayout(row);
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
    if (!options.customActions.isEmpty()) {
        for (QWidget* action : options.customActions)
            row->addWidget(action, 1);
    } else {
        if (options.showCancel) {
            cancel = makeButton(options.cancelLabel, ButtonVariant::Secondary, ButtonSize::Medium, card);
            cancel->setObjectName(QStringLiteral("cancelButton"));
            row->addWidget(cancel, 1);
        }
        ok = makeButton(options.okLabel, options.destructive ? ButtonVariant::Destructive : ButtonVariant::Filled,
                        ButtonSize::Medium, card);
        ok->setObjectName(QStringLiteral("okButton"));
        row->addWidget(ok, 1);
    }
    // Measured with the window's style sheet (its text sizes), or a wrapped message comes out a line short.
    card->setParent(top);
    card->ensurePolished();
    card->adjustSize();
    ModalLayer* layer = DialogHost::of(top).show(card, {}, options.dismissible);
    if (cancel)
        QObject::connect(cancel, &QPushButton::clicked, layer, [layer] { layer->finish(false); });
    if (ok) {
        QObject::connect(ok, &QPushButton::clicked, layer, [layer, onOk = options.onOk] {
            if (onOk)
                onOk();
            layer->finish(true);
        });
    }
    return layer->future().then([](const QVariant& value) { return value.isValid() ? value.toBool() : false; });
}

QSizeF formSize(const QSizeF& available, std::optional<double> width, std::optional<double> height) {
    return {width.value_or(available.width() * 0.65), height.value_or(available.height() * 0.65)};
}

QFuture<QVariant> showForm(QWidget* window, const QString& titleKey, QWidget* content, FormOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("desktopForm"));
    const QSizeF size = formSize(top->size(), options.width, options.height);
    card->setFixedSize(size.toSize());
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    IconButton* close = nullptr;
    if (options.titleWidget) {
        column->addWidget(options.titleWidget);
    } else {
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(20, 0, 10, 0);
        bar->setSpacing(8);
        if (options.backButton)
            bar->addWidget(options.backButton);
        if (options.titleIcon)
            bar->addWidget(options.titleIcon);
        bar->addWidget(makeTitle(translate(titleKey), card, 16, 700), 1);
        if (options.showTopClose) {
            close = makeCloseButton(card, 16);
            close->setFocusPolicy(Qt::NoFocus);
            bar->addWidget(close);
        }
        column->addLayout(bar);
    }
    column->addSpacing(16);
    column->addWidget(makeDivider(card));
    column->addSpacing(16);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(options.removePadding ? QMargins() : options.bodyPadding);
    body->addWidget(content, 1);
    column->addLayout(body, 1);
    QPushButton* closeButton = nullptr;
    if (options.buttons) {
        QFrame* bar = makeBar(card);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 30, 0);
        QList<QWidget*> buttons = *options.buttons;
        if (options.showClose) {
            closeButton = makeButton(QStringLiteral("lblClose"), ButtonVariant::Outlined, ButtonSize::Medium, bar);
            buttons.append(closeButton);
        }
        addDesktopButtons(row, buttons);
        column->addWidget(bar);
    }
    if (options.bottomWidget) {
        QFrame* bar = makeBar(card);
        auto* row = new QHBoxLayout(bar);
        row->addWidget(options.bottomWidget);
        column->addWidget(bar);
    }
    ModalLayer* layer = DialogHost::of(top).show(card, {}, options.barrierDismissible);
    if (close) {
        QObject::connect(close, &QPushButton::clicked, layer, [layer, fn = options.closeFunction] {
            layer->finish(QVariant());
            if (fn)
                fn();
        });
    }
    if (closeButton)
        QObject::connect(closeButton, &QPushButton::clicked, layer, [layer] { layer->finish(QVariant()); });
    return layer->future().then([fn = options.dismissedFunction](const QVariant& value) {
        if (fn)
            fn();
        return value;
    });
}

// A divider indented 20 pixels on both sides, under a form's title.
static void addInsetDivider(QVBoxLayout* column, QWidget* card) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    row->addWidget(makeDivider(card));
    column->addLayout(row);
}

QFuture<QVariant> showFormDynamic(QWidget* window, const QString& titleKey, QWidget* content,
                                  DynamicFormOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("dynamicForm"));
    const int width = qMin(options.width, top->width());
    card->setFixedWidth(width);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 0, 10, 0);
    if (options.backButton)
        bar->addWidget(options.backButton);
    QLabel* title = makeTitle(capitalizeWords(translate(titleKey)), card, 16, 600);
    title->setMaximumWidth(qMax(0, width - 150));
    bar->addWidget(title, 1);
    IconButton* close = nullptr;
    if (options.showTopClose) {
        close = makeCloseButton(card, 20);
        bar->addWidget(close);
    }
    column->addLayout(bar);
    column->addSpacing(5);
    addInsetDivider(column, card);
    column->addSpacing(5);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(options.removePadding ? QMargins() : QMargins(15, 0, 15, options.buttons ? 20 : 0));
    body->addWidget(content);
    column->addLayout(body, 1);
    QPushButton* closeButton = nullptr;
    if (options.buttons) {
        QFrame* buttonBar = makeBar(card);
        auto* row = new QHBoxLayout(buttonBar);
        row->setContentsMargins(30, 0, 30, 0);
        row->setSpacing(8);
        // Right to left after a flexible space: the group gathers at the left edge, the caller's last
        // button leftmost and the close button rightmost.
        const QList<QWidget*>& buttons = *options.buttons;
        for (auto it = buttons.crbegin(); it != buttons.crend(); ++it)
            row->addWidget(*it);
        if (options.showClose) {
            closeButton =
                makeButton(QStringLiteral("lblClose"), ButtonVariant::Outlined, ButtonSize::Medium, buttonBar);
            row->addWidget(closeButton);
        }
        row->addStretch(1);
        column->addWidget(buttonBar);
    }
    const int natural = card->sizeHint().height();
    card->setFixedHeight(qBound(options.minHeight, natural, qMax(options.minHeight, int(top->height() * 0.9))));
    ModalLayer* layer = DialogHost::of(top).show(card, {}, options.barrierDismissible);
    if (close) {
        QObject::connect(close, &QPushButton::clicked, layer, [layer, fn = options.closeFunction] {
            layer->finish(QVariant());
            if (fn)
                fn();
        });
    }
    if (closeButton)
        QObject::connect(closeButton, &QPushButton::clicked, layer, [layer] { layer->finish(QVariant()); });
    return layer->future();
}

QFuture<std::optional<bool>> showOkCancelForm(QWidget* window, const QString& titleKey, QWidget* content, int height,
                                              int width, OkCancelOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("okCancelForm"));
    card->setFixedSize(width, height);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 20, 0, 10);
    column->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 10, 0);
    titleRow->addWidget(makeTitle(translate(titleKey), card, 18, 400), 1);
    IconButton* close = nullptr;
    if (options.showTopClose) {
        close = makeCloseButton(card, 16);
        titleRow->addWidget(close);
    }
    column->addLayout(titleRow);
    column->addSpacing(15);
    addInsetDivider(column, card);
    column->addSpacing(15);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 0, 20, 0);
    body->addWidget(content);
    column->addLayout(body, 1);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(30, 10, 30, 0);
    row->setSpacing(10);
    QPushButton* cancel = makeButton(options.cancelLabel, ButtonVariant::Outlined, ButtonSize::Medium, card);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* primary = makeButton(options.primaryLabel, ButtonVariant::Filled, ButtonSize::Medium, card);
    primary->setObjectName(QStringLiteral("primaryButton"));
    cancel->setAutoDefault(false);
    primary->setAutoDefault(false);
    // Desktop order: without secondary actions Cancel stands at the right edge with the primary button to
    // its left; with them, they take the right edge and the pair moves to the left, primary leftmost.
    if (options.secondaryActions.isEmpty()) {
        row->addStretch(1);
        row->addWidget(primary);
        row->addWidget(cancel);
    } else {
        row->addWidget(primary);
        row->addWidget(cancel);
        row->addStretch(1);
        for (auto it = options.secondaryActions.crbegin(); it != options.secondaryActions.crend(); ++it)
            row->addWidget(*it);
    }
    column->addLayout(row);

    ModalLayer* layer = DialogHost::of(top).show(card, {}, true);
    if (close)
        QObject::connect(close, &QPushButton::clicked, layer, [layer] { layer->finish(false); });
    QObject::connect(cancel, &QPushButton::clicked, layer, [layer, fn = options.cancelCallback] {
        if (fn)
            fn();
        layer->finish(false);
    });
    QPointer<ModalLayer> guard(layer);
    QObject::connect(primary, &QPushButton::clicked, layer,
                     [guard, primaryCallback = options.primaryCallback, autoPop = options.autoPopOnPrimary] {
                         QFuture<void> work = primaryCallback ? primaryCallback() : QtFuture::makeReadyFuture();
                         work.then(guard.data(), [guard, autoPop] {
                             if (guard && autoPop)
                                 guard->finish(true);
                         });
                     });
    return layer->future().then([](const QVariant& value) -> std::optional<bool> {
        if (!value.isValid())
            return std::nullopt;
        return value.toBool();
    });
}

int drawerWidth(int windowWidth, const DrawerOptions& options) {
    if (options.staticSize)
        return *options.staticSize;
    if (options.isMenu)
        return 350;
    return int(windowWidth * options.widthMultiplier);
}

QFuture<QVariant> showMenuDrawer(QWidget* window, QWidget* content, DrawerOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("menuDrawer"));
    card->setFixedSize(drawerWidth(top->width(), options), top->height());
    auto* column = new QVBoxLayout(card);
    column->addWidget(content);
    ModalLayer* layer = DialogHost::of(top).show(
        card, {}, true, options.rightEdge ? ModalLayer::Placement::Right : ModalLayer::Placement::Left);
    return layer->future();
}

QFuture<QVariant> showEditDynamic(QWidget* window, const QString& titleKey, QWidget* content,
                                  EditDynamicOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(options.tag.isEmpty() ? QStringLiteral("editDialog") : options.tag);
    const int width = qMin(options.width, top->width());
    card->setFixedWidth(width);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(8, 12, 8, 12);
    column->setSpacing(0);
    column->addWidget(new FormHeader(titleKey, card, options.leadingIcon, options.leadingActions));
    column->addWidget(makeFormDivider(card));
    auto* scroll = new QScrollArea(card);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    FormButtons* buttons = nullptr;
    if (options.useBodyButtons) {
        column->addWidget(makeFormDivider(card));
        FormButtons::Options buttonOptions;
        buttonOptions.buttonLabel = options.buttonLabel;
        buttonOptions.closeLabel = options.closeLabel;
        buttonOptions.tag = options.tag;
        buttonOptions.primary = options.primary;
        buttonOptions.dismiss = options.dismiss;
        buttonOptions.autoCloseOnPrimary = options.autoCloseOnPrimary;
        buttonOptions.showCloseOnly = options.showCloseOnly;
        buttons = new FormButtons(buttonOptions, card);
        buttons->setObjectName(QStringLiteral("formButtons"));
        column->addWidget(buttons);
    }
    if (options.footer)
        column->addWidget(options.footer);
    const int maxHeight = options.maxHeight.value_or(int(top->height() * 0.8));
    // The dialog is as high as its content (plus the frame around the scroll area) up to the maximum.
    const int natural = content->sizeHint().height() + card->sizeHint().height() - scroll->sizeHint().height() + 24;
    card->setFixedHeight(qMin(maxHeight, qMax(150, natural)));
    ModalLayer* layer = DialogHost::of(top).show(card, options.tag, options.barrierDismissible);
    if (buttons && options.primary) {
        QPointer<FormButtons> guard(buttons);
        layer->setEnterAction([guard] {
            if (guard && enterRunsPrimary(true, guard->primaryEnabled()))
                guard->runPrimary();
        });
    }
    return layer->future();
}

QFuture<QVariant> showOverlay(QWidget* window, const QString& titleKey, QWidget* content, int height, int width,
                              OverlayOptions options) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("overlayDialog"));
    card->setFixedSize(width, height);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(0);
    column->addWidget(new FormHeader(titleKey, card));
    column->addWidget(makeFormDivider(card));
    column->addWidget(content, 1);
    if (options.bottomBar) {
        if (options.useFormButtons)
            column->addWidget(makeFormDivider(card));
        column->addWidget(options.bottomBar);
    } else if (options.useFormButtons) {
        column->addWidget(makeFormDivider(card));
        FormButtons::Options buttonOptions;
        buttonOptions.buttonLabel = options.buttonLabel;
        buttonOptions.primary = options.primary;
        buttonOptions.dismiss = options.dismiss;
        column->addWidget(new FormButtons(buttonOptions, card));
    }
    return DialogHost::of(top).show(card, {}, true)->future();
}

QFuture<QVariant> showWithResult(QWidget* window, const QString& titleKey, QWidget* content, int height,
                                 const QString& tag) {
    QWidget* top = DialogHost::baseWindow(window);
    QFrame* card = makeCard(QStringLiteral("resultDialog"));
    card->setFixedSize(700, height);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 10, 20, 10);
    column->addWidget(new FormHeader(titleKey, card));
    column->addWidget(makeFormDivider(card));
    column->addWidget(content, 1);
    return DialogHost::of(top).show(card, tag, true)->future();
}

}  // namespace tessary::kit
