#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <mutex>
#include <optional>

namespace tessary {

// Seals data so that only the signed-in user of this machine can read it back (the secure-storage file and
// the credential store are written through it).
class DataProtector {
public:
    virtual ~DataProtector() = default;
    // Nothing when the protecting key is not available.
    virtual std::optional<QByteArray> protect(QByteArrayView plain) = 0;
    // Nothing when the data was not sealed with this user's key or was altered.
    virtual std::optional<QByteArray> unprotect(QByteArrayView sealed) = 0;
    // Whether the protecting key can be used at all. When it cannot, a failed unprotect says nothing about
    // the data, which must then be left as it is.
    virtual bool keyAvailable() = 0;
};

// Linux: XChaCha20-Poly1305 under a random 32-byte wrapping key kept in a file readable by the user alone
// (mode 0600) in the user's data folder. The key file is made on first use, under a lock, so two windows
// starting together agree on one key. An existing key file that is not a key is never replaced (that would
// make every sealed file unreadable for good): protection then fails until it is repaired.
class LinuxDataProtector : public DataProtector {
public:
    static constexpr const char* kKeyFileName = "storage.key";

    explicit LinuxDataProtector(QString keyFolder);

    std::optional<QByteArray> protect(QByteArrayView plain) override;
    std::optional<QByteArray> unprotect(QByteArrayView sealed) override;
    bool keyAvailable() override;

    QString keyFilePath() const;

private:
    std::optional<QByteArray> key();
    std::optional<QByteArray> loadOrCreateKey();

    QString keyFolder_;
    std::mutex mutex_;
    std::optional<QByteArray> key_;  // read once: the key file never changes once written
};

}  // namespace tessary
