#include "core/models/business/Attachment.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(AttachmentMetaData, TESSARY_ATTACHMENT_METADATA, RF::ExactKeys)
TESSARY_RECORD_DEFINE(Attachment, TESSARY_ATTACHMENT, RF::ExactKeys)

bool DecryptedAttachment::operator==(const DecryptedAttachment& other) const {
    return static_cast<const Attachment&>(*this) == static_cast<const Attachment&>(other) &&
           attachmentData == other.attachmentData && passwordKey == other.passwordKey;
}

}  // namespace tessary::models
