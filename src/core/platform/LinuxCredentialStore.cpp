#include "core/platform/LinuxCredentialStore.h"

namespace tessary {

LinuxCredentialStore::LinuxCredentialStore(QString filePath, DataProtector& protector)
    : file_(std::move(filePath), protector) {}

std::optional<QString> LinuxCredentialStore::read(const QString& target) {
    std::optional<QString> value;
    last_ = file_.read([&](const Json& map) {
        const auto found = map.find(target.toStdString());
        if (found != map.end())
            value = QString::fromStdString(found->get<std::string>());
    });
    return value;
}

bool LinuxCredentialStore::remove(const QString& target) {
    bool removed = false;
    last_ = file_.update([&](Json& map) {
        removed = map.erase(target.toStdString()) > 0;
        return removed;
    });
    return removed && last_.ok;
}

bool LinuxCredentialStore::contains(const QString& target) {
    return read(target).has_value();
}

bool LinuxCredentialStore::write(const QString& target, const QString& value) {
    last_ = file_.update([&](Json& map) {
        map[target.toStdString()] = value.toStdString();
        return true;
    });
    return last_.ok;
}

}  // namespace tessary
