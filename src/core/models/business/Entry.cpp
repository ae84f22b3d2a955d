#include "core/models/business/Entry.h"

#include <QDateTime>

namespace tessary::models {

TESSARY_RECORD_DEFINE(EntryMetaData, TESSARY_ENTRY_META_DATA, RF::ExactKeys)
TESSARY_RECORD_DEFINE(Entry, TESSARY_ENTRY, RF::ExactKeys)

tessary::DateTime nowLocal() {
    return tessary::DateTime::fromQDateTime(QDateTime::currentDateTime());
}

Entry::Entry() : offlineCreationDate(nowLocal()) {}

}  // namespace tessary::models
