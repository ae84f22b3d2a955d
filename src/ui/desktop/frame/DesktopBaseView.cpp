#include "ui/desktop/frame/DesktopBaseView.h"

#include "core/host/HostServices.h"
#include "core/i18n/Translate.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/OfflineNotifier.h"
#include "ui/desktop/frame/DesktopTitleBar.h"
#include "ui/desktop/frame/MainWindowEvents.h"
#include "ui/desktop/frame/WindowButtons.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tessary {
namespace {

// A bar drawn in the navigation theme, dark in both modes. `labels`: its texts take the navigation colour
// too; the area around the main content leaves that out, so the views inside keep the theme's text colours.
QWidget* navigationBar(const QString& name, QWidget* parent, bool labels = true) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setAttribute(Qt::WA_StyledBackground);
    QString style =
        QStringLiteral("#%1 { background: %2; }").arg(name, kit::Theme::navigation().color(kit::Token::fillApp).name());
    if (labels)
        style +=
            QStringLiteral(" QLabel { color: %1; }").arg(kit::Theme::navigation().color(kit::Token::text200).name());
    bar->setStyleSheet(style);
    return bar;
}

// The main content's panel: a 1-pixel border on its top and left edges and a rounded top-left corner.
class ContentPanel : public QWidget {
public:
    explicit ContentPanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("contentPanel")); }

protected:
    void paintEvent(QPaintEvent*) override {
        const kit::Theme& theme = kit::Theme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, 20, 20);
        QPainterPath path;
        path.addRoundedRect(area, 10, 10);
        painter.fillPath(path, theme.color(kit::Token::fillSurface));
        painter.setPen(QPen(theme.color(kit::Token::borderDefault), 1));
        painter.drawPath(path);
    }
};

kit::LoadingProduct loadingProduct(ApplicationType type) {
    switch (type) {
        case ApplicationType::PasswordKestrin:
            return kit::LoadingProduct::KestrinBusiness;
        case ApplicationType::Draevo:
            return kit::LoadingProduct::Draevo;
        case ApplicationType::Tools:
            return kit::LoadingProduct::Tools;
        default:
            return kit::LoadingProduct::Tessary;
    }
}

}  // namespace

