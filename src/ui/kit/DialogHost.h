#pragma once

#include <QDialog>
#include <QFuture>
#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

template <typename T>
class QPromise;

namespace tessary::kit {

// One modal layer over a window: a frameless, window-modal dialog as large as the window that paints the
// barrier and holds the dialog card. Escape and a press on the barrier (when dismissible) close it with no
// value; Enter runs the layer's Enter action when one is set.
class ModalLayer : public QDialog {
    Q_OBJECT
public:
    enum class Placement { Centre, Left, Right, Bottom };

    ModalLayer(QWidget* window, QWidget* card, const QString& tag, bool barrierDismissible, Placement placement);
    ~ModalLayer() override;

    const QString& tag() const { return tag_; }
    QWidget* card() const { return card_; }
    QFuture<QVariant> future() const;

    // Closes the layer with a value (an invalid QVariant means "no value"). Only the first call counts.
    void finish(const QVariant& result);

    // Run on Enter or keypad Enter (the key itself still reaches a focused field first).
    void setEnterAction(std::function<void()> action) { enterAction_ = std::move(action); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToWindow();
    void placeCard();

    QPointer<QWidget> window_;
    QWidget* card_;
    QString tag_;
    bool dismissible_;
    Placement placement_;
    std::shared_ptr<QPromise<QVariant>> promise_;
    std::function<void()> enterAction_;
    bool finished_ = false;
};

// The dialogs of one window, topmost last. Dialogs are opened with open() (never exec()); results arrive
// through the returned future.
class DialogHost : public QObject {
    Q_OBJECT
public:
    static DialogHost& of(QWidget* widget);
    // The window under the dialogs: for a widget inside a modal layer, the window the layer covers.
    static QWidget* baseWindow(QWidget* widget);

    ModalLayer* show(QWidget* card, const QString& tag = {}, bool barrierDismissible = true,
                     ModalLayer::Placement placement = ModalLayer::Placement::Centre);

    // Closes the dialog with the tag (the topmost when the tag is empty) with a value; false when none.
    bool close(const QString& tag = {}, const QVariant& result = {});
    bool isOpen() const { return !layers_.isEmpty(); }
    ModalLayer* top() const { return layers_.isEmpty() ? nullptr : layers_.last().data(); }
    QWidget* window() const { return window_; }

    // A picture of the window with its open dialogs drawn over it, as the user sees it.
    QPixmap composite() const;

private:
    explicit DialogHost(QWidget* window);

    QWidget* window_;
    QList<QPointer<ModalLayer>> layers_;
};

}  // namespace tessary::kit
