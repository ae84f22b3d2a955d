#include "ui/desktop/emergency/BusinessDialogEmergencyKey.h"

#include "core/i18n/Translate.h"
#include "core/services/business/EmergencyKeyNotifier.h"
#include "ui/desktop/emergency/EmergencyKeyBottomBar.h"
#include "ui/desktop/emergency/ValidateEmergencyKeyPage.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessary::ui {
namespace {

using models::BusinessDialogEmergencyKeyActions;

const kit::Icon kClose = kit::materialIcon(0xe5cd);     // close
const kit::Icon kValidate = kit::materialIcon(0xe8e8);  // verified_user
const kit::Icon kGenerate = kit::materialIcon(0xe0da);  // vpn_key
const kit::Icon kHaveKit = kit::materialIcon(0xe86c);   // check_circle
const QString kTag = QStringLiteral("emergencyKey");

// The bar above the pages: the theme's bar colour with a border below it.
class TopBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        const kit::Theme& theme = kit::Theme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Rounded at the top with the sheet's corners.
        QPainterPath bar;
        bar.setFillRule(Qt::WindingFill);
        bar.addRoundedRect(QRectF(rect()), 8, 8);
        bar.addRect(QRectF(0, height() / 2.0, width(), height() / 2.0));
        painter.fillPath(bar.simplified(), theme.color(kit::Token::fillPanel));
        painter.setPen(QPen(theme.color(kit::Token::borderDivider), 1));
        painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }
};

}  // namespace

BusinessDialogEmergencyKey::BusinessDialogEmergencyKey(services::EmergencyKeyNotifier& notifier, QWidget* parent)
    : QFrame(parent), notifier_(notifier) {
    setObjectName(QStringLiteral("businessDialogEmergencyKey"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar(QStringLiteral("lblEmergencyKitValidation")));
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildMainPage());
    validate_ = new ValidateEmergencyKeyPage(notifier_, this);
    pages_->addWidget(validate_);
    layout->addWidget(pages_, 1);
    connect(validate_->bottomBar(), &EmergencyKeyBottomBar::closeRequested, this,
            &BusinessDialogEmergencyKey::closeRequested);
}

QWidget* BusinessDialogEmergencyKey::buildTopBar(const QString& titleKey) {
    auto* bar = new TopBar(this);
    bar->setObjectName(QStringLiteral("emergencyKeyTopBar"));
    bar->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(25, 12, 12, 12);
    QLabel* title = kit::makeTextLabel(translate(titleKey), 16, 600, kit::TextTone::Strong, bar);
    title->setObjectName(QStringLiteral("dialogTitle"));
    row->addWidget(title, 1);
    close_ = new QToolButton(bar);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setAccessibleName(translate(QStringLiteral("lblClose")));
    close_->setToolTip(translate(QStringLiteral("lblClose")));
    kit::Theme::follow(close_, [close = close_](const kit::Theme& theme) {
        close->setIcon(kit::Icons::icon(kClose, 20, theme.color(kit::Token::icon200)));
    });
    close_->setIconSize(QSize(20, 20));
    close_->setAutoRaise(true);
    // Skipped by keyboard focus traversal, as the bar is.
    close_->setFocusPolicy(Qt::NoFocus);
    connect(close_, &QToolButton::clicked, this, &BusinessDialogEmergencyKey::requestClose);
    row->addWidget(close_);
    return bar;
}

