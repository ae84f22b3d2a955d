#include "core/schema/ProtectedValues.h"

#include "core/schema/dataentry/DataEntryConnection.h"

namespace tessary::schema {

std::span<const ProtectedPairsOf> protectedPairs() {
    static constexpr ProtectedPairsOf kPairs[] = {
        {"DataEntry", kDataEntryProtectedPairs},
    };
    return kPairs;
}

void moveProtectedToPlain(const record::RecordInfo& info, void* record, std::span<const ProtectedPair> pairs) {
    for (const ProtectedPair& pair : pairs) {
        const Json value = record::memberValue(info, record, pair.protectedKey);
        if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>() == kWithheldValue))
            continue;
        record::setMember(info, record, pair.plainKey, value);
        record::setMember(info, record, pair.protectedKey, nullptr);
    }
}

void moveProtectedToPlain(Connection& connection) {
    const record::RecordInfo& info = Connection::recordInfo();
    for (const ProtectedPairsOf& of : protectedPairs()) {
        const record::Field* field = info.field(of.subRecordKey);
        if (!field || field->kind != record::Kind::Record)
            continue;
        auto& box = *static_cast<record::BoxSlot*>(field->in(&connection));
        if (box)
            moveProtectedToPlain(*box.info(), box.raw(), of.pairs);
    }
}

}  // namespace tessary::schema
