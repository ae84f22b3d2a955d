#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/draevo/DashboardRecords.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/enums/AppEnums.h"
#include "core/services/shared/EntriesService.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace tessary::draevo {
class DraevoCheckoutNotifier;
class DraevoEntriesService;
class DraevoService;
}  // namespace tessary::draevo

namespace tessary::services {
class MenuIndexes;
}

namespace tessary::state {

class ApplicationNotifier;

// What a Draevo view asks the others to select.
struct DraevoSelectEntryEvent {
    QString entryId;
    bool refreshEntries = true;
    bool changeOverview = false;
    std::optional<models::DecryptedEntry> decryptedEntry;
};

// The state of the current Draevo space that every Draevo screen shares: the data-source settings, the entry
// lists, the vault's tree, the selected node with its entry, the menu entry, and the events through which the
// tree, list and overview views ask each other to select, rebuild, reload or unlock. Reset, not recreated,
// when the space changes. Only the latest selection publishes its node and entry: clicking A then B never
// shows A's entry while B is selected.
class DraevoNotifier : public QObject {
    Q_OBJECT

public:
    using LoadEntries =
        std::function<QFuture<QList<models::DecryptedEntry>>(const QString& vaultId, const services::GetAllOptions&)>;

    static constexpr std::chrono::milliseconds kSelectDelay{250};

    struct Dependencies {
        draevo::DraevoService& server;
        draevo::DraevoEntriesService& entries;
        LoadEntries loadEntries;  // the entries facade's vault load
        draevo::DraevoCheckoutNotifier* checkout = nullptr;
        services::MenuIndexes* menuIndexes = nullptr;
        ApplicationNotifier* applicationState = nullptr;
        std::function<std::optional<models::DraevoVault>()> currentVault;  // the Draevo vault model's
        // How long the select-entry and select-root events wait, so that views built meanwhile hear them.
        std::chrono::milliseconds selectDelay = kSelectDelay;
    };

    explicit DraevoNotifier(Dependencies dependencies, QObject* parent = nullptr);

    models::MenuIndex menuIndex() const { return menuIndex_; }
    void navigateToMenuIndex(models::MenuIndex index, bool setAppState = true);

    // The cached settings; loaded first when none are cached or when forced (an absent answer is cached as
    // absent, so the next call asks again).
    QFuture<std::optional<models::DataSourceSettings>> getDatasourceInformation(const QString& serverUrl,
                                                                                const DraevoApplication& space,
                                                                                bool completeInfo = false,
                                                                                bool forceHttpCall = false);
    const std::optional<models::DataSourceSettings>& dataSourceSettings() const { return settings_; }

    // The cached list unless it is absent or empty or a reload is forced.
    QFuture<QList<models::DecryptedEntry>> getCurrentVaultEntries(const QString& vaultId, bool forceHttpCall = false,
                                                                  bool getRoot = false,
                                                                  bool skipEntriesExpiredFlag = false);
    QFuture<QList<models::DecryptedEntry>> getUserVaultEntries(const QString& vaultId, bool forceHttpCall = false);

    // The custom images of the server's vaults and entries that entry icons are drawn from. An image equal to
    // one already held is not added again; listeners are not told.
    const QList<models::DraevoCustomImage>& imageList() const { return images_; }
    void addCustomImageToImageList(const models::DraevoCustomImage& image);

    const std::optional<models::DecryptedEntry>& vaultRoot() const { return root_; }
    void setVaultRoot(const std::optional<models::DecryptedEntry>& root);

    // Selects a tree node: its resolved node and its entry are loaded unless it is already selected (or
    // `bypass`). A privileged-access vault hands the node to the check-out state and keeps the given entry.
    QFuture<void> setSelectedEntryId(const std::optional<QString>& entryId, bool bypass = false,
                                     const std::optional<models::DecryptedEntry>& decryptedEntry = std::nullopt,
                                     bool updateNode = false);
    const std::optional<QString>& selectedEntryId() const { return selectedId_; }
    const std::optional<models::PartialConnectionModel>& selectedPartialConnection() const { return selectedNode_; }
    void setSelectedPartialConnection(const std::optional<models::PartialConnectionModel>& node);
    const std::optional<models::DecryptedEntry>& selectedDecryptedEntry() const { return selectedEntry_; }
    bool isLoading() const { return loading_; }

    const models::PartialConnectionModel& partialConnectionTree() const { return tree_; }
    void setPartialConnectionTree(const models::PartialConnectionModel& tree);
    bool isVersionSupportedForAddEdit() const { return addEditSupported_; }
    void setIsVersionSupportedForAddEdit(bool supported);
    std::optional<bool> isAdmin() const { return admin_; }
    void setIsAdmin(std::optional<bool> admin) { admin_ = admin; }
    int totalSecondsForLaunch() const { return launchSeconds_; }
    void setTotalSecondsForLaunch(int seconds);

    void dispatchSelectEntry(const QString& entryId, bool changeOverview = false,
                             const std::optional<models::DecryptedEntry>& decryptedEntry = std::nullopt,
                             bool refreshEntries = true);
    void dispatchSelectRoot();
    void dispatchUpdateEntry(const QString& entryId) { Q_EMIT updateEntry(entryId); }
    void dispatchUpdateVisibleNode() { Q_EMIT updateVisibleNode(); }
    void dispatchRebuildTree(const models::PartialConnectionModel& node) { Q_EMIT rebuildTree(node); }
    void dispatchAddNode(const QString& entryId) { Q_EMIT addNode(entryId); }
    void dispatchUnlockVault(const models::DraevoVault& vault) { Q_EMIT unlockVault(vault); }

    // Forgets the tree, the selection and both entry lists, and drops the events and loads still pending;
    // tells no one.
    void resetState();

Q_SIGNALS:
    void changed();
    void selectEntry(const tessary::state::DraevoSelectEntryEvent& event);
    void selectRoot();
    void updateEntry(const QString& entryId);
    void updateVisibleNode();
    void rebuildTree(const tessary::models::PartialConnectionModel& node);
    void addNode(const QString& entryId);
    void unlockVault(const tessary::models::DraevoVault& vault);

private:
    void later(std::function<void()> post);

    Dependencies deps_;
    models::MenuIndex menuIndex_ = models::MenuIndex::vaults;
    std::optional<models::DataSourceSettings> settings_;
    QList<models::DraevoCustomImage> images_;
    std::optional<QList<models::DecryptedEntry>> vaultEntries_;
    std::optional<QList<models::DecryptedEntry>> userVaultEntries_;
    std::optional<models::DecryptedEntry> root_;
    std::optional<QString> selectedId_;
    std::optional<models::PartialConnectionModel> selectedNode_;
    models::PartialConnectionModel tree_;
    std::optional<models::DecryptedEntry> selectedEntry_;
    bool loading_ = false;
    bool addEditSupported_ = false;
    std::optional<bool> admin_;
    int launchSeconds_ = 3;
    quint64 selection_ = 0;  // the latest selection; older ones publish nothing
    quint64 epoch_ = 0;      // pending events of an earlier state are dropped
};

}  // namespace tessary::state
