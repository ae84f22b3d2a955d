#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tessary::state {

// What a tab of a space shows: the space's main view, a web-based session, or an attachment in the editor.
enum class TabType { VaultView, Session, Attachment };

// The descriptor the tabbed view draws a tab from. Shared by identity: a tab is equal to another only when
// it carries the very same descriptor, so a fresh descriptor is how a tab tells the view to draw it again.
struct SpaceTabData {
    QString title;
    QPointer<QObject> content;
    bool closable = true;
    std::optional<QString> value;
    bool unsaved = false;  // the one tab button a descriptor may carry: the unsaved marker
};

// The close state of a session tab. `onClose` answers, through its callback, whether the session may end.
struct SessionEditorState {
    using Answer = std::function<void(bool)>;
    QString id;
    bool forceClose = true;
    std::function<void(bool forceClose, const QString& tabId, Answer answer)> onClose;
    std::optional<QString> sessionId;

    bool operator==(const SessionEditorState& other) const {
        return id == other.id && forceClose == other.forceClose && sessionId == other.sessionId;
    }
};

struct SpaceTab {
    QString id;
    TabType type = TabType::VaultView;
    std::shared_ptr<SpaceTabData> tabData;
    int index = 0;  // the number of tabs when it was added; positions come from the order alone
    std::optional<SessionEditorState> sessionEditor;

    bool operator==(const SpaceTab& other) const {
        return id == other.id && type == other.type && tabData == other.tabData && index == other.index &&
               sessionEditor == other.sessionEditor;
    }
};

// The tabs of one space in strip order, the main tab first, and the position of the selected one.
struct SpaceTabs {
    QList<SpaceTab> spaceTabs;
    int selectedIndex = 0;

    int positionOf(const QString& id) const;
    const SpaceTab* find(const QString& id) const;
    bool operator==(const SpaceTabs& other) const = default;
};

// The tab set of one space. Every operation replaces the whole value and tells `changed()` once, so a
// watcher compares the old set with the new one to learn what went.
class TabsNotifier : public QObject {
    Q_OBJECT

public:
    static inline const QString mainTabId = QStringLiteral("00000-00000-00000-00000");

    explicit TabsNotifier(QString spaceId, QObject* parent = nullptr);

    const QString& spaceId() const { return spaceId_; }
    const SpaceTabs& state() const { return state_; }

    // Puts the space's current main view into the main tab; ids, order and selection stay.
    void updateMainTab(QObject* view);
    void openTab(SpaceTab tab, bool selectTabOnAdd = false);
    // Builds a closable tab (a new random id when none is given), opens it selected, and answers it.
    SpaceTab buildSpaceTab(QObject* content, std::optional<QString> id, const QString& title, TabType type,
                           std::optional<SessionEditorState> sessionEditor = std::nullopt);
    bool onTabSelected(int position);
    QString tabId() const;
    // Takes the tab out (by id when given and present; else, unless `forceFindById`, by position). The
    // caller runs the tab's close check and answers it through `restoreTab` or `forgetRemovedTab`.
    bool closeTab(int position, bool forceFindById = false, bool isFromCloseTabInterceptor = false,
                  const std::optional<QString>& tabId = std::nullopt);
    void removeTab(const QString& id);
    // Brings back a removed tab whose close check refused, at the end and selected; only once.
    void restoreTab(const QString& id);
    // The close check of a removed tab agreed: it is gone for good.
    void forgetRemovedTab(const QString& id);
    const SpaceTab* removedTab(const QString& id) const;
    void updateSessionEditorState(bool forceClose, const QString& id);

Q_SIGNALS:
    void changed();

private:
    void replace(SpaceTabs next);

    QString spaceId_;
    SpaceTabs state_;
    // Every tab taken out whose close check has not answered yet, so two quick closes are both restorable.
    QHash<QString, SpaceTab> removed_;
};

}  // namespace tessary::state
