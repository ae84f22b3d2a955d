#include "ui/desktop/menubar/DesktopMenuBar.h"

#include "core/host/AppUtils.h"
#include "core/i18n/Translate.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/space/OfflineNotifier.h"
#include "ui/desktop/menubar/SpaceRow.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary {
namespace {

using Controller = state::DesktopMenuBarController;

// One space group of the bar.
struct GroupRow {
    SpaceGroup group;
    const char* name;
    kit::Icon glyph;
    ProductIconType product;
    const char* title;  // the panel's title, also after the add button's "lblAdd"
    AddSpacePreset preset;
};

constexpr GroupRow kGroups[] = {
    // The product font's group glyphs are drawn with a Material building and server rack here, since the
    // kit maps their code points to the toggle glyphs that share them.
    {SpaceGroup::Personal, "personal", kit::qIcon(60372), ProductIconType::Personal, "Kestrin Personal",
     AddSpacePreset::Personal},
    {SpaceGroup::Business, "business", kit::materialIcon(0xE0AF), ProductIconType::Business, "Kestrin Business",
     AddSpacePreset::Business},
    {SpaceGroup::Draevo, "draevo", kit::materialIcon(0xE875), ProductIconType::Draevo, "Quorvane Server",
     AddSpacePreset::Draevo},
};

const GroupRow& groupRow(SpaceGroup group) {
    for (const GroupRow& row : kGroups)
        if (row.group == group)
            return row;
    return kGroups[0];
}

int statusOf(const DesktopMenuBar::Space& space) {
    if (const auto* kestrin = std::get_if<BusinessApplication>(&space))
        return int(kestrin->status.value_or(0));
    if (const auto* draevo = std::get_if<DraevoApplication>(&space))
        return int(draevo->status);
    return 0;
}

QString idOf(const DesktopMenuBar::Space& space) {
    if (const auto* kestrin = std::get_if<BusinessApplication>(&space))
        return kestrin->id.value_or(QString());
    if (const auto* draevo = std::get_if<DraevoApplication>(&space))
        return draevo->id.value_or(QString());
    return {};
}

QWidget* gap(int height, QWidget* parent) {
    auto* space = new QWidget(parent);
    space->setFixedHeight(height);
    return space;
}

}  // namespace

DesktopMenuBar::DesktopMenuBar(state::DesktopMenuBarController& controller, state::OfflineNotifier& offline,
                               SharedPreferences& preferences, AppLockStateNotifier& lockState, Hooks hooks,
                               QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      offlineNotifier_(offline),
      preferences_(preferences),
      lockState_(lockState),
      hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("desktopMenuBar"));
    setFixedWidth(kWidth);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    controller_.checkBiometrics();
    connect(&controller_, &Controller::changed, this, &DesktopMenuBar::scheduleRebuild);
    connect(&offlineNotifier_, &state::OfflineNotifier::changed, this, &DesktopMenuBar::scheduleRebuild);
    connect(&controller_, &Controller::addSpaceRequested, this, [this] {
        if (hooks_.openAddSpace)
            hooks_.openAddSpace(AddSpacePreset::None);
    });
    rebuild();
}

bool DesktopMenuBar::isAddSpaceEnabled(bool offline, bool currentSpaceUnreachable, bool forceOffline, bool noNetwork) {
    if (!offline)
        return true;
    return currentSpaceUnreachable && !forceOffline && !noNetwork;
}

bool DesktopMenuBar::offersReconnect(SpaceGroup group, int status) {
    return group == SpaceGroup::Personal || status == 0;
}

bool DesktopMenuBar::isOffline() const {
    return offline_;
}

void DesktopMenuBar::scheduleRebuild() {
    // Changes come in bursts, and often from a click on one of the bar's own buttons: rebuild once, later.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (rebuildPending_)
            rebuild();
    });
}

QList<DesktopMenuBar::Space> DesktopMenuBar::spacesOf(SpaceGroup group) const {
    QList<Space> spaces;
    switch (group) {
        case SpaceGroup::Personal:
            for (const BusinessApplication& space : controller_.personalApplications())
                spaces.append(space);
            break;
        case SpaceGroup::Business:
            for (const BusinessApplication& space : controller_.businessApplications())
                spaces.append(space);
            break;
        case SpaceGroup::Draevo:
            for (const DraevoApplication& space : controller_.draevoApplications())
                spaces.append(space);
            break;
    }
    return spaces;
}

