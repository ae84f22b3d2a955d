#include "ui/desktop/navigation/DesktopVaultTitleTile.h"

#include "core/i18n/Translate.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "ui/kit/Avatar.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace tessary {

DesktopVaultTitleTile::DesktopVaultTitleTile(state::DesktopMainNavigationController& controller, Inputs inputs,
                                             QWidget* parent)
    : QWidget(parent), controller_(controller), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("vaultTitleTile"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&controller_, &state::DesktopMainNavigationController::changed, this, &DesktopVaultTitleTile::rebuild);
    rebuild();
}

bool DesktopVaultTitleTile::offline() const {
    return inputs_.isOffline && inputs_.isOffline();
}

std::optional<QString> DesktopVaultTitleTile::vaultId() const {
    if (inputs_.draevo) {
        const auto vault = inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt;
        return vault ? vault->id : std::nullopt;
    }
    const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
    return vault ? vault->id : std::nullopt;
}

bool DesktopVaultTitleTile::isSystemVault() const {
    return inputs_.draevo && vaultId() == QLatin1String(models::kSystemVaultId);
}

QString DesktopVaultTitleTile::title() const {
    if (isSystemVault())
        return translate(QStringLiteral("lblSystemVault"));
    std::optional<QString> name;
    if (inputs_.draevo) {
        const auto vault = inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt;
        name = vault ? vault->name : std::nullopt;
    } else {
        const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
        name = vault ? vault->name : std::nullopt;
    }
    return name ? *name : translate(QStringLiteral("Unknown vault"));
}

QString DesktopVaultTitleTile::subtitle() const {
    std::optional<QString> description;
    if (inputs_.draevo) {
        const auto vault = inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt;
        description = vault ? vault->description : std::nullopt;
    } else {
        const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
        description = vault ? vault->description : std::nullopt;
    }
    return description && !description->isEmpty() ? *description : translate(QStringLiteral("lblVault"));
}

bool DesktopVaultTitleTile::showsOfflineMark() const {
    if (!controller_.canDownloadOffline(inputs_.draevo))
        return false;
    if (inputs_.draevo) {
        const auto vault = inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt;
        return vault && vault->offlineEntriesLoaded && vault->isAllowedOffline.value_or(true);
    }
    const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
    return vault && vault->offlineEntriesLoaded;
}

bool DesktopVaultTitleTile::hasMenu() const {
    return !isSystemVault();
}

// The preset that lets a user see a vault and do nothing in it.
bool DesktopVaultTitleTile::isRestricted(const Json& permission) {
    if (!permission.is_object())
        return false;
    models::VaultPermission preset;
    Json expected = preset.toJson();
    for (auto it = expected.begin(); it != expected.end(); ++it)
        it.value() = false;
    expected["viewVault"] = true;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (permission.value(it.key(), false) != it.value())
            return false;
    return true;
}

