#pragma once

#include <functional>

namespace tessary::kit {

// The few services the kit's controls report to, set by the application: typing in a field tells the lock
// service that the user is active (which restarts the idle auto-lock timer). Without a hook nothing is
// reported, which is what tests and the showcase want.
struct KitHooks {
    static void setUserActive(std::function<void()> hook);
    static void userActive();

    // A validated field's text changed: true when it is not empty (the form has unsaved input), false
    // when it was emptied. The edit forms' changed flag listens here.
    static void setFormChanged(std::function<void(bool)> hook);
    static void formChanged(bool changed);
};

}  // namespace tessary::kit
