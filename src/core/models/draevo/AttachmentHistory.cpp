#include "core/models/draevo/AttachmentHistory.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(MirsalAttachmentHistoryEntity, TESSARY_MIRSAL_ATTACHMENT_HISTORY_ENTITY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(AttachmentHistoryActionResult, TESSARY_ATTACHMENT_HISTORY_ACTION_RESULT, RF::ExactKeys)

MirsalAttachmentHistoryEntity::MirsalAttachmentHistoryEntity() {
    static const Json defaults = blankDefaults(recordInfo());
    applyDefaults(recordInfo(), this, defaults);
}

AttachmentHistoryActionResult::AttachmentHistoryActionResult() {
    attachmentId = QString();
}

std::optional<AttachmentHistoryActionResult> AttachmentHistoryActionResult::fromServer(const Json& item) {
    if (!item.is_object())
        return std::nullopt;
    Json normal = item;
    if (auto it = normal.find("saveResult"); it != normal.end() && !it->is_null()) {
        if (!it->is_number() || !tessaryEnumTable(SaveResult{}).accepts(static_cast<std::int64_t>(it->get<double>())))
            *it = nullptr;
    }
    return record::tryFromJson<AttachmentHistoryActionResult>(normal);
}

}  // namespace tessary::models
