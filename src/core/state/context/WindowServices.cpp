#include "core/state/context/WindowServices.h"

#include "core/host/AppUtils.h"
#include "core/host/HostServices.h"
#include "core/i18n/Translate.h"
#include "core/services/business/AttachmentsServiceV3.h"
#include "core/services/business/AuthServiceV3.h"
#include "core/services/business/BusinessEntriesService.h"
#include "core/services/business/MessagesServiceV3.h"
#include "core/services/business/RolesService.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/shared/DesktopBusinessEntriesRepository.h"
#include "core/store/LocalDatabaseService.h"
#include "core/store/ObjectBoxService.h"

namespace tessary {

WindowServices::WindowServices(HostServices& host, store::ObjectBoxService& stores, QObject* window,
                               store::EntryCacheNotifier& entryCache, state::ClipboardService* clipboard)
    : host_(host), stores_(stores), entryCache_(entryCache) {
    const auto offlineNow = [this] { return isOffline(); };
    tokens_ = std::make_unique<net::TokenHelper>(net::TokenHelper::Dependencies{
        *host.registry, host.secureStorage, host.configuration, host.sharedPreferences, transport_, offlineNow});

    businessEnvironment_ = std::make_unique<net::BusinessEnvironment>(
        net::BusinessEnvironment{*host.registry, host.preferences, *tokens_, transport_, window, offlineNow});
    businessCache_ = std::make_unique<services::StoreBusinessCache>(stores);
    business_ = std::make_unique<services::BusinessContext>(*businessEnvironment_, businessCache_.get());
    // The Kestrin services read users from, and write settings to, the store of the space they asked.
    store::ObjectBoxService* storesOf = &stores;
    services::BusinessContext* business = business_.get();
    business_->storedUser = [storesOf](const QString& spaceId, const std::optional<QString>& userId) {
        return storesOf->getUserById(userId, spaceId);
    };
    // Settings are kept for offline use only for a user allowed to work offline (the user of the request's
    // space, as last read).
    business_->storeSettings = [storesOf, business](const QString& spaceId, const models::SystemSettings& settings,
                                                    bool) {
        auto user = business->cachedUser(spaceId);
        if (!user)
            user = storesOf->getUserById(std::nullopt, spaceId);
        if (user && user->canAccessOffline == true)
            storesOf->putSystemSettings(settings, spaceId);
    };

    // The Draevo caches are gated by the signed-in Draevo user's own offline right.
    AppDatabase* registry = host.registry.get();
    draevoCache_ = std::make_unique<draevo::StoreDraevoTreeCache>(stores, [registry]() -> std::optional<QString> {
        const auto selected = registry->getSelectedApplicationContext();
        if (!selected || selected->type != static_cast<std::int64_t>(ApplicationType::Draevo))
            return std::nullopt;
        return selected->userID;
    });
    draevoEnvironment_ = std::make_unique<draevo::DraevoEnvironment>(draevo::DraevoEnvironment{
        *host.registry, host.secureStorage, host.configuration, *tokens_, window, offlineNow, draevoCache_.get()});
    draevoTokens_ = std::make_unique<draevo::DraevoTokenService>(*draevoEnvironment_);
    draevoTokens_->install();
    draevoRequests_ = std::make_unique<draevo::DraevoHttpRequests>(*draevoEnvironment_, *draevoTokens_);
    draevoServer_ = std::make_unique<draevo::DraevoService>(*draevoEnvironment_, *draevoRequests_, *draevoTokens_);
    draevoEntries_ =
        std::make_unique<draevo::DraevoEntriesService>(*draevoEnvironment_, *draevoRequests_, *draevoTokens_);
    draevoHandbook_ = std::make_unique<draevo::DraevoHandbookPageService>(*draevoEnvironment_, *draevoRequests_);

    registry_ = std::make_unique<services::TessaryServices>(*business_, &stores, draevoEnvironment_.get(),
                                                            draevoEntries_.get());
    registry_->draevoServices.serverInformationService = draevoServer_.get();
    registry_->draevoServices.handbookPageService = draevoHandbook_.get();
    businessEntries_ = std::make_unique<services::BusinessEntriesService>(*business_);
    businessSettings_ = std::make_unique<services::SystemSettingsServiceV3>(*business_);
    businessAttachments_ = std::make_unique<services::AttachmentsServiceV3>(*business_, services::FileSeams{});
    businessAuth_ = std::make_unique<services::AuthServiceV3>(*business_, host.sharedPreferences);
    businessMessages_ = std::make_unique<services::MessagesServiceV3>(*business_);
    businessRoles_ = std::make_unique<services::RolesService>(*business_);
    registry_->businessServices = {businessEntries_.get(), businessSettings_.get(), businessAttachments_.get(),
                                   businessAuth_.get(),    businessMessages_.get(), businessRoles_.get()};
    registry_->sharedServices.clipboardService = clipboard;

    services::EntriesServiceHooks hooks;
    hooks.entryCache = &entryCache_;
    hooks.globalEntriesCache = &globalEntriesCache_;
    SharedPreferences& preferences = host.sharedPreferences;
    hooks.resolveEntriesEnabled = [&preferences] {
        return services::DesktopBusinessEntriesRepository::resolvedEntriesEnabled(preferences);
    };
    // The quick-access window reads what the vault loads hand the model.
    quickAccess_.setDraevoEntriesService(draevoEntries_.get(), offlineNow);
    hooks.setQuickAccessEntries = [this](const QString& vaultId, const QList<models::Entry>& entries) {
        quickAccess_.setTrayQuickAccessEntityEntriesToVault(vaultId, entries);
    };
    hooks.setQuickAccessDraevoEntries = [this](const QString& vaultId, const QList<models::Entry>& entries) {
        quickAccess_.setTrayQuickAccessDraevoEntityEntriesToVault(vaultId, entries);
    };
    entries_ = std::make_unique<services::EntriesService>(*registry_, std::move(hooks));
    registry_->sharedServices.entriesService = entries_.get();

    // Spaces whose cached user may not work offline are not polled.
    pollingFamily_ =
        std::make_unique<services::BusinessEntriesPollingNotifierFamily>(*business_, preferences, syncing_);
    pollingIds_ = std::make_unique<services::GlobalBusinessPollingIds>(
        preferences, [registry] { return registry->getAllBusinessApplications(); }, pollingFamily_.get());
    pollingIds_->cachedUserCanAccessOffline = [storesOf](const BusinessApplication& space) -> std::optional<bool> {
        const auto user = space.id ? storesOf->getUserById(std::nullopt, *space.id) : std::nullopt;
        return user ? user->canAccessOffline : std::nullopt;
    };
    followSelectedSpace();
}

void WindowServices::startPolling() {
    if (!pollingObserver_)
        pollingObserver_ = std::make_unique<services::BusinessPollingIdsObserver>(*pollingIds_, *pollingFamily_,
                                                                                  [this] { return isOffline(); });
}

WindowServices::~WindowServices() = default;

bool WindowServices::isOffline() const {
    if (offlineSource)
        return offlineSource();
    return offline || AppUtils(host_.sharedPreferences).getOfflineOptions().forceOffline;
}

void WindowServices::forgetSpaceCaches() {
    businessEntries_->clearSearchResults();
    businessAttachments_->clearAttachments();
    draevoHandbook_->clearKeptPages();
}

void WindowServices::followSelectedSpace() {
    const auto selected = host_.registry->getSelectedApplicationContext();
    const std::optional<QString> spaceId = selected ? selected->id : std::nullopt;
    if (spaceId != followedSpace_)
        forgetSpaceCaches();
    followedSpace_ = spaceId;
    const auto type = selected ? selected->type : std::nullopt;
    if (type == static_cast<std::int64_t>(ApplicationType::Draevo)) {
        registry_->setIsDraevo(true);
        return;
    }
    registry_->setIsDraevo(false);
    const auto space = selected && selected->id ? host_.registry->getBusinessApplication(selected->id) : std::nullopt;
    registry_->setIsPersonal(space && space->isAppPersonal());
}

Json WindowServices::quickAccessSearch(const QString& keyword) {
    const auto selected = host_.registry->getSelectedApplicationContext();
    const auto type = selected ? selected->type : std::nullopt;
    std::optional<store::SearchSpace> space;
    if (type == static_cast<std::int64_t>(ApplicationType::Draevo)) {
        if (const auto draevo = host_.registry->getDraevoApplication(selected->id))
            space = store::SearchSpace::of(*draevo);
    } else if (type == static_cast<std::int64_t>(ApplicationType::PasswordKestrin)) {
        if (const auto business = host_.registry->getBusinessApplication(selected->id))
            space = store::SearchSpace::of(*business);
    }
    if (!space)
        return Json::array();
    return store::LocalDatabaseService(stores_).getAllQuickAccessEntriesForAppAndKeyword(
        *space, keyword, [](const QString& key) { return translate(key); });
}

}  // namespace tessary
