#include "ui/kit/DialogHost.h"

#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPromise>

namespace tessary::kit {

ModalLayer::ModalLayer(QWidget* window, QWidget* card, const QString& tag, bool barrierDismissible, Placement placement)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint),
      window_(window),
      card_(card),
      tag_(tag),
      dismissible_(barrierDismissible),
      placement_(placement),
      promise_(std::make_shared<QPromise<QVariant>>()) {
    setObjectName(tag.isEmpty() ? QStringLiteral("modalLayer") : QStringLiteral("modalLayer_") + tag);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setModal(true);
    card_->setParent(this);
    promise_->start();
    if (window_)
        window_->window()->installEventFilter(this);
    fitToWindow();
}

ModalLayer::~ModalLayer() {
    if (!finished_) {
        promise_->addResult(QVariant());
        promise_->finish();
    }
}

QFuture<QVariant> ModalLayer::future() const {
    return promise_->future();
}

void ModalLayer::finish(const QVariant& result) {
    if (finished_)
        return;
    finished_ = true;
    promise_->addResult(result);
    promise_->finish();
    done(result.isValid() ? QDialog::Accepted : QDialog::Rejected);
}

void ModalLayer::fitToWindow() {
    if (!window_)
        return;
    QWidget* top = window_->window();
    setGeometry(QRect(top->mapToGlobal(QPoint(0, 0)), top->size()));
    placeCard();
}

void ModalLayer::placeCard() {
    const QSize size = card_->size().isEmpty() ? card_->sizeHint() : card_->size();
    int x = (width() - size.width()) / 2;
    if (placement_ == Placement::Left)
        x = 0;
    else if (placement_ == Placement::Right)
        x = width() - size.width();
    int y = placement_ == Placement::Centre ? (height() - size.height()) / 2 : 0;
    if (placement_ == Placement::Bottom) {
        x = (width() - size.width()) / 2;
        y = height() - size.height();
    }
    card_->setGeometry(QRect(QPoint(qMax(0, x), qMax(0, y)), size));
}

void ModalLayer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeCard();
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event) {
    if (window_ && watched == window_->window() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        fitToWindow();
    return QDialog::eventFilter(watched, event);
}

void ModalLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::of(window_).color(Token::overlayScrim));
}

void ModalLayer::mousePressEvent(QMouseEvent* event) {
    if (!card_->geometry().contains(event->position().toPoint()) && dismissible_)
        finish(QVariant());
    else
        QDialog::mousePressEvent(event);
}

void ModalLayer::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            finish(QVariant());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (enterAction_)
                enterAction_();
            return;  // never the dialog's default button
        default:
            QDialog::keyPressEvent(event);
    }
}

DialogHost::DialogHost(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("dialogHost"));
}

QWidget* DialogHost::baseWindow(QWidget* widget) {
    // A widget inside a modal layer belongs to the window under the layer (layers may be stacked).
    QWidget* window = widget->window();
    while (auto* layer = qobject_cast<ModalLayer*>(window)) {
        if (!layer->parentWidget())
            break;
        window = layer->parentWidget()->window();
    }
    return window;
}

DialogHost& DialogHost::of(QWidget* widget) {
    QWidget* window = baseWindow(widget);
    if (auto* host = window->findChild<DialogHost*>(QStringLiteral("dialogHost"), Qt::FindDirectChildrenOnly))
        return *host;
    return *new DialogHost(window);
}

ModalLayer* DialogHost::show(QWidget* card, const QString& tag, bool barrierDismissible,
                             ModalLayer::Placement placement) {
    auto* layer = new ModalLayer(window_, card, tag, barrierDismissible, placement);
    layers_.append(layer);
    connect(layer, &QDialog::finished, this, [this, layer] { layers_.removeAll(layer); });
    connect(layer, &QObject::destroyed, this,
            [this] { layers_.removeIf([](const QPointer<ModalLayer>& p) { return p.isNull(); }); });
    layer->open();
    return layer;
}

QPixmap DialogHost::composite() const {
    QPixmap picture = window_->grab();
    QPainter painter(&picture);
    for (const QPointer<ModalLayer>& layer : layers_) {
        if (layer)
            painter.drawPixmap(window_->mapFromGlobal(layer->mapToGlobal(QPoint(0, 0))), layer->grab());
    }
    return picture;
}

bool DialogHost::close(const QString& tag, const QVariant& result) {
    for (auto it = layers_.crbegin(); it != layers_.crend(); ++it) {
        ModalLayer* layer = *it;
        if (layer && (tag.isEmpty() || layer->tag() == tag)) {
            layer->finish(result);
            return true;
        }
    }
    return false;
}

}  // namespace tessary::kit
