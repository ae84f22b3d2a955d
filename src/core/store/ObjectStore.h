#pragma once

#include "core/store/StoreConnection.h"

#include <QFuture>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tessary::store {

// One open space store: a folder holding one SQLite file, its model, the connection of the owning thread and a
// second connection on a single background thread for transactions that must not hold up the caller. Writes
// given to the background run one after the other in the order they were queued.
class ObjectStore {
public:
    static constexpr qint64 kMaxSizeKiB = 786432;
    static constexpr const char* kFileName = "data.db";

    // Opens (creating the folder when needed) and brings the schema forward; throws StoreError, whose message
    // names the "last entity ID" or "last index ID" when the folder was written under another model.
    ObjectStore(const QString& directory, std::shared_ptr<const StoreModel> model = StoreModel::standard(),
                qint64 maxSizeKiB = kMaxSizeKiB);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    const QString& directory() const { return directory_; }
    StoreConnection& box() { return *main_; }
    bool isClosed() const { return !main_; }

    // Queues a write transaction on the background connection.
    QFuture<void> runInBackground(std::function<void(StoreConnection&)> body);
    // Waits until every queued background write has run.
    void flush();
    // Flushes the queue and closes both connections.
    void close();

private:
    QString directory_;
    std::shared_ptr<const StoreModel> model_;
    qint64 maxSizeKiB_;
    std::unique_ptr<StoreConnection> main_;
    std::unique_ptr<StoreConnection> background_;  // made and used on the background thread only
    void workerLoop();

    // A thread of our own rather than a pool: the background connection must stay on one thread, and waiting
    // on a queued write must never run it on the waiting thread.
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
};

}  // namespace tessary::store
