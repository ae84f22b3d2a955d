#include "ui/desktop/navigation/DesktopMainNavigation.h"

#include "core/i18n/Translate.h"
#include "core/services/draevo/DraevoStateHolders.h"
#include "ui/desktop/navigation/DesktopMainNavigationVaultListItem.h"
#include "ui/desktop/navigation/NavigationTile.h"
#include "ui/kit/Avatar.h"
#include "ui/kit/Debouncer.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessary {

using models::DraevoVault;
using models::MenuIndex;
using models::Vault;

namespace {

const QString kWhite = QStringLiteral("color: rgba(255,255,255,0.8);");

bool isDraevo(const state::NavigationSpace& space) {
    return std::holds_alternative<DraevoApplication>(space);
}

bool isPersonal(const state::NavigationSpace& space) {
    const auto* kestrin = std::get_if<BusinessApplication>(&space);
    return kestrin && kestrin->isPersonal == 1;
}

QString initialsOf(const QString& name) {
    return kit::avatarInitials(name);
}

QLabel* whiteLabel(const QString& text, int size, int weight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(kit::kitFont(size, weight));
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("navigationDivider"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.12);"));
    return line;
}

}  // namespace

DesktopMainNavigation::DesktopMainNavigation(state::DesktopMainNavigationController& controller,
                                             NavigationInputs inputs, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      inputs_(std::move(inputs)),
      entering_(std::make_unique<kit::Debouncer>(kEnterDelayMs, inputs_.scheduler)),
      leaving_(std::make_unique<kit::Debouncer>(kLeaveDelayMs, inputs_.scheduler)) {
    setObjectName(QStringLiteral("mainNavigation"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    connect(&controller_, &state::DesktopMainNavigationController::changed, this,
            &DesktopMainNavigation::scheduleRebuild);
    rebuild();
}

DesktopMainNavigation::~DesktopMainNavigation() {
    entering_->dispose();
    leaving_->dispose();
}

bool DesktopMainNavigation::offline() const {
    return inputs_.isOffline && inputs_.isOffline();
}

MenuIndex DesktopMainNavigation::menuIndex() const {
    return inputs_.menuIndex ? inputs_.menuIndex() : MenuIndex::empty;
}

void DesktopMainNavigation::scheduleRebuild() {
    if (rebuildQueued_)
        return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        rebuild();
    });
}

void DesktopMainNavigation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window).lightness() > 128 ? QColor(0x1b, 0x2a, 0x4a)
                                                                           : QColor(0x17, 0x19, 0x1f));
}

// Hovering never widens the column: it only shows the toggle button, a little after the pointer came and
// a little longer after it left, unless it left onto the button.
void DesktopMainNavigation::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    controller_.setIsHoverMainMenu(true);
    state::DesktopMainNavigationController* controller = &controller_;
    entering_->run([controller] { controller->setShowMainNavigationToggle(true); });
}

void DesktopMainNavigation::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    controller_.setIsHoverMainMenu(false);
    state::DesktopMainNavigationController* controller = &controller_;
    leaving_->run([controller] {
        if (!controller->isHoverMainNavigationToggle())
            controller->setShowMainNavigationToggle(false);
    });
}

