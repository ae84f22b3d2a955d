#include "core/state/context/TabsNotifier.h"

#include "core/i18n/Translate.h"

#include <QUuid>

namespace tessary::state {

int SpaceTabs::positionOf(const QString& id) const {
    for (int i = 0; i < spaceTabs.size(); ++i) {
        if (spaceTabs[i].id == id)
            return i;
    }
    return -1;
}

const SpaceTab* SpaceTabs::find(const QString& id) const {
    const int position = positionOf(id);
    return position < 0 ? nullptr : &spaceTabs[position];
}

TabsNotifier::TabsNotifier(QString spaceId, QObject* parent) : QObject(parent), spaceId_(std::move(spaceId)) {
    auto data = std::make_shared<SpaceTabData>();
    data->title = translate(QStringLiteral("lblDataSource"));
    data->closable = false;
    data->value = mainTabId;
    state_.spaceTabs.append(SpaceTab{mainTabId, TabType::VaultView, std::move(data), 0, std::nullopt});
}

void TabsNotifier::replace(SpaceTabs next) {
    state_ = std::move(next);
    Q_EMIT changed();
}

void TabsNotifier::updateMainTab(QObject* view) {
    if (state_.spaceTabs.isEmpty())
        return;
    SpaceTabs next = state_;
    for (int i = 0; i < next.spaceTabs.size(); ++i) {
        auto fresh = std::make_shared<SpaceTabData>(*next.spaceTabs[i].tabData);
        if (i == 0)
            fresh->content = view;
        next.spaceTabs[i].tabData = std::move(fresh);
    }
    replace(std::move(next));
}

void TabsNotifier::openTab(SpaceTab tab, bool selectTabOnAdd) {
    SpaceTabs next = state_;
    const int open = next.positionOf(tab.id);
    if (open >= 0) {
        next.selectedIndex = open;
    } else {
        next.spaceTabs.append(std::move(tab));
        if (selectTabOnAdd)
            next.selectedIndex = int(next.spaceTabs.size()) - 1;
    }
    replace(std::move(next));
}

SpaceTab TabsNotifier::buildSpaceTab(QObject* content, std::optional<QString> id, const QString& title, TabType type,
                                     std::optional<SessionEditorState> sessionEditor) {
    auto data = std::make_shared<SpaceTabData>();
    data->title = title;
    data->content = content;
    SpaceTab tab{id.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces)), type, std::move(data),
                 int(state_.spaceTabs.size()), type == TabType::Session ? std::move(sessionEditor) : std::nullopt};
    openTab(tab, true);
    return tab;
}

bool TabsNotifier::onTabSelected(int position) {
    SpaceTabs next = state_;
    next.selectedIndex = position;
    replace(std::move(next));
    return true;
}

QString TabsNotifier::tabId() const {
    const auto& tabs = state_.spaceTabs;
    return state_.selectedIndex >= 0 && state_.selectedIndex < tabs.size() ? tabs[state_.selectedIndex].id : QString();
}

bool TabsNotifier::closeTab(int position, bool forceFindById, bool isFromCloseTabInterceptor,
                            const std::optional<QString>& tabId) {
    const SpaceTab* tab = tabId ? state_.find(*tabId) : nullptr;
    if (!tab && !forceFindById && position >= 0 && position < state_.spaceTabs.size())
        tab = &state_.spaceTabs[position];
    if (!tab)
        return false;
    const QString id = tab->id;
    // A close from the tab's own button asks the user before a session ends.
    if (isFromCloseTabInterceptor && tab->type == TabType::Session)
        updateSessionEditorState(false, id);
    removeTab(id);
    return false;
}

void TabsNotifier::removeTab(const QString& id) {
    const int position = state_.positionOf(id);
    if (position < 0)
        return;
    SpaceTabs next = state_;
    removed_.insert(id, next.spaceTabs.takeAt(position));
    next.selectedIndex = 0;
    replace(std::move(next));
}

void TabsNotifier::restoreTab(const QString& id) {
    const auto found = removed_.constFind(id);
    if (found == removed_.constEnd() || state_.positionOf(id) >= 0)
        return;
    SpaceTabs next = state_;
    next.spaceTabs.append(*found);
    next.selectedIndex = int(next.spaceTabs.size()) - 1;
    removed_.erase(found);
    replace(std::move(next));
}

void TabsNotifier::forgetRemovedTab(const QString& id) {
    removed_.remove(id);
}

const SpaceTab* TabsNotifier::removedTab(const QString& id) const {
    const auto found = removed_.constFind(id);
    return found == removed_.constEnd() ? nullptr : &*found;
}

void TabsNotifier::updateSessionEditorState(bool forceClose, const QString& id) {
    const int position = state_.positionOf(id);
    if (position < 0 || !state_.spaceTabs[position].sessionEditor)
        return;
    SpaceTabs next = state_;
    next.spaceTabs[position].sessionEditor->forceClose = forceClose;
    replace(std::move(next));
}

}  // namespace tessary::state
