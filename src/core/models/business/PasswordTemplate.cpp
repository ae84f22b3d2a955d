#include "core/models/business/PasswordTemplate.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PasswordTemplate, TESSARY_PASSWORD_TEMPLATE, RF::ExactKeys)

}  // namespace tessary::models
