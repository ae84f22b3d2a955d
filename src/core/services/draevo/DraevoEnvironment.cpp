#include "core/services/draevo/DraevoEnvironment.h"

#include "core/host/AppDatabase.h"
#include "core/host/Configuration.h"

namespace tessary::draevo {

std::optional<DraevoApplication> DraevoEnvironment::currentSpace() const {
    return registry.getDraevoApplication();
}

std::optional<DraevoApplication> DraevoEnvironment::spaceById(const QString& id) const {
    for (const auto& space : registry.getAllDraevoApplications())
        if (space.id && *space.id == id)
            return space;
    return std::nullopt;
}

QString DraevoEnvironment::setting(const char* key, const char* fallback) const {
    const auto value = configuration.text(QString::fromLatin1(key));
    return value && !value->isEmpty() ? *value : QString::fromLatin1(fallback);
}

}  // namespace tessary::draevo