void DesktopVaultTitleTile::rebuild() {
    delete body_;
    body_ = new QWidget(this);
    layout()->addWidget(body_);
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(12);
    const QString name = title();
    if (isSystemVault()) {
        auto* icon = new QLabel(body_);
        icon->setPixmap(kit::Icons::pixmap(kit::materialIcon(0xE1DB), 36, palette().color(QPalette::Text)));
        row->addWidget(icon);
    } else {
        kit::Avatar::Options options;
        options.size = 32;
        options.radius = 16;
        row->addWidget(new kit::Avatar(name, options, body_));
    }
    auto* lines = new QVBoxLayout();
    lines->setSpacing(2);
    auto* titleRow = new QHBoxLayout();
    if (showsOfflineMark()) {
        auto* mark = new QLabel(body_);
        mark->setObjectName(QStringLiteral("offlineMark"));
        mark->setPixmap(kit::Icons::pixmap(kit::materialIcon(0xE2C0), 18, palette().color(QPalette::Text)));
        mark->setToolTip(translate(QStringLiteral("VaultDataForOfflineDownloaded")));
        titleRow->addWidget(mark);
    }
    auto* titleLabel = new QLabel(name, body_);
    titleLabel->setObjectName(QStringLiteral("vaultTitle"));
    titleLabel->setFont(kit::kitFont(16, 600));
    titleLabel->setWordWrap(true);
    titleRow->addWidget(titleLabel, 1);
    lines->addLayout(titleRow);
    if (!isSystemVault()) {
        auto* sub = new QLabel(subtitle(), body_);
        sub->setObjectName(QStringLiteral("vaultSubtitle"));
        sub->setWordWrap(true);
        lines->addWidget(sub);
    }
    row->addLayout(lines, 1);
    // The switch starts from whether the vault on screen is the default.
    const auto id = vaultId();
    const auto landing = inputs_.draevo
                             ? (controller_.defaultDraevoVault() ? controller_.defaultDraevoVault()->id : std::nullopt)
                             : (controller_.defaultVault() ? controller_.defaultVault()->id : std::nullopt);
    switchValue_ = id && landing == id;
    if (hasMenu()) {
        auto* button = new QToolButton(body_);
        button->setObjectName(QStringLiteral("vaultMenuButton"));
        button->setAutoRaise(true);
        button->setIcon(kit::Icons::icon(kit::materialIcon(0xE5D4), 16, palette().color(QPalette::Text)));
        connect(button, &QToolButton::clicked, this, [this, button] {
            QMenu* menu = buildMenu();
            connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
        row->addWidget(button, 0, Qt::AlignTop);
    }
}

QMenu* DesktopVaultTitleTile::buildMenu() {
    auto* menu = new QMenu(this);
    if (!hasMenu())
        return menu;
    const bool isOffline = offline();
    // The switch item: pressing the row does nothing, the switch itself changes the default.
    auto* holder = new QWidget(menu);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(12, 4, 12, 4);
    row->addWidget(new QLabel(translate(QStringLiteral("lblDefaultRepository")), holder), 1);
    auto* toggle = new QCheckBox(holder);
    toggle->setObjectName(QStringLiteral("defaultSwitch"));
    toggle->setChecked(switchValue_);
    toggle->setEnabled(!isOffline);
    row->addWidget(toggle);
    connect(toggle, &QCheckBox::toggled, this, [this](bool on) { setDefault(on); });
    auto* item = new QWidgetAction(menu);
    item->setObjectName(QStringLiteral("lblDefaultRepository"));
    item->setDefaultWidget(holder);
    menu->addAction(item);

    bool favorite = false;
    if (inputs_.draevo) {
        const auto vault = inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt;
        favorite = vault && controller_.isFavorite(*vault);
    } else {
        const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
        favorite = vault && controller_.isFavorite(*vault);
    }
    const QString key = favorite ? QStringLiteral("lblRemoveFromFavorites") : QStringLiteral("lblAddToFavorites");
    QAction* fav = menu->addAction(
        kit::Icons::icon(kit::materialIcon(favorite ? 0xE838 : 0xE83A), 16, palette().color(QPalette::Text)),
        translate(key));
    fav->setObjectName(key);
    fav->setEnabled(!isOffline);
    connect(fav, &QAction::triggered, this, [this] {
        if (inputs_.draevo) {
            if (const auto vault = inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt)
                controller_.toggleDraevoVaultFavorite(*vault);
        } else if (const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt) {
            controller_.toggleVaultFavorite(*vault);
        }
    });

    if (!inputs_.draevo && !isOffline) {
        const auto vault = inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
        const auto user = inputs_.userId ? inputs_.userId() : std::nullopt;
        Json own;
        if (vault && vault->vaultPermissions && user && vault->vaultPermissions->users.is_object())
            own = vault->vaultPermissions->users.value(user->toStdString(), Json());
        const bool manage = vault && (inputs_.mayManage ? inputs_.mayManage(*vault) : false);
        if (vault && !isRestricted(own) && manage) {
            menu->addSeparator();
            QAction* edit =
                menu->addAction(kit::Icons::icon(kit::materialIcon(0xE3C9), 16, palette().color(QPalette::Text)),
                                translate(QStringLiteral("lblVaultPermissionEdit")));
            edit->setObjectName(QStringLiteral("lblVaultPermissionEdit"));
            const QString host = inputs_.instanceUrl;
            connect(edit, &QAction::triggered, this, [this, host] {
                if (inputs_.openUrl && !host.isEmpty())
                    inputs_.openUrl(QUrl(QStringLiteral("https://") + host + QStringLiteral("/administration/vaults")));
                rebuild();
            });
        }
    }
    return menu;
}

// One save of the vault on screen, awaited; a refused save puts the switch back.
QFuture<bool> DesktopVaultTitleTile::setDefault(bool on) {
    if (offline())
        return QtFuture::makeReadyFuture(false);
    const bool previous = switchValue_;
    switchValue_ = on;
    QFuture<bool> saved;
    if (inputs_.draevo) {
        const auto vault = on && inputs_.draevoVault ? inputs_.draevoVault() : std::nullopt;
        saved = controller_.setDefaultDraevoVault(vault);
    } else {
        const auto vault = on && inputs_.kestrinVault ? inputs_.kestrinVault() : std::nullopt;
        saved = controller_.setDefaultBusinessVault(vault);
    }
    QPointer<DesktopVaultTitleTile> self(this);
    return saved.then(this, [self, previous](bool kept) {
        if (self && !kept)
            self->switchValue_ = previous;
        return kept;
    });
}

}  // namespace tessary
