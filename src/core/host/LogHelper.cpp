#include "core/host/LogHelper.h"

#include "core/host/AppPaths.h"
#include "core/host/AppUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace tessary {
namespace {

const QString kSeparator(37, QLatin1Char('='));
const QByteArray kHeader = QByteArrayLiteral("Tessary Logs:\n");

// The queue and its writer thread. Entries are appended in the order they were queued.
class LogQueue {
public:
    ~LogQueue() { close(); }

    void open() {
        std::unique_lock lock(mutex_);
        if (running_)
            return;
        running_ = true;
        path_ = LogHelper::getLogFilePath();
        LogHelper::createLogFile();
        writer_ = std::thread([this] { run(); });
    }

    void push(QByteArray entry) {
        open();
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(entry));
        ++queued_;
        wake_.notify_all();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        const quint64 target = queued_;
        written_cv_.wait(lock, [&] { return written_ >= target || !running_; });
    }

    void close() {
        std::thread writer;
        {
            std::lock_guard lock(mutex_);
            if (!running_)
                return;
            running_ = false;
            wake_.notify_all();
            writer = std::move(writer_);
        }
        writer.join();
    }

private:
    void run() {
        QFile file;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !queue_.empty() || !running_; });
            while (!queue_.empty()) {
                QByteArray entry = std::move(queue_.front());
                queue_.pop_front();
                const QString path = path_;
                lock.unlock();
                if (!file.isOpen()) {
                    file.setFileName(path);
                    if (!QFile::exists(path))
                        LogHelper::createLogFile();
                    file.open(QIODevice::Append);
                }
                file.write(entry);
                file.flush();
                lock.lock();
                ++written_;
            }
            written_cv_.notify_all();
            if (!running_)
                break;
        }
        file.close();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_cv_;
    std::deque<QByteArray> queue_;
    std::thread writer_;
    QString path_;
    bool running_ = false;
    quint64 queued_ = 0;
    quint64 written_ = 0;
};

LogQueue& queue() {
    static LogQueue instance;
    return instance;
}

}  // namespace

QString LogHelper::getFileName() {
    return QStringLiteral("logs__windows__.txt");
}

QString LogHelper::getLogFilePath() {
    return AppPaths::appSupportDir() + QLatin1Char('/') + getFileName();
}

QString LogHelper::formatEntry(const QString& message, const QString& localTime, const QString& version) {
    return kSeparator + QStringLiteral("\nDate: ") + localTime + QStringLiteral("\nApp Version: ") + version +
           QStringLiteral("\nMessage:\n") + message + QLatin1Char('\n') + kSeparator + QLatin1Char('\n');
}

bool LogHelper::writeInLog(const QString& message) {
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString entry = formatEntry(message, time, AppUtils::getApplicationVersion());
    queue().push(entry.toUtf8() + '\n');
    return true;
}

bool LogHelper::createLogFile() {
    const QString path = getLogFilePath();
    if (QFile::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kHeader) != kHeader.size()) {
        std::fprintf(stderr, "Could not create the log file: %s\n", qPrintable(file.errorString()));
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void LogHelper::init() {
    queue().open();
}

void LogHelper::dispose() {
    queue().flush();
    queue().close();
}

void LogHelper::flush() {
    queue().flush();
}

bool LogHelper::logFileExist() {
    return QFile::exists(getLogFilePath());
}

std::optional<QString> LogHelper::getContentOfLogFile() {
    flush();
    QFile file(getLogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

bool LogHelper::deleteLogFile() {
    dispose();
    const bool existed = QFile::remove(getLogFilePath());
    init();
    return existed;
}

std::optional<QString> LogHelper::copyForViewing() {
    dispose();
    std::optional<QString> copy;
    if (logFileExist()) {
        const QString target = AppPaths::tempDir() + QLatin1Char('/') + getFileName();
        QFile::remove(target);
        if (QFile::copy(getLogFilePath(), target))
            copy = target;
    }
    init();
    return copy;
}

}  // namespace tessary
