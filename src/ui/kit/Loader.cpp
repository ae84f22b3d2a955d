#include "ui/kit/Loader.h"

#include "core/i18n/Translate.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/DialogHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tessary::kit {

IdleLockTimer::IdleLockTimer(int intervalMs, QObject* parent, Scheduler* scheduler)
    : QObject(parent), scheduler_(scheduler ? scheduler : &QtScheduler::shared()), interval_(intervalMs) {}

IdleLockTimer::~IdleLockTimer() {
    if (task_)
        scheduler_->cancel(task_);
}

IdleLockTimer& IdleLockTimer::shared() {
    static auto* timer = new IdleLockTimer(300000, QCoreApplication::instance());
    return *timer;
}

void IdleLockTimer::setScheduler(Scheduler* scheduler) {
    if (task_)
        return;
    scheduler_ = scheduler ? scheduler : &QtScheduler::shared();
}

void IdleLockTimer::start(int delayMs) {
    if (task_)
        scheduler_->cancel(task_);
    deadline_ = scheduler_->nowMs() + delayMs;
    paused_ = false;
    task_ = scheduler_->schedule(delayMs, [this] {
        task_ = 0;
        paused_ = true;
        remaining_ = -1;
        if (onExpired_)
            onExpired_();
    });
}

void IdleLockTimer::pause() {
    held_ = true;
    if (!task_)
        return;
    remaining_ = static_cast<int>(std::max<std::int64_t>(1, deadline_ - scheduler_->nowMs()));
    scheduler_->cancel(task_);
    task_ = 0;
    paused_ = true;
}

void IdleLockTimer::resume() {
    held_ = false;
    if (task_)
        return;
    start(remaining_ > 0 ? remaining_ : interval_);
    remaining_ = -1;
}

void IdleLockTimer::restart() {
    if (held_) {
        remaining_ = -1;
        return;
    }
    start(interval_);
}

void IdleLockTimer::stop() {
    if (task_)
        scheduler_->cancel(task_);
    task_ = 0;
    paused_ = true;
    remaining_ = -1;
}

namespace {

class LoaderOverlay : public QWidget {
public:
    LoaderOverlay(QWidget* window, bool dismissible) : QWidget(window), dismissible_(dismissible) {
        setObjectName(QStringLiteral("loaderOverlay"));
        setAccessibleName(translate(QStringLiteral("lblPleaseWait")));
        auto* column = new QVBoxLayout(this);
        column->addStretch(1);
        auto* spinner = new BusyIndicator(36, this, QColor(Qt::white));
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        auto* text = new QLabel(translate(QStringLiteral("lblPleaseWait")), this);
        text->setStyleSheet(QStringLiteral("color: #FFFFFFFF; font-size: 14px;"));
        column->addWidget(text, 0, Qt::AlignHCenter);
        column->addStretch(1);
        window->installEventFilter(this);
        setGeometry(window->rect());
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 128)); }
    void mousePressEvent(QMouseEvent*) override {
        if (dismissible_)
            Loader::hide(parentWidget());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }

private:
    bool dismissible_;
};

}  // namespace

void Loader::show(QWidget* window, bool dismissible) {
    QWidget* host = DialogHost::baseWindow(window);
    IdleLockTimer::shared().pause();
    if (isShown(host))
        return;
    new LoaderOverlay(host, dismissible);
}

void Loader::hide(QWidget* window) {
    QWidget* host = DialogHost::baseWindow(window);
    for (QWidget* overlay : host->findChildren<QWidget*>(QStringLiteral("loaderOverlay"), Qt::FindDirectChildrenOnly)) {
        overlay->hide();
        overlay->setObjectName(QString());
        overlay->deleteLater();
    }
    IdleLockTimer::shared().resume();
}

bool Loader::isShown(QWidget* window) {
    return DialogHost::baseWindow(window)->findChild<QWidget*>(QStringLiteral("loaderOverlay"),
                                                               Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace tessary::kit
