#include "ui/desktop/navigation/NavigationTile.h"

#include "ui/kit/TextStyles.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace tessary {

namespace {

constexpr int kIconSize = 16;

}  // namespace

kit::Icon navigationIcon(char32_t productGlyph) {
    struct Row {
        char32_t product;
        char32_t material;
    };
    static constexpr Row rows[] = {
        {59869, 0xE838},   // favourites: star
        {60748, 0xE897},   // private vault: lock
        {60325, 0xE8B8},   // system group: settings
        {60927, 0xE1DB},   // system vault: storage
        {59659, 0xE8E8},   // administration: verified user
        {59657, 0xE869},   // utilities: build
        {60062, 0xE26B},   // reports: chart
        {60272, 0xE887},   // help
        {0xEA50, 0xE5D4},  // more
        {0xEA93, 0xE5D5},  // refresh
        {0xE906, 0xE145},  // add
        {0xEB08, 0xE2C7},  // vaults: folder
        {0xE91B, 0xE5CF},  // expanded chevron
        {0xE926, 0xE5CF},  // folded chevron (turned)
        {0xEA2B, 0xE875},  // Draevo server
        {0xEBD4, 0xE7FD},  // Kestrin Personal
        {0xEA2E, 0xE0AF},  // Kestrin Business
        {60086, 0xE8B6},   // search
        {59710, 0xE5CD},   // clear
    };
    for (const Row& row : rows)
        if (row.product == productGlyph)
            return kit::materialIcon(row.material);
    return kit::qIcon(productGlyph);
}

NavigationTile::NavigationTile(Options options, QWidget* parent)
    : kit::TapTile(options.label, parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("navigationTile"));
    setTapEnabled(options_.enabled);
    setCursor(options_.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setToolTip(options_.slim ? options_.label : options_.tooltip);
    setAccessibleName(options_.label);
}

QSize NavigationTile::sizeHint() const {
    if (options_.slim)
        return {40, 32};
    return {200, options_.maxLines > 1 ? 40 : 30};
}

QMenu* NavigationTile::buildMenu() {
    auto* menu = new QMenu(this);
    if (menuBuilder)
        menuBuilder(*menu);
    return menu;
}

void NavigationTile::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = buildMenu();
    if (!menu->isEmpty())
        menu->popup(event->globalPos());
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    if (menu->isEmpty())
        menu->deleteLater();
}

void NavigationTile::hoverChanged() {
    if (options_.enabled && onHover)
        onHover(isHovered());
    update();
}

void NavigationTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal opacity = options_.enabled ? 0.8 : 0.4;
    QColor ink = Qt::white;
    ink.setAlphaF(opacity);
    const bool lit = options_.selected || options_.highlighted || (options_.enabled && isHovered());
    QRectF box = QRectF(rect()).adjusted(4, 1, -4, -1);
    if (options_.slim)
        box = QRectF(rect().center().x() - 16.0, rect().center().y() - 14.0, 32, 28);
    if (lit) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawRoundedRect(box, 4, 4);
    }
    kit::drawFocusRing(p, this, box, 4);
    const QRectF glyph(options_.slim ? box.center().x() - kIconSize / 2.0 : box.left() + 8,
                       box.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
    if (!options_.initials.isNull()) {
        QColor circle = QColor::fromHsl(int(qHash(options_.label) % 360), 120, 110);
        circle.setAlphaF(options_.enabled ? 1.0 : 0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(circle);
        p.drawEllipse(glyph);
        p.setPen(ink);
        p.setFont(kit::kitFont(8, 600));
        p.drawText(glyph, Qt::AlignCenter, options_.initials);
    } else if (!options_.icon.isNull()) {
        p.drawPixmap(glyph.topLeft(), kit::Icons::pixmap(options_.icon, kIconSize, ink, devicePixelRatioF()));
    }
    if (options_.slim)
        return;
    p.setPen(ink);
    p.setFont(kit::kitFont(options_.fontSize, options_.fontWeight));
    const QRectF text(glyph.right() + 8, box.top(), box.right() - glyph.right() - 12, box.height());
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | (options_.maxLines > 1 ? Qt::TextWordWrap : 0);
    const QString shown = options_.maxLines > 1
                              ? options_.label
                              : p.fontMetrics().elidedText(options_.label, Qt::ElideRight, int(text.width()));
    p.drawText(text, flags, shown);
}

}  // namespace tessary
