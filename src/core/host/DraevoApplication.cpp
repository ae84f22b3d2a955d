#include "core/host/DraevoApplication.h"

#include "core/common/DateTime.h"

#include <QDateTime>

namespace tessary {

TESSARY_RECORD_DEFINE(DraevoApplication, TESSARY_DRAEVO_APPLICATION, RF::ExactKeys | RF::Loose)

std::optional<QString> formatAutofillTimeStamp(const std::optional<QString>& stored) {
    if (!stored)
        return std::nullopt;
    const auto parsed = DateTime::parse(*stored);
    if (!parsed)
        return std::nullopt;
    return parsed->toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

Json DraevoApplication::toJson() const {
    return record::write(recordInfo(), this);
}

DraevoApplication DraevoApplication::fromJson(const Json& json) {
    return record::fromJson<DraevoApplication>(json);
}

std::optional<QString> DraevoApplication::getAutofillTimeStamp() const {
    return formatAutofillTimeStamp(autofillTimeStamp);
}

}  // namespace tessary
