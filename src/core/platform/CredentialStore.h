#pragma once

#include <QString>

#include <optional>

namespace tessary {

// A per-key store of credentials kept by earlier versions. The system drains it: values found there move
// into the secure-storage file and are deleted here.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<QString> read(const QString& target) = 0;
    // True when an entry was deleted.
    virtual bool remove(const QString& target) = 0;
    virtual bool contains(const QString& target) = 0;
    // Only migrations and tests write here; the application never does.
    virtual bool write(const QString& target, const QString& value) = 0;
};

}  // namespace tessary