void DesktopMainNavigation::rebuild() {
    const bool searchHadFocus = search_ && (search_->hasFocus() || window()->focusWidget() == search_);
    // Rebuilds run from the event loop (or a direct call), never from inside one of the old entries.
    delete body_;
    const bool slim = controller_.isSlimMenu();
    setFixedWidth(slim ? kSlimWidth : kOpenWidth);
    body_ = new QWidget(this);
    auto* layout = new QVBoxLayout(body_);
    layout->setContentsMargins(slim ? 4 : 8, 12, slim ? 4 : 8, 12);
    layout->setSpacing(4);
    column_->addWidget(body_);
    const auto space = inputs_.currentApplication ? inputs_.currentApplication() : std::nullopt;
    if (!space)
        return;
    const bool draevo = isDraevo(*space);
    const bool personal = isPersonal(*space);
    const bool online = !offline();
    layout->addWidget(logo(*space));
    if (!personal) {
        layout->addWidget(vaultSection(*space), controller_.vaultExpanded() ? 1 : 0);
        layout->addWidget(divider(body_));
    }
    addItem(layout, QStringLiteral("lblFavoriteEntries"), kFavoritesGlyph, inputs_.openFavorites, online, false, 14,
            600);
    addPrivateVault(layout, *space);
    if (personal || !controller_.vaultExpanded())
        layout->addStretch(1);
    layout->addWidget(divider(body_));
    const auto index = menuIndex();
    auto navigate = [this](MenuIndex to) {
        return [this, to] {
            if (inputs_.navigateToMenuIndex)
                inputs_.navigateToMenuIndex(to);
        };
    };
    if (draevo) {
        const auto& app = std::get<DraevoApplication>(*space);
        if (app.isAdmin == 1) {
            addGroup(layout, QStringLiteral("lblSystem"), kSystemGlyph, [&](QVBoxLayout* group) {
                const auto system = inputs_.draevoSystemVault ? inputs_.draevoSystemVault() : std::nullopt;
                if (system)
                    addItem(group, QStringLiteral("lblSystemVault"), kSystemVaultGlyph, inputs_.openSystemVault,
                            online || system->offlineEntriesLoaded, index == MenuIndex::systemVault);
                addItem(group, QStringLiteral("lblAdministration"), kAdministrationGlyph,
                        navigate(MenuIndex::administration), online, index == MenuIndex::administration);
            });
        }
    } else {
        const auto user = controller_.currentUser();
        const bool admin = user && user->isAdministrator.value_or(false);
        const bool anyAdmin = inputs_.hasAdminPermission && inputs_.hasAdminPermission();
        if (personal || admin || anyAdmin) {
            addGroup(layout, QStringLiteral("lblSystem"), kSystemGlyph, [&](QVBoxLayout* group) {
                if (!personal && admin)
                    addItem(group, QStringLiteral("lblSystemVault"), kSystemVaultGlyph, inputs_.openSystemVault,
                            online || controller_.isSystemVaultOfflineLoaded(), index == MenuIndex::systemVault);
                NavigationTile* administration =
                    addItem(group, QStringLiteral("lblAdministration"), kAdministrationGlyph,
                            navigate(MenuIndex::administration), online, index == MenuIndex::administration);
                administration->menuBuilder = [this](QMenu& menu) {
                    QAction* refresh = menu.addAction(translate(QStringLiteral("lblRefresh")));
                    refresh->setObjectName(QStringLiteral("lblRefresh"));
                    connect(refresh, &QAction::triggered, this, [this] {
                        if (inputs_.refreshAdministration)
                            inputs_.refreshAdministration();
                    });
                };
            });
            layout->addWidget(divider(body_));
        }
    }
    addGroup(layout, QStringLiteral("lblUtilities"), kUtilitiesGlyph, [&](QVBoxLayout* group) {
        const auto draevoUser = controller_.currentDraevoUser();
        const bool showReports = !draevo || (draevoUser && draevoUser->userSecurity &&
                                             draevoUser->userSecurity->isAdministrator.value_or(false));
        if (showReports)
            addItem(group, QStringLiteral("lblReports"), kReportsGlyph, navigate(MenuIndex::reports), online,
                    index == MenuIndex::reports);
        if (!inputs_.forumUrl.isEmpty())
            addItem(
                group, QStringLiteral("lblHelp"), kHelpGlyph,
                [this] {
                    if (inputs_.openUrl)
                        inputs_.openUrl(QUrl(inputs_.forumUrl + QStringLiteral("/product/tessary")));
                },
                online, false);
    });
    if (draevo)
        layout->addWidget(divider(body_));
    if (searchHadFocus && search_) {
        search_->setFocus();
        search_->end(false);
    }
}

