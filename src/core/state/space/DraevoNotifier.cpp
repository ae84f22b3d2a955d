#include "core/state/space/DraevoNotifier.h"

#include "core/services/business/MenuIndexes.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/draevo/DraevoService.h"
#include "core/services/draevo/DraevoStateHolders.h"
#include "core/state/space/ApplicationNotifier.h"

#include <QTimer>

#include <memory>

namespace tessary::state {

using models::DecryptedEntry;

DraevoNotifier::DraevoNotifier(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {}

void DraevoNotifier::navigateToMenuIndex(models::MenuIndex index, bool setAppState) {
    menuIndex_ = index;
    if (deps_.menuIndexes)
        deps_.menuIndexes->setMenuIndex(index);
    if (setAppState && deps_.applicationState)
        deps_.applicationState->setCurrentAppStateMenuIndex(index);
    Q_EMIT changed();
}

QFuture<std::optional<models::DataSourceSettings>> DraevoNotifier::getDatasourceInformation(
    const QString& serverUrl, const DraevoApplication& space, bool completeInfo, bool forceHttpCall) {
    if (settings_ && !forceHttpCall)
        return QtFuture::makeReadyFuture(settings_);
    return deps_.server.getDatasourceInformation(serverUrl, space, completeInfo)
        .then(this, [this](const std::optional<draevo::DraevoService::DataSource>& answer) {
            settings_ = answer ? std::optional<models::DataSourceSettings>(answer->settings) : std::nullopt;
            return settings_;
        });
}

QFuture<QList<DecryptedEntry>> DraevoNotifier::getCurrentVaultEntries(const QString& vaultId, bool forceHttpCall,
                                                                      bool getRoot, bool skipEntriesExpiredFlag) {
    if (vaultEntries_ && !vaultEntries_->isEmpty() && !forceHttpCall)
        return QtFuture::makeReadyFuture(*vaultEntries_);
    if (!deps_.loadEntries)
        return QtFuture::makeReadyFuture(QList<DecryptedEntry>());
    services::GetAllOptions options;
    options.getRoot = getRoot;
    options.skipCache = forceHttpCall;
    options.skipEntriesExpiredFlag = skipEntriesExpiredFlag;
    const quint64 epoch = epoch_;
    return deps_.loadEntries(vaultId, options).then(this, [this, epoch](const QList<DecryptedEntry>& entries) {
        if (epoch == epoch_)
            vaultEntries_ = entries;
        return entries;
    });
}

QFuture<QList<DecryptedEntry>> DraevoNotifier::getUserVaultEntries(const QString& vaultId, bool forceHttpCall) {
    if (userVaultEntries_ && !userVaultEntries_->isEmpty() && !forceHttpCall)
        return QtFuture::makeReadyFuture(*userVaultEntries_);
    if (!deps_.loadEntries)
        return QtFuture::makeReadyFuture(QList<DecryptedEntry>());
    const quint64 epoch = epoch_;
    return deps_.loadEntries(vaultId, services::GetAllOptions())
        .then(this, [this, epoch](const QList<DecryptedEntry>& entries) {
            if (epoch == epoch_)
                userVaultEntries_ = entries;
            return entries;
        });
}

void DraevoNotifier::addCustomImageToImageList(const models::DraevoCustomImage& image) {
    if (!images_.contains(image))
        images_.append(image);
}

void DraevoNotifier::setVaultRoot(const std::optional<DecryptedEntry>& root) {
    root_ = root;
    Q_EMIT changed();
}

QFuture<void> DraevoNotifier::setSelectedEntryId(const std::optional<QString>& entryId, bool bypass,
                                                 const std::optional<DecryptedEntry>& decryptedEntry, bool updateNode) {
    const bool load = entryId && (entryId != selectedId_ || bypass);
    selectedId_ = entryId;
    if (!load) {
        if (!entryId && loading_) {
            // Nothing selected any more: a load still running publishes nothing.
            ++selection_;
            loading_ = false;
            Q_EMIT changed();
        }
        return QtFuture::makeReadyFuture();
    }
    const quint64 selection = ++selection_;
    loading_ = true;
    const QString id = *entryId;
    const auto vault = deps_.currentVault ? deps_.currentVault() : std::nullopt;
    const bool pam = vault && vault->repositorySettings.has_value() && vault->repositorySettings->isPamVault();
    return deps_.entries.getResolvedVariables(id)
        .then(this,
              [this, selection, id, vault, pam, decryptedEntry](
                  const std::optional<models::PartialConnectionModel>& node) -> QFuture<std::optional<DecryptedEntry>> {
                  if (selection != selection_)
                      return QtFuture::makeReadyFuture(std::optional<DecryptedEntry>());
                  selectedNode_ = node;
                  if (pam) {
                      if (deps_.checkout)
                          deps_.checkout->setCheckoutPartial(
                              node ? std::make_shared<const models::PartialConnectionModel>(*node) : nullptr);
                      return QtFuture::makeReadyFuture(decryptedEntry);
                  }
                  if (decryptedEntry)
                      return QtFuture::makeReadyFuture(decryptedEntry);
                  draevo::EntryResolveOptions options;
                  options.resolveVariable = false;
                  return deps_.entries.getEntryResolved(vault && vault->id ? *vault->id : QString(), id, options);
              })
        .unwrap()
        .then(this, [this, selection, updateNode](const std::optional<DecryptedEntry>& entry) {
            if (selection != selection_)
                return;
            selectedEntry_ = entry;
            loading_ = false;
            if (updateNode)
                Q_EMIT updateVisibleNode();
            Q_EMIT changed();
        });
}

void DraevoNotifier::setSelectedPartialConnection(const std::optional<models::PartialConnectionModel>& node) {
    selectedNode_ = node;
    Q_EMIT changed();
}

void DraevoNotifier::setPartialConnectionTree(const models::PartialConnectionModel& tree) {
    tree_ = tree;
    Q_EMIT changed();
}

void DraevoNotifier::setIsVersionSupportedForAddEdit(bool supported) {
    if (supported == addEditSupported_)
        return;
    addEditSupported_ = supported;
    Q_EMIT changed();
}

void DraevoNotifier::setTotalSecondsForLaunch(int seconds) {
    launchSeconds_ = seconds;
    Q_EMIT changed();
}

void DraevoNotifier::later(std::function<void()> post) {
    const quint64 epoch = epoch_;
    QTimer::singleShot(deps_.selectDelay, this, [this, epoch, post = std::move(post)] {
        if (epoch == epoch_)
            post();
    });
}

void DraevoNotifier::dispatchSelectEntry(const QString& entryId, bool changeOverview,
                                         const std::optional<DecryptedEntry>& decryptedEntry, bool refreshEntries) {
    DraevoSelectEntryEvent event{entryId, refreshEntries, changeOverview, decryptedEntry};
    later([this, event] { Q_EMIT selectEntry(event); });
}

void DraevoNotifier::dispatchSelectRoot() {
    later([this] { Q_EMIT selectRoot(); });
}

void DraevoNotifier::resetState() {
    ++epoch_;
    ++selection_;
    tree_ = models::PartialConnectionModel();
    selectedNode_.reset();
    vaultEntries_.reset();
    userVaultEntries_.reset();
    loading_ = false;
}

}  // namespace tessary::state
