#include "core/record/Box.h"

#include "core/record/RecordEngine.h"
#include "core/record/RecordInfo.h"

namespace tessary::record {

BoxSlot::BoxSlot(const BoxSlot& other) : info_(other.info_) {
    if (other.ptr_)
        ptr_ = other.info_->ops().clone(other.ptr_);
}

BoxSlot& BoxSlot::operator=(const BoxSlot& other) {
    if (this != &other) {
        void* copy = other.ptr_ ? other.info_->ops().clone(other.ptr_) : nullptr;
        reset();
        ptr_ = copy;
        info_ = other.info_;
    }
    return *this;
}

BoxSlot& BoxSlot::operator=(BoxSlot&& other) noexcept {
    if (this != &other) {
        reset();
        ptr_ = std::exchange(other.ptr_, nullptr);
        info_ = std::exchange(other.info_, nullptr);
    }
    return *this;
}

void BoxSlot::reset() {
    if (ptr_)
        info_->ops().destroy(ptr_);
    ptr_ = nullptr;
}

void BoxSlot::adopt(void* record, const RecordInfo* info) {
    reset();
    ptr_ = record;
    info_ = info;
}

void* BoxSlot::emplaceRaw(const RecordInfo* info) {
    adopt(info->ops().create(), info);
    return ptr_;
}

bool boxEquals(const BoxSlot& a, const BoxSlot& b) {
    if (!a.has_value() || !b.has_value())
        return a.has_value() == b.has_value();
    return a.info() == b.info() && equals(*a.info(), a.raw(), b.raw());
}

bool recordListEquals(const RecordListSlot& a, const RecordListSlot& b) {
    if (!a.items || !b.items)
        return a.items.has_value() == b.items.has_value();
    if (a.items->size() != b.items->size())
        return false;
    for (std::size_t i = 0; i < a.items->size(); ++i) {
        if (!boxEquals((*a.items)[i], (*b.items)[i]))
            return false;
    }
    return true;
}

}  // namespace tessary::record