QWidget* DesktopMainNavigation::logo(const state::NavigationSpace& space) {
    auto* box = new QWidget(body_);
    box->setObjectName(QStringLiteral("navigationLogo"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 4, 4, 12);
    const int size = controller_.isSlimMenu() ? 36 : 32;
    auto* mark = new QLabel(box);
    mark->setPixmap(kit::Icons::pixmap(
        navigationIcon(char32_t(state::DesktopMainNavigationController::getCurrentLogo(space))), size, Qt::white));
    if (controller_.isSlimMenu()) {
        row->addStretch();
        row->addWidget(mark);
        row->addStretch();
        mark->setToolTip(translate(state::DesktopMainNavigationController::getCurrentTitle(space)));
        return box;
    }
    row->addWidget(mark);
    auto* lines = new QVBoxLayout();
    lines->setSpacing(0);
    lines->addWidget(whiteLabel(QStringLiteral("Quorvane"), 15, 700, box));
    QLabel* title = whiteLabel(translate(state::DesktopMainNavigationController::getCurrentTitle(space)), 15, 400, box);
    title->setObjectName(QStringLiteral("navigationTitle"));
    lines->addWidget(title);
    row->addLayout(lines, 1);
    return box;
}

NavigationTile* DesktopMainNavigation::addItem(QVBoxLayout* into, const QString& key, char32_t glyph,
                                               std::function<void()> tap, bool enabled, bool selected, int fontSize,
                                               int weight) {
    NavigationTile::Options options;
    options.label = translate(key);
    options.icon = navigationIcon(glyph);
    options.slim = controller_.isSlimMenu();
    options.enabled = enabled;
    options.selected = selected;
    options.highlighted = options.slim && controller_.currentIconHover() == int(glyph);
    options.fontSize = fontSize;
    options.fontWeight = weight;
    auto* tile = new NavigationTile(options, body_);
    tile->setProperty("key", key);
    connect(tile, &NavigationTile::tapped, this, [tap] {
        if (tap)
            tap();
    });
    if (options.slim)
        tile->onHover = [this, glyph](bool in) {
            controller_.setCurrentIconHover(in ? std::optional<int>(int(glyph)) : std::nullopt);
        };
    into->addWidget(tile);
    return tile;
}

void DesktopMainNavigation::addGroup(QVBoxLayout* into, const QString& titleKey, char32_t glyph,
                                     const std::function<void(QVBoxLayout*)>& fill) {
    auto* group = new QWidget(body_);
    group->setObjectName(titleKey);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* header = new QToolButton(group);
    header->setObjectName(QStringLiteral("groupHeader"));
    header->setAutoRaise(true);
    header->setCheckable(true);
    header->setChecked(true);
    header->setCursor(Qt::PointingHandCursor);
    header->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));
    if (controller_.isSlimMenu()) {
        QColor dim = Qt::white;
        dim.setAlphaF(0.4f);
        header->setIcon(kit::Icons::icon(navigationIcon(glyph), 16, dim));
        header->setToolTip(translate(titleKey));
    } else {
        header->setText(translate(titleKey));
        header->setFont(kit::kitFont(14, 600));
        header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        header->setIcon(kit::Icons::icon(navigationIcon(0xE91B), 16, Qt::white));
    }
    layout->addWidget(header);
    auto* entries = new QWidget(group);
    auto* entryLayout = new QVBoxLayout(entries);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    entryLayout->setSpacing(4);
    fill(entryLayout);
    layout->addWidget(entries);
    connect(header, &QToolButton::toggled, entries, &QWidget::setVisible);
    into->addWidget(group);
}

