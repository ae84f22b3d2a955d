#include "ui/desktop/pending/DesktopKestrinDeployingView.h"

#include "core/i18n/Translate.h"
#include "ui/desktop/pending/KestrinDeployingPoll.h"
#include "ui/desktop/pending/StatusCards.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tessary {
namespace {

// Where the maker's documentation keeps the getting-started page of Kestrin Business.
const char* const kGettingStarted =
    "https://docs.quorvane.example/kestrin/getting-started/get-started-kestrin-business/";

}  // namespace

DesktopKestrinDeployingView::DesktopKestrinDeployingView(const BusinessApplication& space,
                                                         net::HttpTransport& transport, Hooks hooks, QWidget* parent)
    : QWidget(parent), space_(space), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("desktopKestrinDeployingView"));
    pending::useTextColours(this);
    name_ = space_.name.value_or(QString());
    if (name_.isEmpty())
        name_ = QStringLiteral("Kestrin Business");
    address_ = space_.url.value_or(QString());
    if (address_.isEmpty())
        address_ = QStringLiteral("Unknown URL");

    auto* layout = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    empty_ = new QWidget(pages_);
    waiting_ = deployingPage();
    waiting_->setObjectName(QStringLiteral("kestrinReadyFalse"));
    ready_ = readyCard();
    ready_->setObjectName(QStringLiteral("kestrinReadyTrue"));
    pages_->addWidget(empty_);
    pages_->addWidget(waiting_);
    pages_->addWidget(ready_);
    layout->addWidget(pages_);

    carouselTimer_.setInterval(kCarouselMs);
    connect(&carouselTimer_, &QTimer::timeout, this, [this] {
        // Only while the view is on screen.
        if (isVisible())
            advanceCarousel();
    });
    carouselTimer_.start();

    // Only an instance still being deployed is asked.
    if (space_.status.value_or(0) == 2) {
        poll_ = new KestrinDeployingPoll(
            transport,
            KestrinDeployingPoll::healthUrlOf(space_.subdomainUrl.value_or(QString()), space_.url.value_or(QString())),
            this);
        connect(poll_, &KestrinDeployingPoll::changed, this, &DesktopKestrinDeployingView::follow);
        poll_->start();
    }
}

DesktopKestrinDeployingView::~DesktopKestrinDeployingView() = default;

