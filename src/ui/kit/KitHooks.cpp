#include "ui/kit/KitHooks.h"

namespace tessary::kit {

namespace {
std::function<void()>& activeHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void KitHooks::setUserActive(std::function<void()> hook) {
    activeHook() = std::move(hook);
}

void KitHooks::userActive() {
    if (activeHook())
        activeHook()();
}

}  // namespace tessary::kit
