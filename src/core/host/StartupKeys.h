#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessary {

class TessarySecureStorage;

// The symmetric keys that must exist in secure storage before the interface needs them. Each is created
// only when missing, so a key survives restarts unchanged.
class StartupKeys {
public:
    static constexpr const char* kImportExportKey = "importExportKey";
    static constexpr const char* kDraevoKey = "draevoKey";
    // Seals the secret columns of the registry database.
    static constexpr const char* kRegistryKey = "registryKey";

    explicit StartupKeys(TessarySecureStorage& storage) : storage_(storage) {}

    // Stores the shared transfer key (a deployment setting: 32 lower-case ASCII letters and digits, the
    // same in every installation that exchanges transfers) as base64 of its characters, when no value is
    // held. False, with a log line, when the setting is missing or malformed or the write fails.
    bool createImportExportKey(const QString& sharedTransferKey);
    // Stores base64 of 32 random bytes when no value is held.
    bool createDraevoKey();
    bool createRegistryKey();

    static bool isValidTransferKey(const QString& key);
    // The local Draevo cache key's bytes, or nothing when none is stored.
    static std::optional<QByteArray> draevoKey(TessarySecureStorage& storage);

private:
    bool createRandomKey(const char* name);

    TessarySecureStorage& storage_;
};

}  // namespace tessary
