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

namespace tessary::services {

class BusinessContext;
class EntriesService;

// The shared services of one window, as the screens and the entries facade reach them: the Kestrin Business
// services' context (requests, the space's cache, the per-space user and settings; the Kestrin services are
// stateless objects made over it where they are used), the Draevo services, the stores of the spaces, and
// which edition the current space is. It holds references only; the window builds
// the services, then this registry over them, and keeps them alive as long as it.
class TessaryServices {
public:
    explicit TessaryServices(BusinessContext& business, store::ObjectBoxService* stores = nullptr,
                             draevo::DraevoEnvironment* draevo = nullptr,
                             draevo::DraevoEntriesService* draevoEntries = nullptr)
        : business(business), stores(stores), draevo(draevo), draevoEntries(draevoEntries) {}

    BusinessContext& business;
    store::ObjectBoxService* stores;
    draevo::DraevoEnvironment* draevo;
    draevo::DraevoEntriesService* draevoEntries;
    // Set by the window when it builds them: the Draevo server information and documentation pages.
    draevo::DraevoService* draevoServer = nullptr;
    draevo::DraevoHandbookPageService* draevoHandbook = nullptr;
    EntriesService* entries = nullptr;  // the facade, set by the window once it is built

    // The current space is a Draevo server, or Kestrin Personal; setting one clears the other.
    bool isDraevo() const { return isDraevo_; }
    bool isPersonal() const { return isPersonal_; }
    void setIsDraevo(bool value) {
        isDraevo_ = value;
        if (value)
            isPersonal_ = false;
    }
    void setIsPersonal(bool value) {
        isPersonal_ = value;
        if (value)
            isDraevo_ = false;
    }

private:
    bool isDraevo_ = false;
    bool isPersonal_ = false;
};

}  // namespace tessary::services
