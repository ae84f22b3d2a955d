#include "core/schema/common/GroupAndDocumentConnections.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(GroupConnection, TESSARY_GROUP_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DocumentConnection, TESSARY_DOCUMENT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AttachmentItem, TESSARY_ATTACHMENT_ITEM, RF::None)
TESSARY_RECORD_DEFINE(ConnectionHandbookPage, TESSARY_CONNECTION_HANDBOOK_PAGE, RF::None)

}  // namespace tessary::schema
