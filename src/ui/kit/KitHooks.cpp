#include "ui/kit/KitHooks.h"

namespace tessary::kit {

namespace {
std::function<void()>& activeHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void(bool)>& formHook() {
    static std::function<void(bool)> hook;
    return hook;
}
}  // namespace

void KitHooks::setFormChanged(std::function<void(bool)> hook) {
    formHook() = std::move(hook);
}

void KitHooks::formChanged(bool changed) {
    if (formHook())
        formHook()(changed);
}

void KitHooks::setUserActive(std::function<void()> hook) {
    activeHook() = std::move(hook);
}

void KitHooks::userActive() {
    if (activeHook())
        activeHook()();
}

}  // namespace tessary::kit
