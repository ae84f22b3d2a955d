#include "core/store/ObjectStore.h"

#include <QDir>
#include <QPromise>

namespace tessary::store {

ObjectStore::ObjectStore(const QString& directory, std::shared_ptr<const StoreModel> model, qint64 maxSizeKiB)
    : directory_(directory), model_(std::move(model)), maxSizeKiB_(maxSizeKiB) {
    if (!QDir().mkpath(directory_)) {
        throw StoreError(StoreError::Kind::Other, QStringLiteral("Cannot create the store folder"));
    }
    main_ = std::make_unique<StoreConnection>(QDir(directory_).filePath(QLatin1String(kFileName)), model_, maxSizeKiB_);
    main_->ensureSchema();
    worker_ = std::thread([this] { workerLoop(); });
}

void ObjectStore::workerLoop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                break;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        task();
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        changed_.notify_all();
    }
    background_.reset();
}

ObjectStore::~ObjectStore() {
    close();
}

QFuture<void> ObjectStore::runInBackground(std::function<void(StoreConnection&)> body) {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    {
        std::lock_guard lock(mutex_);
        if (!main_ || stopping_) {
            throw StoreError(StoreError::Kind::Other, QStringLiteral("The store is closed"));
        }
        queue_.push_back([this, promise, body = std::move(body)] {
            try {
                if (!background_) {
                    background_ = std::make_unique<StoreConnection>(QDir(directory_).filePath(QLatin1String(kFileName)),
                                                                    model_, maxSizeKiB_);
                }
                background_->write([&] { body(*background_); });
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
    }
    changed_.notify_all();
    return future;
}

void ObjectStore::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ObjectStore::close() {
    if (!main_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
    main_.reset();
}

}  // namespace tessary::store
