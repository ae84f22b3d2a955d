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

namespace tessary::kit {

IdleLockTimer::IdleLockTimer(int intervalMs, QObject* parent) : QObject(parent), interval_(intervalMs) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        paused_ = true;
        remaining_ = -1;
        if (onExpired_)
            onExpired_();
    });
}

IdleLockTimer& IdleLockTimer::shared() {
    static auto* timer = new IdleLockTimer(300000, QCoreApplication::instance());
    return *timer;
}

void IdleLockTimer::pause() {
    if (!timer_.isActive())
        return;
    remaining_ = timer_.remainingTime();
    timer_.stop();
    paused_ = true;
}

void IdleLockTimer::resume() {
    if (timer_.isActive())
        return;
    timer_.start(remaining_ > 0 ? remaining_ : interval_);
    remaining_ = -1;
    paused_ = false;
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