void DesktopMainNavigation::addPrivateVault(QVBoxLayout* into, const state::NavigationSpace& space) {
    const bool online = !offline();
    const auto index = menuIndex();
    std::function<void()> open = [this] {
        if (inputs_.openPrivateVault)
            inputs_.openPrivateVault();
    };
    NavigationTile* tile = nullptr;
    if (isDraevo(space)) {
        const auto mine = inputs_.draevoPrivateVault ? inputs_.draevoPrivateVault() : std::nullopt;
        if (!mine)
            return;
        tile = addItem(into, QStringLiteral("lblPrivateVault"), kPrivateVaultGlyph, open,
                       online || mine->offlineEntriesLoaded, index == MenuIndex::userVault, 14, 600);
        const DraevoVault vault = *mine;
        tile->menuBuilder = [this, vault, online](QMenu& menu) {
            if (!online)
                return;
            const auto user = controller_.currentDraevoUser();
            const auto userId = user && user->id ? user->id : std::nullopt;
            const auto current = controller_.defaultDraevoVault();
            if (!current || current->id != vault.id) {
                QAction* item = menu.addAction(translate(QStringLiteral("lblSetAsDefault")));
                item->setObjectName(QStringLiteral("lblSetAsDefault"));
                connect(item, &QAction::triggered, this, [this, vault] { controller_.setDefaultDraevoVault(vault); });
            }
            if (controller_.canDownloadOffline(true) && vault.isAllowedOffline.value_or(false)) {
                const bool update = vault.offlineEntriesLoaded;
                const QString key = update ? QStringLiteral("lblUpdateVaultDataOffline")
                                           : QStringLiteral("lblDownloadVaultDataForOffline");
                QAction* item = menu.addAction(translate(key));
                item->setObjectName(key);
                connect(item, &QAction::triggered, this,
                        [this, vault, update] { controller_.downloadDraevoVaultDataForOffline(vault, update, true); });
            }
        };
        return;
    }
    const bool personal = isPersonal(space);
    const bool available = inputs_.userVaultAvailable && inputs_.userVaultAvailable();
    if (!personal && !available)
        return;
    tile =
        addItem(into, QStringLiteral("lblPrivateVault"), kPrivateVaultGlyph, open,
                personal || online || controller_.isUserVaultOfflineLoaded(), index == MenuIndex::userVault, 14, 600);
    tile->menuBuilder = [this, online](QMenu& menu) {
        const auto user = controller_.currentUser();
        if (!online || !user || !user->vaultId)
            return;
        const auto landing = user->settings ? user->settings->landingVaultId : std::nullopt;
        Vault own;
        own.id = user->vaultId;
        own.type = 0;
        if (landing != user->vaultId) {
            QAction* item = menu.addAction(translate(QStringLiteral("lblSetAsDefault")));
            item->setObjectName(QStringLiteral("lblSetAsDefault"));
            connect(item, &QAction::triggered, this, [this, own] { controller_.setDefaultBusinessVault(own); });
        }
        if (controller_.canDownloadOffline(false)) {
            const bool update = controller_.isUserVaultOfflineLoaded();
            const QString key =
                update ? QStringLiteral("lblUpdateVaultDataOffline") : QStringLiteral("lblDownloadVaultDataForOffline");
            QAction* item = menu.addAction(translate(key));
            item->setObjectName(key);
            connect(item, &QAction::triggered, this,
                    [this, own, update] { controller_.downloadVaultDataForOffline(own, update); });
        }
    };
}

QWidget* DesktopMainNavigation::vaultSection(const state::NavigationSpace& space) {
    const bool draevo = isDraevo(space);
    DesktopMainNavigationVaultListItem::Options options;
    options.draevo = draevo;
    options.slim = controller_.isSlimMenu();
    options.offline = offline();
    options.canAddVaults = !draevo && inputs_.canAddVaults && inputs_.canAddVaults();
    options.canDownloadOffline = controller_.canDownloadOffline(draevo);
    options.refresh = [this, space] {
        controller_.clearLoadedApplication();
        controller_.refreshVaults(space);
    };
    if (const auto* kestrin = std::get_if<BusinessApplication>(&space)) {
        const QString host = kestrin->url.value_or(QString());
        options.addVault = [this, host] {
            if (inputs_.openUrl && !host.isEmpty())
                inputs_.openUrl(QUrl(QStringLiteral("https://") + host + QStringLiteral("/administration/vaults")));
        };
    }
    options.downloadAll = [this, draevo] {
        if (draevo)
            controller_.downloadDraevoVaultsForOffline();
        else
            controller_.downloadBusinessVaultsForOffline();
    };
    QWidget* content = controller_.vaultExpanded() ? vaultList(space) : nullptr;
    auto* section = new DesktopMainNavigationVaultListItem(controller_, options, content, body_);
    return section;
}

