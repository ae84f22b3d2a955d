#include "core/host/TessarySecureStorage.h"

#include "core/host/AppPaths.h"
#include "core/host/LogHelper.h"
#include "core/platform/CredentialStore.h"

namespace tessary {

TessarySecureStorage::TessarySecureStorage(QString filePath, DataProtector& protector, CredentialStore* earlierStore,
                                           bool backwardCompatibility)
    : file_(std::move(filePath), protector),
      earlierStore_(earlierStore),
      backwardCompatibility_(backwardCompatibility && earlierStore != nullptr) {}

QString TessarySecureStorage::defaultFilePath() {
    return AppPaths::appSupportDir() + QLatin1Char('/') + QLatin1String(kFileName);
}

QString TessarySecureStorage::defaultKeyFolder() {
    return AppPaths::appSupportDir() + QStringLiteral("/keys");
}

void TessarySecureStorage::report(const ProtectedFileMap::Outcome& outcome) const {
    if (!outcome.movedAsideTo.isEmpty())
        LogHelper::log(QStringLiteral("Secure storage could not be read (") + outcome.error +
                       QStringLiteral("); the file was moved to ") + outcome.movedAsideTo +
                       QStringLiteral(" and a new one started"));
    else if (!outcome.ok)
        LogHelper::log(QStringLiteral("Secure storage error: ") + outcome.error);
}

std::optional<QString> TessarySecureStorage::read(const QString& key) {
    std::optional<QString> value;
    const std::string k = key.toStdString();
    const auto outcome = file_.update([&](Json& map) {
        const auto found = map.find(k);
        if (found != map.end()) {
            value = QString::fromStdString(found->get<std::string>());
            return false;
        }
        if (!backwardCompatibility_)
            return false;
        if (const auto earlier = earlierStore_->read(key)) {
            map[k] = earlier->toStdString();
            value = earlier;
            return true;
        }
        return false;
    });
    report(outcome);
    if (!outcome.ok)
        return std::nullopt;
    if (backwardCompatibility_)
        earlierStore_->remove(key);
    return value;
}

bool TessarySecureStorage::write(const QString& key, const QString& value) {
    if (value.isNull())
        return true;
    const auto outcome = file_.update([&](Json& map) {
        map[key.toStdString()] = value.toStdString();
        return true;
    });
    report(outcome);
    if (outcome.ok && backwardCompatibility_)
        earlierStore_->remove(key);
    return outcome.ok;
}

bool TessarySecureStorage::remove(const QString& key) {
    const auto outcome = file_.update([&](Json& map) { return map.erase(key.toStdString()) > 0; });
    report(outcome);
    if (backwardCompatibility_)
        earlierStore_->remove(key);
    return outcome.ok;
}

bool TessarySecureStorage::containsKey(const QString& key) {
    bool held = false;
    const auto outcome = file_.read([&](const Json& map) { held = map.contains(key.toStdString()); });
    report(outcome);
    if (!held && backwardCompatibility_)
        held = earlierStore_->contains(key);
    return held;
}

}  // namespace tessary
