#include "core/net/AsyncLock.h"

namespace tessary::net {

QFuture<void> AsyncLock::lock() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    if (!held_) {
        held_ = true;
        promise->finish();
    } else {
        waiters_.push_back(promise);
    }
    return promise->future();
}

void AsyncLock::unlock() {
    if (waiters_.empty()) {
        held_ = false;
        return;
    }
    auto next = waiters_.front();
    waiters_.pop_front();
    next->finish();
}

}  // namespace tessary::net