DesktopBaseView::DesktopBaseView(state::WindowContext& context, MainWindowEvents& events,
                                 state::BaseViewNotifier::Loader loader, QWidget* parent)
    : QWidget(parent), context_(context), events_(events), viewNotifier_(context.lockState(), std::move(loader)) {
    setObjectName(QStringLiteral("desktopBaseView"));
    showErrorDialog = [this](const QString& textKey) {
        kit::MessageDialogOptions options;
        options.title = textKey;
        options.showCancel = false;
        kit::showMessageDialog(this, options);
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buttons_ = new WindowButtons(context.applicationNotifier(), events, context.preferences(), this);
    titleBar_ = new DesktopTitleBar(buttons_, this);
    column->addWidget(titleBar_);

    // The middle area: the lock screen covers it, and only it.
    middle_ = new QWidget(this);
    middle_->setObjectName(QStringLiteral("frameMiddle"));
    auto* middleLayout = new QVBoxLayout(middle_);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleContent_ = navigationBar(QStringLiteral("frameMiddleContent"), middle_, false);
    middleLayout->addWidget(middleContent_);
    auto* row = new QHBoxLayout(middleContent_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    menuBarArea_ = navigationBar(QStringLiteral("leftMenuBar"), middleContent_);
    menuBarArea_->setFixedWidth(72);
    row->addWidget(menuBarArea_);
    auto* panel = new ContentPanel(middleContent_);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 0, 0);
    content_ = new QStackedWidget(panel);
    content_->setObjectName(QStringLiteral("mainContent"));
    panelLayout->addWidget(content_);
    row->addWidget(panel, 1);
    column->addWidget(middle_, 1);

    statusBar_ = navigationBar(QStringLiteral("statusBar"), this);
    statusBar_->setFixedHeight(24);
    auto* statusLayout = new QHBoxLayout(statusBar_);
    statusLayout->setContentsMargins(12, 0, 12, 0);
    statusText_ = new QLabel(statusBar_);
    statusText_->setObjectName(QStringLiteral("spaceVersion"));
    statusLayout->addStretch(1);
    statusLayout->addWidget(statusText_);
    column->addWidget(statusBar_);

    state::DesktopMenuBarController& menuBar = context.menuBar();
    // Every switch of screen loads it; the frame shows what the loader publishes.
    menuBar.hooks().loadView = [this](ApplicationType type) { viewNotifier_.loadView(type); };
    connect(&viewNotifier_, &state::BaseViewNotifier::changed, this, &DesktopBaseView::rebuild);
    connect(&menuBar, &state::DesktopMenuBarController::changed, this, &DesktopBaseView::updateStatusBar);
    connect(&context.offlineNotifier(), &state::OfflineNotifier::changed, this, &DesktopBaseView::updateStatusBar);
    connect(&context.lockState(), &AppLockStateNotifier::lockedChanged, this, &DesktopBaseView::followLock);
    followLock(context.lockState().isLocked());
    updateStatusBar();
    viewNotifier_.build(context.preferences(), *context.host().registry, menuBar);
}

QWidget* DesktopBaseView::currentContent() const {
    return content_->currentWidget();
}

void DesktopBaseView::followLock(bool locked) {
    titleBar_->setLocked(locked);
}

void DesktopBaseView::updateStatusBar() {
    QString text = context_.menuBar().spaceVersion();
    if (context_.offlineNotifier().isOffline())
        text = translate(QStringLiteral("lblOffline")) + QStringLiteral("  ·  ") + text;
    statusText_->setText(text);
}

void DesktopBaseView::rebuild() {
    const state::BaseViewNotifier::Value& value = viewNotifier_.value();
    ContentRequest request;
    request.space = context_.menuBar().currentApplication();
    if (value.phase == state::BaseViewNotifier::Phase::Error && value.error) {
        request.error = errorContent(*value.error, request.space);
        request.content = request.error->content;
        const ContentRetry retry = request.error->retry;
        if (retry == ContentRetry::ReloadKestrin)
            request.retry = [this] { viewNotifier_.loadView(ApplicationType::PasswordKestrin); };
        else if (retry != ContentRetry::None)
            request.retry = [this, retry, request] {
                if (openRetry)
                    openRetry(retry, request);
            };
    } else {
        request.content = contentForValue(value);
    }
    const std::uint64_t publication = viewNotifier_.publication();
    if (publication == shownPublication_ && request.content == shown_ && content_->count() > 0)
        return;
    shownPublication_ = publication;
    shown_ = request.content;
    QWidget* view = makeView(request);
    while (content_->count() > 0) {
        QWidget* old = content_->widget(0);
        content_->removeWidget(old);
        old->deleteLater();
    }
    content_->addWidget(view);
    content_->setCurrentWidget(view);
    updateStatusBar();
    // While online, the polled spaces follow the registry at every change of screen.
    if (!context_.offlineNotifier().isOffline() && !context_.offlineNotifier().isForceOffline())
        context_.services().pollingIds().syncPollingWithDatabase();
    // The dialog of a failed load comes once for that load, not again at every later rebuild.
    if (request.error && request.error->errorDialog && dialogPublication_ != publication) {
        dialogPublication_ = publication;
        if (showErrorDialog)
            showErrorDialog(state::kAnErrorOccured);
    }
}

QWidget* DesktopBaseView::makeView(const ContentRequest& request) {
    if (const auto found = views_.constFind(request.content); found != views_.constEnd() && *found)
        return (*found)(request, content_);
    if (request.content == MainContent::Loading) {
        const ApplicationType type = context_.menuBar().currentApplicationType();
        const BusinessApplication* kestrin = context_.menuBar().currentKestrin();
        return new kit::DesktopLoadingView(loadingProduct(type), kestrin && kestrin->isAppPersonal(), false, content_);
    }
    auto* empty = new kit::EmptyData(translate(screenNameKey(request.content)), content_);
    empty->setObjectName(QStringLiteral("emptyScreen"));
    empty->setProperty("screenKey", screenNameKey(request.content));
    return empty;
}

void DesktopBaseView::afterFirstLayout() {
    context_.services().startPolling();
    context_.menuBar().refreshSpaces();
    context_.menuBar().checkBiometrics();
    firstStart_ = false;
}

void DesktopBaseView::lockApp() {
    if (!context_.lockState().isLocked())
        events_.lockOnRequest();
}

}  // namespace tessary
