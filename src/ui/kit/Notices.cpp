#include "ui/kit/Notices.h"

#include "core/i18n/Translate.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {

const char* const noticeName = "noticeCard";

}  // namespace

NoticeCard::NoticeCard(QWidget* window, const QString& message, const QColor& color, const QString& title,
                       const NoticeOptions& options)
    : QFrame(window), color_(color), title_(title), message_(message), duration_(options.durationMs.value_or(2000)) {
    setObjectName(QString::fromLatin1(noticeName));
    setAccessibleName(message);
    setFixedWidth(400);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 10, 4, 10);
    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    if (!title.isEmpty()) {
        auto* titleLabel = new QLabel(title, this);
        titleLabel->setObjectName(QStringLiteral("noticeTitle"));
        titleLabel->setProperty("kitRole", QStringLiteral("noticeTitle"));
        column->addWidget(titleLabel);
    }
    auto* messageLabel = new QLabel(message, this);
    messageLabel->setObjectName(QStringLiteral("noticeMessage"));
    messageLabel->setProperty("kitRole", QStringLiteral("noticeMessage"));
    messageLabel->setWordWrap(true);
    column->addWidget(messageLabel);
    if (options.reserveSettingsBand)
        column->addSpacing(40);
    row->addLayout(column, 1);
    auto* close = new IconButton(qIcon(59710), translate(QStringLiteral("lblClose")), this, 20);
    close->setObjectName(QStringLiteral("noticeClose"));
    row->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &QObject::deleteLater);
    window->installEventFilter(this);
    adjustSize();
    place();
    show();
    raise();
    QTimer::singleShot(duration_, this, &QObject::deleteLater);
}

void NoticeCard::place() {
    QWidget* window = parentWidget();
    move(window->width() - width() - 16, 16);
}

bool NoticeCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void NoticeCard::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 5, 5);
    p.fillPath(shape, ColorMath::darkenOrBrighten(color_, theme.isDark()));
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 1, 5, height() - 2), color_);
    p.setClipping(false);
    p.setPen(QPen(theme.color(Token::borderDefault), 1));
    p.drawPath(shape);
}

QString Notices::titleForColor(const QColor& color, const Theme& theme) {
    if (color.rgba() == theme.color(Pair::getErrorColor).rgba())
        return QStringLiteral("lblError");
    if (color.rgba() == theme.color(Token::accentSuccess400).rgba())
        return QStringLiteral("lblSuccess");
    return {};
}

NoticeCard* Notices::current(QWidget* window) {
    // Recursively: a notice raised while a dialog was open lives on that dialog's layer.
    return DialogHost::baseWindow(window)->findChild<NoticeCard*>(QString::fromLatin1(noticeName));
}

NoticeCard* Notices::show(QWidget* window, const QString& messageKey, const QColor& color,
                          const NoticeOptions& options) {
    QWidget* host = DialogHost::baseWindow(window);
    // A new notice always replaces the one on screen.
    for (NoticeCard* old : host->findChildren<NoticeCard*>(QString::fromLatin1(noticeName))) {
        old->hide();
        old->setObjectName(QString());
        old->deleteLater();
    }
    const QString titleKey = options.title.isNull() ? titleForColor(color, Theme::of(host)) : options.title;
    const QString title = options.showTitle && !titleKey.isEmpty() ? translate(titleKey) : QString();
    // Over an open dialog the notice goes on the topmost layer, above its barrier; the layer covers the
    // whole window, so the notice keeps its place in the top right corner.
    ModalLayer* layer = DialogHost::of(host).top();
    QWidget* parent = layer ? static_cast<QWidget*>(layer) : host;
    return new NoticeCard(parent, translate(messageKey), color, title, options);
}

}  // namespace tessary::kit