QWidget* DesktopMainNavigation::searchBox(const state::NavigationSpace& space) {
    auto* field = new QLineEdit(body_);
    field->setObjectName(QStringLiteral("vaultSearch"));
    field->setFixedSize(controller_.isSlimMenu() ? 85 : 225, 32);
    field->setPlaceholderText(
        translate(controller_.isSlimMenu() ? QStringLiteral("lblSearch") : QStringLiteral("lblSearchVaultsByName")));
    field->addAction(kit::Icons::icon(navigationIcon(60086), 16, QColor(255, 255, 255, 160)),
                     QLineEdit::LeadingPosition);
    field->setText(controller_.searchText());
    field->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: rgba(255,255,255,0.08); border: none; "
                       "border-radius: 4px; padding-left: 2px; }"));
    if (controller_.isSearching()) {
        QAction* clear =
            field->addAction(kit::Icons::icon(navigationIcon(59710), 14, Qt::white), QLineEdit::TrailingPosition);
        clear->setObjectName(QStringLiteral("clearSearch"));
        connect(clear, &QAction::triggered, this, [this] {
            controller_.setIsSearching(false);
            controller_.setSearchText(QString());
        });
    }
    connect(field, &QLineEdit::textEdited, this, [this, space](const QString& text) {
        controller_.setSearchText(text);
        controller_.setIsSearching(!text.isEmpty());
        controller_.searchVaults(text, space);
    });
    search_ = field;
    return field;
}

QWidget* DesktopMainNavigation::vaultList(const state::NavigationSpace& space) {
    const bool draevo = isDraevo(space);
    const bool loading = controller_.loadingVaults();
    const bool searching = controller_.isSearching();
    auto* box = new QWidget();
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    auto* rows = new QWidget(box);
    auto* rowLayout = new QVBoxLayout(rows);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    auto heading = [&](const QString& key) {
        QLabel* label = whiteLabel(translate(key), 12, 600, rows);
        label->setObjectName(QStringLiteral("heading"));
        label->setProperty("key", key);
        if (controller_.isSlimMenu()) {
            label->setAlignment(Qt::AlignCenter);
            QFont font = label->font();
            // Shrunk to one line in the slim column, down to 8 pt.
            for (int size = 12; size > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > kSlimWidth - 12;
                 --size)
                font.setPixelSize(size - 1);
            label->setFont(font);
        }
        label->setContentsMargins(controller_.isSlimMenu() ? 0 : 8, 6, 0, 2);
        rowLayout->addWidget(label);
    };
    bool reachable = true;
    if (draevo && offline()) {
        const auto& all = controller_.allDraevoVaults();
        reachable = std::any_of(all.cbegin(), all.cend(), [](const DraevoVault& v) { return v.offlineEntriesLoaded; });
    }
    const bool hasVaults = draevo ? !controller_.allDraevoVaults().isEmpty() : !controller_.allVaults().isEmpty();
    if ((draevo ? reachable : hasVaults) || loading) {
        layout->addWidget(searchBox(space), 0, Qt::AlignHCenter);
    } else {
        QLabel* none = whiteLabel(translate(QStringLiteral("lblNoVaultAccessible")), 12, 400, box);
        none->setObjectName(QStringLiteral("noVaultAccessible"));
        none->setWordWrap(true);
        none->setContentsMargins(8, 4, 8, 4);
        layout->addWidget(none);
    }
    if (searching && (!draevo || hasVaults || loading))
        heading(QStringLiteral("lblAllVaults"));
    if (searching && !loading && (!draevo || reachable)) {
        for (const Vault& vault : controller_.searchedVaults())
            rowLayout->addWidget(kestrinRow(vault));
        for (const DraevoVault& vault : controller_.searchedDraevoVaults())
            rowLayout->addWidget(draevoRow(vault));
    }
    if (loading) {
        auto* bar = new QProgressBar(box);
        bar->setObjectName(QStringLiteral("vaultsLoading"));
        bar->setRange(0, 0);
        bar->setFixedHeight(1);
        bar->setTextVisible(false);
        layout->addWidget(bar);
    }
    if (!searching && !loading && reachable) {
        // "lblAllVaults" above the first other vault, else "lblFavorites" above the first row.
        auto headingFor = [&](int i, const std::optional<QString>& id, const std::optional<QString>& firstOther) {
            if (firstOther && id == firstOther)
                heading(QStringLiteral("lblAllVaults"));
            else if (i == 0)
                heading(QStringLiteral("lblFavorites"));
        };
        if (draevo) {
            const auto& all = controller_.allDraevoVaults();
            const auto first = controller_.firstOtherDraevoVault();
            for (int i = 0; i < all.size(); ++i) {
                headingFor(i, all[i].id, first ? first->id : std::nullopt);
                rowLayout->addWidget(draevoRow(all[i]));
            }
        } else {
            const auto& all = controller_.allVaults();
            const auto first = controller_.firstOtherVault();
            for (int i = 0; i < all.size(); ++i) {
                headingFor(i, all[i].id, first ? first->id : std::nullopt);
                rowLayout->addWidget(kestrinRow(all[i]));
            }
        }
    }
    rowLayout->addStretch(1);
    auto* scroll = new QScrollArea(box);
    scroll->setObjectName(QStringLiteral("vaultScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; } "
                       "QScrollBar:vertical { width: 4px; background: transparent; }"));
    scroll->setWidget(rows);
    layout->addWidget(scroll, 1);
    return box;
}

