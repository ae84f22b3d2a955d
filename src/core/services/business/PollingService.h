#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tessary::services {

// One item of a polling stream: the fetched value, or nothing when the fetch failed.
template <class T>
struct PollingResult {
    std::optional<T> data;
    bool isError() const { return !data; }
};

// One running poll loop: polls at once, then again each time the interval has passed after the previous
// poll ended (polls never overlap), until cancelled or destroyed. Nothing is delivered after a cancel.
class PollingSubscription : public QObject {
    Q_OBJECT
public:
    // Starts one poll; it calls `pollDone` on the subscription when its result has been delivered.
    using Poll = std::function<void(PollingSubscription* self)>;

    PollingSubscription(Poll poll, std::chrono::milliseconds interval, QObject* parent = nullptr);

    void cancel();
    bool isCancelled() const { return cancelled_; }
    // How many polls have delivered their result.
    int pollCount() const { return count_; }
    std::chrono::milliseconds interval() const { return interval_; }

    void pollDone();

Q_SIGNALS:
    // After each delivered result.
    void polled();

private:
    void pollNow();

    Poll poll_;
    std::chrono::milliseconds interval_;
    QTimer timer_;
    bool cancelled_ = false;
    int count_ = 0;
};

// A fetch operation and an interval. Each `stream` starts a poll loop whose results go to the listener on
// the event loop; the caller owns the loop and ends it with `cancel` (or by dropping it). A fetch whose
// future fails, is cancelled or throws gives an error result.
template <class T>
class PollingService {
public:
    using Fetch = std::function<QFuture<T>()>;
    using Listener = std::function<void(const PollingResult<T>&)>;

    PollingService(Fetch fetch, std::chrono::milliseconds interval) : fetch_(std::move(fetch)), interval_(interval) {}

    std::chrono::milliseconds interval() const { return interval_; }

    std::unique_ptr<PollingSubscription> stream(Listener listener, QObject* parent = nullptr) const {
        auto poll = [fetch = fetch_, listener = std::move(listener)](PollingSubscription* self) {
            QPointer<PollingSubscription> guard(self);
            auto deliver = [guard, listener](const PollingResult<T>& result) {
                if (!guard || guard->isCancelled())
                    return;
                listener(result);
                if (guard)
                    guard->pollDone();
            };
            QFuture<T> future;
            try {
                future = fetch();
            } catch (...) {
                deliver({});
                return;
            }
            // A watcher owned by the run: a run dropped while its fetch is on the way hears nothing of it.
            auto* watcher = new QFutureWatcher<T>(self);
            QObject::connect(watcher, &QFutureWatcherBase::finished, self, [watcher, deliver] {
                QFuture<T> done = watcher->future();
                watcher->deleteLater();
                std::optional<T> value;
                try {
                    done.waitForFinished();  // rethrows what the fetch failed with
                    if (!done.isCanceled() && done.resultCount() > 0)
                        value = done.result();
                } catch (...) {
                }
                deliver({std::move(value)});
            });
            watcher->setFuture(future);
        };
        return std::make_unique<PollingSubscription>(std::move(poll), interval_, parent);
    }

private:
    Fetch fetch_;
    std::chrono::milliseconds interval_;
};

}  // namespace tessary::services
