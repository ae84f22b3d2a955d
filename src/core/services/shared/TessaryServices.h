#pragma once

namespace tessary::store {
class ObjectBoxService;
}
namespace tessary::draevo {
struct DraevoEnvironment;
class DraevoEntriesService;
class DraevoHandbookPageService;
class DraevoService;
}  // namespace tessary::draevo
namespace tessary::state {
class ClipboardService;
}

namespace tessary::services {

class AttachmentsServiceV3;
class AuthServiceV3;
class BusinessContext;
class BusinessEntriesService;
class EntriesService;
class MessagesServiceV3;
class RolesService;
class SystemSettingsServiceV3;

// The Kestrin Business clients the window keeps: stateless requests over the window's `BusinessContext`,
// except the entries search list and the attachments list, which hold decrypted data of the current space.
struct BusinessServices {
    BusinessEntriesService* entriesService = nullptr;
    SystemSettingsServiceV3* systemSettingsService = nullptr;
    AttachmentsServiceV3* attachmentsService = nullptr;
    AuthServiceV3* authService = nullptr;
    MessagesServiceV3* messagesService = nullptr;
    RolesService* rolesService = nullptr;
};

// The Draevo clients; the documentation pages keep the last list they read.
struct DraevoServices {
    draevo::DraevoEntriesService* entriesService = nullptr;
    draevo::DraevoHandbookPageService* handbookPageService = nullptr;
    draevo::DraevoService* serverInformationService = nullptr;
};

// What both editions share: the window's clipboard clearing and the edition-neutral entries facade.
struct SharedServices {
    state::ClipboardService* clipboardService = nullptr;
    EntriesService* entriesService = nullptr;
};

// The shared services of one window, as the screens and the entries facade reach them, in three groups, with
// the Kestrin Business context (requests, the space's cache, the per-space user and settings; further Kestrin
// services are stateless objects made over it where they are used), the stores of the spaces, and which
// edition the current space is. It holds references only; the window builds the services, then this
// registry over them, and keeps them alive as long as it. Each window has its own.
class TessaryServices {
public:
    explicit TessaryServices(BusinessContext& business, store::ObjectBoxService* stores = nullptr,
                             draevo::DraevoEnvironment* draevo = nullptr,
                             draevo::DraevoEntriesService* draevoEntries = nullptr)
        : business(business), stores(stores), draevo(draevo) {
        draevoServices.entriesService = draevoEntries;
    }

    BusinessContext& business;
    store::ObjectBoxService* stores;
    draevo::DraevoEnvironment* draevo;

    BusinessServices businessServices;
    DraevoServices draevoServices;
    SharedServices sharedServices;

    // The current space is a Draevo server, or Kestrin Personal. Setting either clears the other, whatever
    // the value: opening a Kestrin Business space is `setIsDraevo(false)` and leaves both false.
    bool isDraevo() const { return isDraevo_; }
    bool isPersonal() const { return isPersonal_; }
    void setIsDraevo(bool value) {
        isDraevo_ = value;
        isPersonal_ = false;
    }
    void setIsPersonal(bool value) {
        isPersonal_ = value;
        isDraevo_ = false;
    }

private:
    bool isDraevo_ = false;
    bool isPersonal_ = false;
};

}  // namespace tessary::services
