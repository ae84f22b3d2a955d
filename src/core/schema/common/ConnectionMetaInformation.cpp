#include "core/schema/common/ConnectionMetaInformation.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ConnectionMetaInformation, TESSARY_CONNECTION_META_INFORMATION, RF::None)
TESSARY_RECORD_DEFINE(PasswordHistory, TESSARY_PASSWORD_HISTORY, RF::None)
TESSARY_RECORD_DEFINE(RecoveryCodeItem, TESSARY_RECOVERY_CODE_ITEM, RF::None)
TESSARY_RECORD_DEFINE(ContactLinkItem, TESSARY_CONTACT_LINK_ITEM, RF::None)
TESSARY_RECORD_DEFINE(ContactLinkHistory, TESSARY_CONTACT_LINK_HISTORY, RF::None)
TESSARY_RECORD_DEFINE(CustomFieldEntity, TESSARY_CUSTOM_FIELD_ENTITY, RF::None)
TESSARY_RECORD_DEFINE(SensitiveItem, TESSARY_SENSITIVE_ITEM, RF::ExactKeys)

}  // namespace tessary::schema