DesktopMenuBarIcon* DesktopMenuBar::item(const QString& name) const {
    return items_ ? items_->findChild<DesktopMenuBarIcon*>(name) : nullptr;
}

void DesktopMenuBar::rebuild() {
    rebuildPending_ = false;
    offline_ = offlineNotifier_.isOffline();
    if (items_) {
        items_->hide();
        items_->deleteLater();
    }
    items_ = new QWidget(this);
    column_->addWidget(items_);
    auto* column = new QVBoxLayout(items_);
    column->setContentsMargins(8, 18, 8, 16);
    column->setSpacing(0);

    const ApplicationType type = controller_.currentApplicationType();
    const BusinessApplication* kestrin = controller_.currentKestrin();
    const auto add = [this, column](const QString& name, DesktopMenuBarIcon::Options options) {
        auto* icon = new DesktopMenuBarIcon(std::move(options), items_);
        icon->setObjectName(name);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        return icon;
    };
    const auto leaveFor = [this](ApplicationType next) {
        controller_.setCurrentApplication(std::monostate());
        controller_.setCurrentApplicationType(next);
    };

    auto* logo = new QLabel(items_);
    logo->setObjectName(QStringLiteral("menuBarLogo"));
    logo->setPixmap(kit::Icons::pixmap(kit::qIcon(60791), 36, Qt::white, devicePixelRatioF()));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addWidget(gap(20, items_));

    add(QStringLiteral("home"),
        {ProductIconType::Neutral, kit::qIcon(59895), type == ApplicationType::Startup,
         [leaveFor] { leaveFor(ApplicationType::Startup); }, translate(QStringLiteral("lblHome"))});
    column->addWidget(gap(10, items_));
    add(QStringLiteral("authenticator"),
        {ProductIconType::Authenticator, kit::qIcon(60273), type == ApplicationType::Authenticator,
         [this] { selectSpace(std::monostate()); }, QStringLiteral("Authenticator")});
    column->addWidget(gap(10, items_));

    for (const GroupRow& row : kGroups) {
        const QList<Space> spaces = spacesOf(row.group);
        if (spaces.isEmpty())
            continue;
        bool selected = false;
        if (row.group == SpaceGroup::Draevo)
            selected = type == ApplicationType::Draevo;
        else
            selected = type == ApplicationType::PasswordKestrin && kestrin &&
                       (kestrin->isPersonal == 1) == (row.group == SpaceGroup::Personal);
        const SpaceGroup group = row.group;
        DesktopMenuBarIcon* icon =
            add(QString::fromLatin1(row.name), {row.product, row.glyph, selected,
                                                [this, group] {
                                                    const QList<Space> now = spacesOf(group);
                                                    if (now.size() == 1)
                                                        selectSpace(now.front());
                                                },
                                                QString(), [this, group] { return makeGroupPanel(group); }});
        icon->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(icon, &QWidget::customContextMenuRequested, icon,
                [this, icon, group](const QPoint& at) { contextMenu(group)->popup(icon->mapToGlobal(at)); });
        column->addWidget(gap(10, items_));
    }

    add(QStringLiteral("addSpace"),
        {ProductIconType::Neutral,
         kit::qIcon(59654),
         false,
         [this] {
             if (hooks_.openAddSpace)
                 hooks_.openAddSpace(AddSpacePreset::None);
         },
         translate(QStringLiteral("lblAddDataSource")),
         {},
         isAddSpaceEnabled(offline_, offlineNotifier_.isCurrentSpaceUnreachable(), offlineNotifier_.isForceOffline(),
                           offlineNotifier_.lastConnectivity().value_or(false))});
    column->addStretch(1);
    if (controller_.isLockAvailable()) {
        add(QStringLiteral("lock"), {ProductIconType::Neutral, kit::qIcon(59933), false, [this] { lockApp(); },
                                     translate(QStringLiteral("lblLockApp"))});
        column->addWidget(gap(10, items_));
    }
    add(QStringLiteral("tools"),
        {ProductIconType::Neutral, kit::qIcon(60241), type == ApplicationType::Tools,
         [leaveFor] { leaveFor(ApplicationType::Tools); }, translate(QStringLiteral("lblHelpAndTools"))});
    column->addWidget(gap(10, items_));
    add(QStringLiteral("settings"),
        {ProductIconType::Neutral, kit::qIcon(59657), type == ApplicationType::Settings,
         [leaveFor] { leaveFor(ApplicationType::Settings); }, translate(QStringLiteral("lblSettings"))});
}

