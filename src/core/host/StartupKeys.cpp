#include "core/host/StartupKeys.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/host/TessarySecureStorage.h"

namespace tessary {

bool StartupKeys::isValidTransferKey(const QString& key) {
    if (key.size() != 32)
        return false;
    for (const QChar c : key) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return true;
}

bool StartupKeys::createImportExportKey(const QString& sharedTransferKey) {
    const QString name = QLatin1String(kImportExportKey);
    if (storage_.containsKey(name) && storage_.read(name))
        return true;
    if (!isValidTransferKey(sharedTransferKey)) {
        LogHelper::log(QStringLiteral("The shared transfer key setting is missing or malformed; ") +
                       QLatin1String(kImportExportKey) + QStringLiteral(" was not created"));
        return false;
    }
    return storage_.write(name, QString::fromLatin1(sharedTransferKey.toLatin1().toBase64()));
}

bool StartupKeys::createRandomKey(const char* key) {
    const QString name = QLatin1String(key);
    if (storage_.read(name))
        return true;
    return storage_.write(name, QString::fromLatin1(CryptoUtils::generateKey(32).toBase64()));
}

bool StartupKeys::createDraevoKey() {
    return createRandomKey(kDraevoKey);
}

std::optional<QByteArray> StartupKeys::draevoKey(TessarySecureStorage& storage) {
    const auto stored = storage.read(QLatin1String(kDraevoKey));
    if (!stored)
        return std::nullopt;
    return QByteArray::fromBase64(stored->toLatin1());
}

bool StartupKeys::createRegistryKey() {
    return createRandomKey(kRegistryKey);
}

}  // namespace tessary
