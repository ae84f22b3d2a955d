#pragma once

#include <QFuture>
#include <QPromise>

#include <deque>
#include <functional>
#include <memory>

namespace tessary::net {

// A non-reentrant lock for asynchronous work on one event loop: `lock()` gives a future that finishes when
// the caller holds the lock; `unlock()` hands it to the next waiter in arrival order. Nothing blocks.
class AsyncLock {
public:
    QFuture<void> lock();
    void unlock();
    bool isHeld() const { return held_; }

private:
    bool held_ = false;
    std::deque<std::shared_ptr<QPromise<void>>> waiters_;
};

}  // namespace tessary::net
