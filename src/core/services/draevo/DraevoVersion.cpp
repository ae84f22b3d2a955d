#include "core/services/draevo/DraevoVersion.h"

#include <QStringList>

namespace tessary::draevo {

int DraevoVersion::part(const QString& version, int position) {
    const QStringList parts = version.split(QLatin1Char('.'));
    if (version.isEmpty() || position >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts[position].toInt(&ok);
    return ok ? value : 0;
}

bool DraevoVersion::isVersionSupported(const QString& version) {
    const int year = getYearVersion(version);
    if (year >= 2023)
        return true;
    return year == 2022 && (getMajorVersion(version) >= 2 || getMinorVersion(version) >= 13);
}

bool DraevoVersion::isAfterVersion(const std::optional<QString>& serverVersion, const QString& required,
                                   bool* strictlyLater) {
    if (strictlyLater)
        *strictlyLater = false;
    if (!serverVersion || serverVersion->isEmpty())
        return true;
    const QStringList need = required.split(QLatin1Char('.'));
    const QStringList have = serverVersion->split(QLatin1Char('.'));
    for (int i = 0; i < need.size(); ++i) {
        bool okNeed = false;
        const qlonglong wanted = need[i].toLongLong(&okNeed);
        bool okHave = true;
        const qlonglong present = i < have.size() ? have[i].toLongLong(&okHave) : 0;
        if (!okNeed || !okHave)
            return false;
        if (present > wanted) {
            if (strictlyLater)
                *strictlyLater = true;
            return true;
        }
        if (present < wanted)
            return false;
    }
    return true;
}

}  // namespace tessary::draevo
