#pragma once

#include "core/platform/CredentialStore.h"
#include "core/platform/ProtectedFileMap.h"

namespace tessary {

class DataProtector;

// Linux: the entries live in one file sealed by the DataProtector. Failures read as "no entry"; the last
// failure is kept for the caller's log.
class LinuxCredentialStore : public CredentialStore {
public:
    LinuxCredentialStore(QString filePath, DataProtector& protector);

    std::optional<QString> read(const QString& target) override;
    bool remove(const QString& target) override;
    bool contains(const QString& target) override;
    bool write(const QString& target, const QString& value) override;

    const ProtectedFileMap::Outcome& lastOutcome() const { return last_; }

private:
    ProtectedFileMap file_;
    ProtectedFileMap::Outcome last_;
};

}  // namespace tessary