QWidget* BusinessDialogEmergencyKey::buildMainPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("main"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    auto* content = new QVBoxLayout(body);
    content->setContentsMargins(25, 25, 25, 25);
    content->setSpacing(15);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(
        kit::makeTextLabel(translate(QStringLiteral("lblEmergencyKit")), 18, 600, kit::TextTone::Strong, body));
    heading->addWidget(
        kit::makeTextLabel(translate(QStringLiteral("YourEmergencyKitIsTheOnlyWayToRecoverAccessToYourQuorvaneKestrinIf"
                                                    "YouForgetYourPasswordMakeSureYouAlwaysHaveAValidKitStoredSecurely"
                                                    "AndAccessibleWhenNeeded")),
                           16, 400, kit::TextTone::Muted, body));
    content->addLayout(heading);

    BusinessDialogEmergencyKey* self = this;
    content->addWidget(new kit::DialogTile(
        kValidate, QStringLiteral("lblValidateYourEmergencyKit"),
        QStringLiteral("TestYourEmergencyKitToEnsureItIsValid"), false,
        [self] {
            if (!self->notifier_.state().isLoading)
                self->showPageId(QStringLiteral("validateKit"));
            return QtFuture::makeReadyFuture();
        },
        body));
    content->addWidget(new kit::DialogTile(
        kGenerate, QStringLiteral("lblGenerateANewEmergencyKit"), QStringLiteral("CreateAndDownloadAFreshEmergencyKit"),
        true, [self] { return self->doAction(BusinessDialogEmergencyKeyActions::generateNewKit); }, body));
    content->addWidget(new kit::DialogTile(
        kHaveKit, QStringLiteral("lblIAlreadyHaveAValidEmergencyKit"), QString(), true,
        [self] { return self->doAction(BusinessDialogEmergencyKeyActions::alreadyHaveKit); }, body));
    content->addStretch(1);
    scroll->setWidget(body);
    layout->addWidget(scroll, 1);

    mainBar_ = new EmergencyKeyBottomBar(BusinessDialogEmergencyKeyActions::main, notifier_, page);
    connect(mainBar_, &EmergencyKeyBottomBar::closeRequested, this, &BusinessDialogEmergencyKey::closeRequested);
    layout->addWidget(mainBar_);
    return page;
}

QString BusinessDialogEmergencyKey::currentPageId() const {
    return pages_->currentWidget() ? pages_->currentWidget()->objectName() : QString();
}

void BusinessDialogEmergencyKey::showPageId(const QString& pageId) {
    for (int index = 0; index < pages_->count(); ++index)
        if (pages_->widget(index)->objectName() == pageId)
            pages_->setCurrentIndex(index);
}

QFuture<void> BusinessDialogEmergencyKey::doAction(BusinessDialogEmergencyKeyActions action) {
    QFuture<bool> run;
    if (action == BusinessDialogEmergencyKeyActions::generateNewKit)
        run = notifier_.resetEmergencyKey();
    else if (action == BusinessDialogEmergencyKeyActions::alreadyHaveKit)
        run = notifier_.resetEmergencyKeyNotifications(false);
    else
        return QtFuture::makeReadyFuture();
    return run.then(this, [this](bool accepted) {
        if (accepted)
            Q_EMIT closeRequested();
    });
}

void BusinessDialogEmergencyKey::requestClose() {
    if (!notifier_.state().isLoading)
        Q_EMIT closeRequested();
}

void BusinessDialogEmergencyKey::paintEvent(QPaintEvent*) {
    const kit::Theme& theme = kit::Theme::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(sheet, theme.color(kit::Token::fillSurface));
}

bool BusinessDialogEmergencyKey::eventFilter(QObject* watched, QEvent* event) {
    // The sheet's layer closes on Escape; not while a reset runs.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        notifier_.state().isLoading)
        return true;
    return QFrame::eventFilter(watched, event);
}

QFuture<QVariant> showEmergencyKeyDialog(QWidget* window, services::EmergencyKeyNotifier& notifier,
                                         std::function<void()> afterClose) {
    auto* dialog = new BusinessDialogEmergencyKey(notifier);
    const int width = std::max(300, std::min(650, window->width() - 64));
    dialog->setFixedWidth(width);
    dialog->setMaximumHeight(std::max(300, static_cast<int>(window->height() * 0.8)));
    dialog->resize(width, std::min(dialog->maximumHeight(), 560));
    kit::ModalLayer* layer = kit::DialogHost::of(window).show(dialog, kTag, false);
    layer->installEventFilter(dialog);
    QObject::connect(dialog, &BusinessDialogEmergencyKey::closeRequested, layer,
                     [window] { kit::DialogHost::of(window).close(kTag); });
    services::EmergencyKeyNotifier* state = &notifier;
    return layer->future().then(window, [state, afterClose](const QVariant& result) {
        if (afterClose)
            afterClose();
        state->build();
        return result;
    });
}

}  // namespace tessary::ui
