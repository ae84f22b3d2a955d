#include "ui/kit/SplitView.h"

#include "core/i18n/Translate.h"
#include "ui/kit/KitPreferences.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tessary::kit {

double SplitLogic::clamp(double width, double available, double minWidth, double maxRatio) {
    const double maxWidth = available * maxRatio;
    if (maxWidth < minWidth)
        return maxWidth;
    return std::clamp(width, minWidth, maxWidth);
}

double SplitLogic::drag(double width, double delta, double available, double minWidth, double maxRatio) {
    const double maxWidth = available * maxRatio;
    if (minWidth > maxWidth)
        return maxWidth;
    return std::clamp(width + delta, minWidth, maxWidth);
}

namespace {

const QString widthKey = QStringLiteral("splitNavWidth");

class SplitHandle : public QWidget {
public:
    explicit SplitHandle(SplitView* view) : QWidget(view), view_(view) {
        setObjectName(QStringLiteral("splitHandle"));
        setAccessibleName(translate(QStringLiteral("lblResizePanel")));
        setCursor(Qt::SplitHCursor);
        // Left and Right move the divider from the keyboard.
        setFocusPolicy(Qt::StrongFocus);
        setFixedWidth(16);
        setMouseTracking(true);
    }

protected:
    void enterEvent(QEnterEvent*) override {
        hovered_ = true;
        update();
    }
    void leaveEvent(QEvent*) override {
        if (!dragging_) {
            hovered_ = false;
            update();
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        dragging_ = hovered_ = true;
        last_ = event->globalPosition().x();
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragging_)
            return;
        const double x = event->globalPosition().x();
        view_->dragBy(x - last_);
        last_ = x;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        dragging_ = false;
        hovered_ = rect().contains(event->position().toPoint());
        view_->endDrag();
        update();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 50 : 10;
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            view_->dragBy(event->key() == Qt::Key_Left ? -step : step);
            view_->endDrag();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Theme& theme = Theme::of(this);
        p.fillRect(QRectF(width() / 2.0 - 0.5, 0, 1, height()), theme.color(Token::borderSection));
        if (hasFocus())
            p.fillRect(QRectF(width() / 2.0 - 2, 0, 4, height()), theme.color(Token::borderFocus));
        else if (hovered_)
            p.fillRect(QRectF(width() / 2.0 - 2, 0, 4, height()), theme.color(Token::accentPrimary));
    }

private:
    SplitView* view_;
    bool hovered_ = false;
    bool dragging_ = false;
    double last_ = 0;
};

}  // namespace

SplitView::SplitView(QWidget* nav, QWidget* content, Options options, KitPreferences* preferences, QWidget* navHeader,
                     QWidget* parent)
    : QWidget(parent), content_(content), options_(options), preferences_(preferences) {
    setObjectName(QStringLiteral("splitView"));
    navPane_ = new QWidget(this);
    auto* navColumn = new QVBoxLayout(navPane_);
    navColumn->setContentsMargins(0, 0, 0, 0);
    navColumn->setSpacing(10);
    if (navHeader)
        navColumn->addWidget(navHeader);
    navColumn->addWidget(nav, 1);
    handle_ = new SplitHandle(this);
    content_->setParent(this);
    navWidth_ = options_.initialNavWidth;
    if (preferences_) {
        if (const auto saved = preferences_->getDouble(widthKey))
            navWidth_ = *saved;
    }
}

void SplitView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    navWidth_ = SplitLogic::clamp(navWidth_, width(), options_.minNavWidth, options_.maxNavWidthRatio);
    layoutPanes();
}

void SplitView::layoutPanes() {
    const int nav = int(navWidth_);
    navPane_->setGeometry(0, 0, nav, height());
    handle_->setGeometry(nav, 0, handle_->width(), height());
    content_->setGeometry(nav + handle_->width(), 0, qMax(0, width() - nav - handle_->width()), height());
}

void SplitView::dragBy(double delta) {
    navWidth_ = SplitLogic::drag(navWidth_, delta, width(), options_.minNavWidth, options_.maxNavWidthRatio);
    layoutPanes();
}

void SplitView::endDrag() {
    if (preferences_)
        preferences_->setDouble(widthKey, navWidth_);
}

}  // namespace tessary::kit
