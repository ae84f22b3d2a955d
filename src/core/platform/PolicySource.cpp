#include "core/platform/PolicySource.h"

#include "core/common/Json.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace tessary {

QString PolicyValue::toText() const {
    switch (kind) {
        case Kind::Text:
            return text;
        case Kind::Integer:
            return QString::number(integer);
        case Kind::Binary: {
            QStringList parts;
            for (const char byte : binary)
                parts << QString::number(static_cast<std::uint8_t>(byte));
            return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
    }
    return text;
}

LinuxPolicySource::LinuxPolicySource(QString folder, QString userName)
    : folder_(std::move(folder)), userName_(userName.isEmpty() ? currentUserName() : std::move(userName)) {}

QString LinuxPolicySource::currentUserName() {
    if (const passwd* entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString LinuxPolicySource::machineFile() const {
    return folder_ + QStringLiteral("/policies.json");
}

QString LinuxPolicySource::userFile() const {
    // A user name never holds a "/", but keep it from naming a file outside the folder all the same.
    if (userName_.isEmpty() || userName_.contains(QLatin1Char('/')) || userName_.startsWith(QLatin1Char('.')))
        return QString();
    return folder_ + QStringLiteral("/policies.d/") + userName_ + QStringLiteral(".json");
}

std::optional<PolicyValue> LinuxPolicySource::fetch(bool machine, const QString& name) const {
    const QString path = machine ? machineFile() : userFile();
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile() || info.permissions().testFlag(QFileDevice::WriteOther) ||
        info.permissions().testFlag(QFileDevice::WriteGroup))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Json json = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    const auto found = json.find(name.toStdString());
    if (found == json.end())
        return std::nullopt;
    const Json& value = *found;
    if (value.is_string())
        return PolicyValue::fromText(QString::fromStdString(value.get<std::string>()));
    if (value.is_boolean())
        return PolicyValue::fromText(value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false"));
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
            return std::nullopt;
        return PolicyValue::fromInteger(value.get<std::int64_t>());
    }
    if (value.is_array()) {
        QByteArray bytes;
        for (const Json& item : value) {
            if (!item.is_number_unsigned() || item.get<std::uint64_t>() > 255)
                return std::nullopt;
            bytes.append(static_cast<char>(item.get<std::uint64_t>()));
        }
        return PolicyValue::fromBinary(bytes);
    }
    return std::nullopt;
}

}  // namespace tessary
