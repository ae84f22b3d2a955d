#include "ui/desktop/navigation/DesktopMainNavigationVaultListItem.h"

#include "core/i18n/Translate.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "ui/desktop/navigation/NavigationTile.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextStyles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

namespace tessary {

namespace {

const QColor kInk(255, 255, 255, 204);

QLabel* glyphLabel(kit::Icon icon, QWidget* parent, int quarterTurns = 0) {
    auto* label = new QLabel(parent);
    QPixmap pixmap = kit::Icons::pixmap(icon, 16, kInk);
    if (quarterTurns)
        pixmap = pixmap.transformed(QTransform().rotate(90 * quarterTurns));
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

DesktopMainNavigationVaultListItem::DesktopMainNavigationVaultListItem(
    state::DesktopMainNavigationController& controller, Options options, QWidget* content, QWidget* parent)
    : QWidget(parent), controller_(controller), options_(std::move(options)) {
    setObjectName(QStringLiteral("vaultListHeader"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("vaultListHeaderRow"));
    header_->setCursor(Qt::PointingHandCursor);
    header_->installEventFilter(this);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(options_.slim ? 4 : 12, 6, 8, 6);
    row->setSpacing(6);
    const bool expanded = controller_.vaultExpanded();
    row->addWidget(expanded ? glyphLabel(navigationIcon(0xE91B), header_)
                            : glyphLabel(navigationIcon(0xE926), header_, 1));
    if (options_.slim) {
        QLabel* vaults = glyphLabel(navigationIcon(0xEB08), header_);
        vaults->setToolTip(translate(QStringLiteral("lblVaults")));
        row->addWidget(vaults);
        row->addStretch();
    } else {
        auto* title = new QLabel(translate(QStringLiteral("lblVaults")), header_);
        title->setObjectName(QStringLiteral("vaultListTitle"));
        title->setFont(kit::kitFont(14, 600));
        title->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.8);"));
        row->addWidget(title, 1);
    }
    QMenu* probe = buildMenu();
    const bool hasMenu = !probe->isEmpty();
    delete probe;
    if (hasMenu) {
        menuButton_ = new QToolButton(header_);
        menuButton_->setObjectName(QStringLiteral("vaultListMenuButton"));
        menuButton_->setIcon(kit::Icons::icon(navigationIcon(0xEA50), 16, kInk));
        menuButton_->setAutoRaise(true);
        menuButton_->setCursor(Qt::PointingHandCursor);
        connect(menuButton_, &QToolButton::clicked, this, [this] {
            QMenu* menu = buildMenu();
            connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
            menu->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
        });
        row->addWidget(menuButton_);
    }
    column->addWidget(header_);
    if (content) {
        content->setParent(this);
        content->setVisible(expanded);
        column->addWidget(content, 1);
    }
}

QMenu* DesktopMainNavigationVaultListItem::buildMenu() {
    auto* menu = new QMenu(this);
    if (options_.slim || options_.offline)
        return menu;
    auto add = [&](const QString& key, kit::Icon icon, const std::function<void()>& action) {
        QAction* item = menu->addAction(kit::Icons::icon(icon, 16, palette().color(QPalette::Text)), translate(key));
        item->setObjectName(key);
        connect(item, &QAction::triggered, this, [action] {
            if (action)
                action();
        });
    };
    const kit::Icon download = kit::materialIcon(0xE2C0);
    if (options_.draevo) {
        if (options_.canDownloadOffline)
            add(QStringLiteral("lblDownloadVaultsDataForOffline"), download, options_.downloadAll);
        return menu;
    }
    add(QStringLiteral("lblRefresh"), navigationIcon(0xEA93), options_.refresh);
    if (options_.canAddVaults)
        add(QStringLiteral("lblAddRepository"), navigationIcon(0xE906), options_.addVault);
    if (options_.canDownloadOffline) {
        menu->addSeparator();
        add(QStringLiteral("lblDownloadVaultsDataForOffline"), download, options_.downloadAll);
    }
    return menu;
}

bool DesktopMainNavigationVaultListItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        controller_.setVaultExpanded(!controller_.vaultExpanded());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tessary
