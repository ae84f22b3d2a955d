#include "core/host/BusinessApplication.h"

#include "core/host/DraevoApplication.h"

namespace tessary {

TESSARY_RECORD_DEFINE(BusinessSettings, TESSARY_BUSINESS_SETTINGS, RF::ExactKeys | RF::Loose)
TESSARY_RECORD_DEFINE(BusinessApplication, TESSARY_BUSINESS_APPLICATION, RF::ExactKeys | RF::Loose)

Json BusinessApplication::toJson() const {
    return record::write(recordInfo(), this);
}

BusinessApplication BusinessApplication::fromJson(const Json& json) {
    return record::fromJson<BusinessApplication>(json);
}

std::optional<QString> BusinessApplication::getAutofillTimeStamp() const {
    return formatAutofillTimeStamp(autofillTimeStamp);
}

}  // namespace tessary