NavigationTile* DesktopMainNavigation::kestrinRow(const Vault& vault) {
    const bool pam = vault.isPam();
    const bool enabled = (!offline() || vault.offlineEntriesLoaded) && !pam;
    NavigationTile::Options options;
    options.label = vault.name.value_or(QString());
    options.initials = initialsOf(options.label);
    options.slim = controller_.isSlimMenu();
    options.enabled = enabled;
    const auto current = inputs_.currentVaultId ? inputs_.currentVaultId() : std::nullopt;
    options.selected = current && current == vault.id && menuIndex() == MenuIndex::vaults;
    options.highlighted = options.slim && controller_.currentVaultHover() == vault.id;
    options.tooltip = pam ? translate(QStringLiteral("NotSupportedYet")) : QString();
    auto* row = new NavigationTile(options);
    row->setObjectName(QStringLiteral("vaultRow"));
    row->setProperty("vaultId", vault.id.value_or(QString()));
    connect(row, &NavigationTile::tapped, this, [this, vault] { openKestrinVault(vault); });
    if (options.slim)
        row->onHover = [this, id = vault.id](bool in) { controller_.setCurrentVaultHover(in ? id : std::nullopt); };
    row->menuBuilder = [this, vault, enabled](QMenu& menu) {
        if (!enabled)
            return;
        auto add = [&](const QString& key, std::function<void()> action) {
            QAction* item = menu.addAction(translate(key));
            item->setObjectName(key);
            connect(item, &QAction::triggered, this, std::move(action));
        };
        add(QStringLiteral("lblSetAsDefault"), [this, vault] { controller_.setDefaultBusinessVault(vault); });
        add(controller_.isFavorite(vault) ? QStringLiteral("lblRemoveFromFavorites")
                                          : QStringLiteral("lblAddToFavorites"),
            [this, vault] { controller_.toggleVaultFavorite(vault); });
        menu.addSeparator();
        const bool update = vault.offlineEntriesLoaded;
        add(update ? QStringLiteral("lblUpdateVaultDataOffline") : QStringLiteral("lblDownloadVaultDataForOffline"),
            [this, vault, update] { controller_.downloadVaultDataForOffline(vault, update); });
    };
    return row;
}

NavigationTile* DesktopMainNavigation::draevoRow(const DraevoVault& vault) {
    const bool pam = vault.repositorySettings && vault.repositorySettings->isPamVault();
    NavigationTile::Options options;
    options.label = vault.name.value_or(QString());
    options.initials = initialsOf(options.label);
    options.slim = controller_.isSlimMenu();
    options.enabled = !offline() || vault.offlineEntriesLoaded;
    options.maxLines = 2;
    const auto current = inputs_.currentVaultId ? inputs_.currentVaultId() : std::nullopt;
    const auto index = menuIndex();
    options.selected = current && current == vault.id && (index == MenuIndex::vaults || index == MenuIndex::pamVaults);
    options.highlighted = options.slim && controller_.currentDraevoVaultHover() == vault.id;
    auto* row = new NavigationTile(options);
    row->setObjectName(QStringLiteral("vaultRow"));
    row->setProperty("vaultId", vault.id.value_or(QString()));
    connect(row, &NavigationTile::tapped, this, [this, vault] { openDraevoVault(vault); });
    if (options.slim)
        row->onHover = [this, id = vault.id](bool in) {
            controller_.setCurrentDraevoVaultHover(in ? id : std::nullopt);
        };
    row->menuBuilder = [this, vault, pam](QMenu& menu) {
        if (offline())
            return;
        auto add = [&](const QString& key, std::function<void()> action) {
            QAction* item = menu.addAction(translate(key));
            item->setObjectName(key);
            connect(item, &QAction::triggered, this, std::move(action));
        };
        const auto landing = controller_.defaultDraevoVault();
        if (!pam && !(landing && landing->id == vault.id))
            add(QStringLiteral("lblSetAsDefault"), [this, vault] { controller_.setDefaultDraevoVault(vault); });
        add(controller_.isFavorite(vault) ? QStringLiteral("lblRemoveFromFavorites")
                                          : QStringLiteral("lblAddToFavorites"),
            [this, vault] { controller_.toggleDraevoVaultFavorite(vault); });
        if (controller_.canDownloadOffline(true) && vault.isAllowedOffline.value_or(false)) {
            const bool update = vault.offlineEntriesLoaded;
            add(update ? QStringLiteral("lblUpdateVaultDataOffline") : QStringLiteral("lblDownloadVaultDataForOffline"),
                [this, vault, update] { controller_.downloadDraevoVaultDataForOffline(vault, update); });
        }
    };
    return row;
}