QWidget* DesktopMenuBar::makeGroupPanel(SpaceGroup group) {
    const GroupRow& row = groupRow(group);
    auto* panel = new QWidget();
    panel->setObjectName(QStringLiteral("groupPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout();
    header->setContentsMargins(10, 0, 0, 0);
    auto* title = new QLabel(QString::fromLatin1(row.title), panel);
    title->setObjectName(QStringLiteral("groupTitle"));
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    header->addWidget(title, 1);
    if (!isOffline()) {
        auto* addButton = new kit::IconButton(
            kit::qIcon(59654), translate(QStringLiteral("lblAdd")) + QLatin1Char(' ') + QString::fromLatin1(row.title),
            panel);
        addButton->setObjectName(QStringLiteral("addToGroup"));
        const AddSpacePreset preset = row.preset;
        connect(addButton, &QPushButton::clicked, this, [this, preset] {
            if (hooks_.openAddSpace)
                hooks_.openAddSpace(preset);
        });
        header->addWidget(addButton);
    }
    column->addLayout(header);
    column->addSpacing(5);

    const std::optional<QString> currentId = controller_.currentSpaceId();
    for (const Space& space : spacesOf(group)) {
        SpaceRow::Options options;
        if (const auto* kestrin = std::get_if<BusinessApplication>(&space)) {
            options.title = kestrin->email.value_or(QString());
            options.subtitle = kestrin->url.value_or(QString());
            options.avatarName = options.title;
        } else if (const auto* draevo = std::get_if<DraevoApplication>(&space)) {
            options.title = draevo->display.value_or(QString());
            options.subtitle = draevo->serverUrl.value_or(QString());
            options.avatarName = options.title.isEmpty() ? draevo->email.value_or(QString()) : options.title;
        }
        options.selected = currentId && *currentId == idOf(space);
        options.online = !isOffline();
        options.onTap = [this, space] { selectSpace(space); };
        if (offersReconnect(group, statusOf(space)))
            options.onReconnect = [this, space] {
                if (hooks_.reconnect)
                    hooks_.reconnect(space);
            };
        options.onLogout = [this, group, space] { logout(group, space); };
        column->addWidget(new SpaceRow(std::move(options), panel));
    }
    return panel;
}

QMenu* DesktopMenuBar::contextMenu(SpaceGroup group) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::aboutToShow, menu, [this, menu, group] {
        menu->clear();
        const QList<Space> spaces = spacesOf(group);
        if (spaces.size() != 1 || isOffline())
            return;
        const Space space = spaces.front();
        // A Personal item checks again that its group still holds that one space.
        const auto stillOne = [this, group] { return group != SpaceGroup::Personal || spacesOf(group).size() == 1; };
        if (offersReconnect(group, statusOf(space))) {
            QAction* reconnect = menu->addAction(translate(QStringLiteral("DoubleClickOnTabAction_Reconnect")));
            reconnect->setObjectName(QStringLiteral("reconnect"));
            connect(reconnect, &QAction::triggered, this, [this, space, stillOne] {
                if (stillOne() && hooks_.reconnect)
                    hooks_.reconnect(space);
            });
        }
        QAction* logoff = menu->addAction(translate(QStringLiteral("lblLogOff")));
        logoff->setObjectName(QStringLiteral("logoff"));
        connect(logoff, &QAction::triggered, this, [this, group, space, stillOne] {
            if (stillOne())
                logout(group, space);
        });
    });
    return menu;
}

void DesktopMenuBar::selectSpace(const Space& space) {
    controller_.onSelectItem(space);
}

void DesktopMenuBar::logout(SpaceGroup group, const Space& space) {
    QFuture<bool> result;
    if (const auto* kestrin = std::get_if<BusinessApplication>(&space))
        result =
            group == SpaceGroup::Personal ? controller_.logoutPersonal(*kestrin) : controller_.logoutBusiness(*kestrin);
    else if (const auto* draevo = std::get_if<DraevoApplication>(&space))
        result = controller_.logoutDraevo(*draevo);
    if (group == SpaceGroup::Draevo)
        return;
    result.then(this, [this](QFuture<bool> done) {
        if (done.resultCount() > 0 && done.result() && hooks_.getBackupStatus)
            hooks_.getBackupStatus();
    });
}

void DesktopMenuBar::lockApp() {
    AppUtils utils(preferences_);
    LockingOptions options = utils.getLockingOptions();
    options.appIsLocked = true;
    utils.setLockingOptions(options);
    lockState_.setLockApp();
}

}  // namespace tessary
