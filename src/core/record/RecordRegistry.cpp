#include "core/record/RecordRegistry.h"

namespace tessary::record {
namespace {

std::vector<const RecordInfo& (*)()>& registry() {
    static std::vector<const RecordInfo& (*)()> list;
    return list;
}

}  // namespace

bool registerRecord(const RecordInfo& (*info)()) {
    registry().push_back(info);
    return true;
}

std::vector<const RecordInfo*> registeredRecords() {
    std::vector<const RecordInfo*> out;
    out.reserve(registry().size());
    for (auto* info : registry())
        out.push_back(&info());
    return out;
}

const RecordInfo* findRecord(std::string_view name) {
    for (auto* info : registry()) {
        if (info().name() == name)
            return &info();
    }
    return nullptr;
}

}  // namespace tessary::record
