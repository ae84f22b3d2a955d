#include "core/store/ObjectStore.h"

#include <QDir>
#include <QFile>
#include <QPromise>

namespace tessary::store {

namespace {

constexpr QFileDevice::Permissions kPrivateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The cache holds what the servers sent (entries, users, settings): the folder and its files are the user's
// alone. The database file is made owner-only before SQLite first opens it, because SQLite gives the files
// it adds beside it (write-ahead log, shared memory, journal) the database file's mode; files of a store made
// before are narrowed on every open.
void makePrivate(const QString& directory) {
    QFile::setPermissions(directory, kPrivateFolder);
    const QString database = QDir(directory).filePath(QLatin1String(ObjectStore::kFileName));
    QFile file(database);
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kPrivateFile)) {
        file.close();
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString path = database + QLatin1String(suffix);
        if (QFile::exists(path)) {
            QFile::setPermissions(path, kPrivateFile);
        }
    }
}

}  // namespace

ObjectStore::ObjectStore(const QString& directory, std::shared_ptr<const StoreModel> model, qint64 maxSizeKiB)
    : directory_(directory), model_(std::move(model)), maxSizeKiB_(maxSizeKiB) {
    if (!QDir().mkpath(directory_)) {
        throw StoreError(StoreError::Kind::Other, QStringLiteral("Cannot create the store folder"));
    }
    makePrivate(directory_);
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