void DesktopMainNavigation::openKestrinVault(const Vault& vault) {
    if (inputs_.navigateToMenuIndex)
        inputs_.navigateToMenuIndex(MenuIndex::vaults);
    if (inputs_.openVault)
        inputs_.openVault(vault);
}

// A vault that stays locked (password cancelled or refused) changes neither the current vault nor the menu.
QFuture<void> DesktopMainNavigation::openDraevoVault(const DraevoVault& vault) {
    QFuture<bool> unlocked =
        inputs_.unlockDraevoVault ? inputs_.unlockDraevoVault(vault) : QtFuture::makeReadyFuture(true);
    QPointer<DesktopMainNavigation> self(this);
    return unlocked.then(this, [self, vault](bool open) {
        if (!self || !open)
            return;
        const bool pam = vault.repositorySettings && vault.repositorySettings->isPamVault();
        if (self->inputs_.navigateToMenuIndex)
            self->inputs_.navigateToMenuIndex(pam ? MenuIndex::pamVaults : MenuIndex::vaults);
        if (self->inputs_.openDraevoVault)
            self->inputs_.openDraevoVault(vault);
    });
}

void DesktopMainNavigation::followLaunchIntent(draevo::AppLaunchIntentController& intents) {
    const auto state = intents.state();
    if (!state)
        return;
    const auto vaultId = intents.consumeValue(QStringLiteral("vaultId"), state->intent.vaultId,
                                              {QStringLiteral("vaultId"), QStringLiteral("entryId")});
    const auto current = inputs_.currentVaultId ? inputs_.currentVaultId() : std::nullopt;
    if (vaultId && vaultId != current) {
        const auto& all = controller_.allDraevoVaults();
        const auto found =
            std::find_if(all.cbegin(), all.cend(), [&](const DraevoVault& vault) { return vault.id == vaultId; });
        const auto mine = inputs_.draevoPrivateVault ? inputs_.draevoPrivateVault() : std::nullopt;
        if (found != all.cend())
            openDraevoVault(*found);
        else if (mine && mine->id == vaultId && inputs_.openPrivateVault)
            inputs_.openPrivateVault();
    }
    if (inputs_.dismissOverlays)
        inputs_.dismissOverlays();
}

NavigationTile* DesktopMainNavigation::entry(const QString& label) const {
    if (!body_)
        return nullptr;
    for (NavigationTile* tile : body_->findChildren<NavigationTile*>())
        if (tile->objectName() != QStringLiteral("vaultRow") && tile->options().label == label)
            return tile;
    return nullptr;
}

QList<NavigationTile*> DesktopMainNavigation::vaultRows() const {
    QList<NavigationTile*> rows;
    if (body_)
        for (NavigationTile* tile : body_->findChildren<NavigationTile*>(QStringLiteral("vaultRow")))
            rows << tile;
    return rows;
}

QStringList DesktopMainNavigation::headings() const {
    QStringList keys;
    if (body_)
        for (QLabel* label : body_->findChildren<QLabel*>(QStringLiteral("heading")))
            keys << label->property("key").toString();
    return keys;
}

}  // namespace tessary
