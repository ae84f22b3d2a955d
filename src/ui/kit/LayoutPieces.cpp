#include "ui/kit/LayoutPieces.h"

#include "core/i18n/Translate.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessary::kit {

DesktopLayout::DesktopLayout(QWidget* child, Options options, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("desktopLayout"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (options.showHeader) {
        auto* header = new QWidget(this);
        header->setFixedHeight(60 + 16);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(20, 8, 20, 8);
        row->setSpacing(5);
        if (options.showBack) {
            auto* back = new IconButton(qIcon(59688), translate(QStringLiteral("lblBack")), header, 18);
            back->setObjectName(QStringLiteral("backButton"));
            connect(back, &QPushButton::clicked, this, [this, fn = options.backFunction] {
                if (fn)
                    fn();
                else
                    Q_EMIT this->back();
            });
            row->addWidget(back);
        }
        if (!options.avatarIcon.isNull()) {
            auto* icon = new QLabel(header);
            Theme::follow(icon, [icon, glyph = options.avatarIcon](const Theme& theme) {
                icon->setPixmap(Icons::pixmap(glyph, 32, theme.color(Token::text300), icon->devicePixelRatioF()));
            });
            row->addWidget(icon);
        }
        if (options.leading)
            row->addWidget(options.leading);
        auto* titles = new QVBoxLayout;
        titles->setContentsMargins(10, 0, 0, 0);
        titles->setSpacing(0);
        auto* title = new QLabel(options.title, header);
        title->setObjectName(QStringLiteral("layoutTitle"));
        title->setFont(kitFont(18, 600));
        titles->addWidget(title);
        if (!options.subtitle.isEmpty()) {
            auto* subtitle = new QLabel(translate(options.subtitle), header);
            subtitle->setProperty("kitRole", QStringLiteral("subtitle"));
            titles->addWidget(subtitle);
        }
        row->addLayout(titles, 1);
        if (options.trailing)
            row->addWidget(options.trailing);
        column->addWidget(header);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(options.bodyPadding);
    bodyLayout->addWidget(child);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
}

HeaderContainer::HeaderContainer(Icon icon, const QString& titleKey, const QString& subtitleKey,
                                 const QList<QWidget*>& trailing, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("headerContainer"));
    setProperty("kitRole", QStringLiteral("header"));
    setFixedHeight(65);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(8);
    auto* iconLabel = new QLabel(this);
    Theme::follow(iconLabel, [iconLabel, icon](const Theme& theme) {
        iconLabel->setPixmap(Icons::pixmap(icon, 24, theme.color(Token::text300), iconLabel->devicePixelRatioF()));
    });
    row->addWidget(iconLabel);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(translate(titleKey), this);
    title->setFont(kitFont(18, 600));
    title->setProperty("kitRole", QStringLiteral("headerTitle"));
    titles->addWidget(title);
    if (!subtitleKey.isEmpty()) {
        auto* subtitle = new QLabel(translate(subtitleKey), this);
        subtitle->setProperty("kitRole", QStringLiteral("faint"));
        titles->addWidget(subtitle);
    }
    row->addLayout(titles, 1);
    for (QWidget* widget : trailing)
        row->addWidget(widget);
}

SectionIcon::SectionIcon(const QString& title, Icon icon, bool disabled, QWidget* parent)
    : TapTile(title, parent), title_(title), icon_(icon), disabled_(disabled) {
    setFixedSize(130, 140);
    setTapEnabled(!disabled);
}

void SectionIcon::paintEvent(QPaintEvent*) {
    const Theme& theme = Theme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(5, 5, 110, 130);
    if (isHovered() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme.color(Token::fill400));
        p.drawRoundedRect(box, 5, 5);
    }
    drawFocusRing(p, this, box, 5);
    const QColor iconColor = disabled_ ? theme.color(Token::textDisabled) : QColor::fromRgba(0xFF0068C3);
    p.drawPixmap(QPointF(box.center().x() - 32, 15), Icons::pixmap(icon_, 64, iconColor, devicePixelRatioF()));
    p.setPen(disabled_     ? theme.color(Token::textDisabled)
             : isHovered() ? theme.color(Token::text300)
                           : theme.color(Token::text200));
    p.setFont(kitFont(12, 600));
    p.drawText(QRectF(box.left() + 4, 90, box.width() - 8, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               title_);
}

QTabWidget* makeTabBar(const QStringList& titleKeys, const QList<QWidget*>& views, QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("tabBar"));
    tabs->setDocumentMode(true);
    for (qsizetype i = 0; i < titleKeys.size() && i < views.size(); ++i) {
        auto* scroll = new QScrollArea(tabs);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(views.at(i));
        tabs->addTab(scroll, translate(titleKeys.at(i)));
    }
    return tabs;
}

}  // namespace tessary::kit