QString DesktopKestrinDeployingView::signInAddress(const std::optional<QString>& subdomainUrl) {
    static const QRegularExpression scheme(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    QString address = subdomainUrl.value_or(QString());
    return address.remove(scheme);
}

QString DesktopKestrinDeployingView::shownPage() const {
    QWidget* shown = pages_->currentWidget();
    return shown == empty_ ? QString() : shown->objectName();
}

void DesktopKestrinDeployingView::follow() {
    if (!poll_ || !poll_->ready())
        return;
    pages_->setCurrentWidget(*poll_->ready() ? ready_ : waiting_);
}

QWidget* DesktopKestrinDeployingView::deployingPage() {
    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(new kit::BusyIndicator(40, page), 0, Qt::AlignHCenter);
    QLabel* title = pending::boldTitle(QStringLiteral("YourCompanySiteIsBeingDeployed"), 20, page);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    for (const char* key : {"PleaseWaitToFinalizeTheConfigurationProcessOfYourNewKestrin",
                            "ThisCanTakeACoupleOfMinutesYouCanComeBackLater"}) {
        auto* text = new QLabel(translate(QString::fromLatin1(key)), page);
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setProperty("secondary", true);
        column->addWidget(text);
    }

    QWidget* box = pending::framedCard(page);
    box->setFixedSize(700, 250);
    auto* boxColumn = new QVBoxLayout(box);
    carousel_ = new QStackedWidget(box);
    carousel_->setObjectName(QStringLiteral("carousel"));
    carousel_->addWidget(
        slide(QStringLiteral("firstaid"),
              QStringLiteral("ToCompleteTheSetupOfYourNewKestrinTheNextStepIsToDownloadYourEmergencyKit"),
              QStringLiteral("YouWillBePromptedToDownloadUponOpeningKestrinForTheFirstTime"), nullptr));
    QPushButton* checkItOut =
        kit::makeButton(QStringLiteral("lblCheckItOut"), kit::ButtonVariant::Filled, kit::ButtonSize::Medium, box);
    checkItOut->setObjectName(QStringLiteral("checkItOut"));
    connect(checkItOut, &QPushButton::clicked, this, [this] {
        if (hooks_.openUrl)
            hooks_.openUrl(QUrl(QString::fromLatin1(kGettingStarted)));
    });
    carousel_->addWidget(slide(
        QStringLiteral("glossary"), QStringLiteral("lblGetStarted"),
        QStringLiteral("ToHelpYouGetStartedWithKestrinCheckOutOurHelpfulResourcesAndTrainingVideos"), checkItOut));
    boxColumn->addWidget(carousel_, 1);
    auto* dots = new QHBoxLayout();
    dots->setAlignment(Qt::AlignHCenter);
    for (int i = 0; i < carousel_->count(); ++i) {
        auto* dot = new QLabel(QStringLiteral("●"), box);
        dots_.append(dot);
        dots->addWidget(dot);
    }
    boxColumn->addLayout(dots);
    updateDots();
    column->addSpacing(12);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget* DesktopKestrinDeployingView::slide(const QString& pictureName, const QString& titleKey, const QString& textKey,
                                            QPushButton* button) {
    auto* slide = new QWidget(carousel_);
    slide->setObjectName(pictureName);
    auto* row = new QHBoxLayout(slide);
    row->setSpacing(24);
    row->addWidget(pending::picture(pictureName, 160, slide), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignVCenter);
    column->addWidget(pending::boldTitle(titleKey, 14, slide));
    column->addWidget(pending::bodyText(translate(textKey), slide));
    if (button) {
        button->setParent(slide);
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    row->addLayout(column, 1);
    return slide;
}

void DesktopKestrinDeployingView::advanceCarousel() {
    if (!carousel_)
        return;
    // Endless: after the last slide comes the first again.
    carousel_->setCurrentIndex((carousel_->currentIndex() + 1) % carousel_->count());
    updateDots();
}

void DesktopKestrinDeployingView::updateDots() {
    const kit::Theme& theme = kit::Theme::of(this);
    for (int i = 0; i < dots_.size(); ++i)
        dots_[i]->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(theme.color(i == carousel_->currentIndex() ? kit::Token::accentPrimary : kit::Token::borderStrong)
                         .name()));
}

QWidget* DesktopKestrinDeployingView::readyCard() {
    auto* page = new QWidget(pages_);
    auto* centre = new QVBoxLayout(page);
    centre->setAlignment(Qt::AlignCenter);
    QWidget* card = pending::framedCard(page);
    card->setFixedSize(700, 300);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    row->addWidget(pending::picture(QStringLiteral("relax"), 160, card), 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignVCenter);
    column->setSpacing(12);
    column->addWidget(pending::boldTitle(QStringLiteral("YourCompanySiteIsReady"), 18, card));
    column->addWidget(
        pending::bodyText(translate(QStringLiteral("LogInToFinalizeTheConfigurationProcessOfYourNewKestrin")), card));
    column->addWidget(pending::spaceCard(name_, address_, login_, card));
    row->addLayout(column, 1);
    centre->addWidget(card);
    connect(login_, &QPushButton::clicked, this, [this] {
        if (!hooks_.signIn)
            return;
        // A sign-in that fails leaves the card as it is, without a message of its own.
        hooks_
            .signIn(space_.email.value_or(QString()), signInAddress(space_.subdomainUrl), space_.id.value_or(QString()))
            .then(this, [self = QPointer<DesktopKestrinDeployingView>(this)](QFuture<bool> done) {
                // Whatever went wrong in the sign-in is dropped: the card stays.
                bool success = false;
                try {
                    success = done.resultCount() > 0 && done.result();
                } catch (...) {
                }
                if (self && success && self->hooks_.connectionSucceeded)
                    self->hooks_.connectionSucceeded();
            });
    });
    return page;
}

}  // namespace tessary
