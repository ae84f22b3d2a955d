#pragma once

#include "core/net/BusinessEnvironment.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "core/quickaccess/TrayQuickAccessModel.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/BusinessEntriesPollingNotifier.h"
#include "core/services/business/GlobalBusinessPollingIds.h"
#include "core/services/business/StoreBusinessCache.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHandbookPageService.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoService.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/StoreDraevoTreeCache.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/TessaryServices.h"
#include "core/store/EntryCacheNotifier.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tessary {

class HostServices;

namespace store {
class ObjectBoxService;
}
namespace state {
class ClipboardService;
}
namespace services {
class AttachmentsServiceV3;
class AuthServiceV3;
class BusinessEntriesService;
class MessagesServiceV3;
class RolesService;
class SystemSettingsServiceV3;
}  // namespace services

// The services of one window, built once in dependency order over the host services and the spaces' stores:
// one transport and token helper for both editions, the Kestrin context over the store-backed cache, the
// Draevo services over theirs, and the registry and entries facade the screens reach them through.
// Continuations run on the window's thread; the window outlives this object. The window's state container
// owns it and hands in the entry cache and the clipboard service it keeps for the window.
class WindowServices {
public:
    WindowServices(HostServices& host, store::ObjectBoxService& stores, QObject* window,
                   store::EntryCacheNotifier& entryCache, state::ClipboardService* clipboard = nullptr);
    ~WindowServices();

    // Follows the selected space: which edition the registry serves. When the space changed, what the
    // registry's services kept of the previous one (decrypted search results, attachments, documentation
    // pages) is forgotten, so one space's secrets never show in another's.
    void followSelectedSpace();
    // The quick-access window's search while it cannot reach the servers: the selected space's cache, as the
    // JSON array of quick-access entities it reads; an empty array for other kinds of space.
    Json quickAccessSearch(const QString& keyword);
    // Once the window is laid out: the entries of the Kestrin spaces start being polled (not while offline).
    void startPolling();

    // Forced or detected offline state of the window; every request of both editions reads it.
    bool offline = false;
    // Once set (to the window's offline state holder), the one answer to "offline now?": the flag above and
    // the stored forced choice are no longer read.
    std::function<bool()> offlineSource;

    services::TessaryServices& registry() { return *registry_; }
    services::EntriesService& entries() { return *entries_; }
    net::TokenHelper& tokens() { return *tokens_; }
    store::EntryCacheNotifier& entryCache() { return entryCache_; }
    services::BusinessContext& business() { return *business_; }
    draevo::DraevoEnvironment& draevoEnvironment() { return *draevoEnvironment_; }
    draevo::DraevoHttpRequests& draevoRequests() { return *draevoRequests_; }
    draevo::DraevoTokenService& draevoTokens() { return *draevoTokens_; }
    draevo::DraevoService& draevoServer() { return *draevoServer_; }
    services::BusinessEntriesPollingNotifierFamily& pollingFamily() { return *pollingFamily_; }
    store::EntryCacheNotifier& globalEntriesCache() { return globalEntriesCache_; }
    quickaccess::TrayQuickAccessModel& quickAccess() { return quickAccess_; }
    draevo::StoreDraevoTreeCache& draevoCache() { return *draevoCache_; }
    services::GlobalBusinessPollingIds& pollingIds() { return *pollingIds_; }

    // The window's offline flag or the user's forced offline mode.
    bool isOffline() const;

private:
    void forgetSpaceCaches();

    HostServices& host_;
    store::ObjectBoxService& stores_;
    net::HttpTransport transport_;
    std::unique_ptr<net::TokenHelper> tokens_;
    std::unique_ptr<net::BusinessEnvironment> businessEnvironment_;
    std::unique_ptr<services::StoreBusinessCache> businessCache_;
    std::unique_ptr<services::BusinessContext> business_;
    std::unique_ptr<draevo::StoreDraevoTreeCache> draevoCache_;
    std::unique_ptr<draevo::DraevoEnvironment> draevoEnvironment_;
    std::unique_ptr<draevo::DraevoTokenService> draevoTokens_;
    std::unique_ptr<draevo::DraevoHttpRequests> draevoRequests_;
    std::unique_ptr<draevo::DraevoService> draevoServer_;
    std::unique_ptr<draevo::DraevoEntriesService> draevoEntries_;
    std::unique_ptr<draevo::DraevoHandbookPageService> draevoHandbook_;
    std::unique_ptr<services::BusinessEntriesService> businessEntries_;
    std::unique_ptr<services::SystemSettingsServiceV3> businessSettings_;
    std::unique_ptr<services::AttachmentsServiceV3> businessAttachments_;
    std::unique_ptr<services::AuthServiceV3> businessAuth_;
    std::unique_ptr<services::MessagesServiceV3> businessMessages_;
    std::unique_ptr<services::RolesService> businessRoles_;
    std::unique_ptr<services::TessaryServices> registry_;
    store::EntryCacheNotifier& entryCache_;
    store::EntryCacheNotifier globalEntriesCache_;
    quickaccess::TrayQuickAccessModel quickAccess_;
    std::unique_ptr<services::EntriesService> entries_;
    services::EntriesSyncingNotifier syncing_;
    std::unique_ptr<services::BusinessEntriesPollingNotifierFamily> pollingFamily_;
    std::unique_ptr<services::GlobalBusinessPollingIds> pollingIds_;
    std::unique_ptr<services::BusinessPollingIdsObserver> pollingObserver_;
    std::optional<QString> followedSpace_;
};

}  // namespace tessary
