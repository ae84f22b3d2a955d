#pragma once

#include "core/platform/ProtectedFileMap.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessary {

class CredentialStore;
class DataProtector;

// The secure-storage file: one map of text keys to text values, sealed for the signed-in user (company
// keys "company-key-" + space id, "importExportKey", "draevoKey", "deviceKey", tokens, secure preferences).
// Every operation loads the file under its lock and every change writes the whole map atomically, so the
// two windows and the app lock never drop each other's changes. A file that cannot be read is moved aside
// (and logged), never deleted.
//
// With backward compatibility on, the earlier per-key store is drained: a key missing from the file is
// taken from it on read, and every read, write and delete removes the key from it.
class TessarySecureStorage {
public:
    static constexpr const char* kFileName = "secure_storage.dat";

    // `earlierStore` may be null (nothing to drain).
    TessarySecureStorage(QString filePath, DataProtector& protector, CredentialStore* earlierStore = nullptr,
                         bool backwardCompatibility = true);

    static QString defaultFilePath();
    static QString defaultKeyFolder();

    // The value, or nothing when absent or unreadable.
    std::optional<QString> read(const QString& key);
    // A null text writes nothing; "" stores the empty text. False when the file could not be written.
    bool write(const QString& key, const QString& value);
    bool remove(const QString& key);
    bool containsKey(const QString& key);

    const QString& filePath() const { return file_.filePath(); }

private:
    void report(const ProtectedFileMap::Outcome& outcome) const;

    ProtectedFileMap file_;
    CredentialStore* earlierStore_;
    bool backwardCompatibility_;
};

}  // namespace tessary
