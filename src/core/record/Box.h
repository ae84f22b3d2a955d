#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tessary::record {

struct RecordInfo;

// Type-erased owning pointer to a record, copied deeply through the record's table. Empty means absent.
// Records hold their sub-records in boxes so a record stays small and may contain itself.
class BoxSlot {
public:
    BoxSlot() = default;
    BoxSlot(const BoxSlot& other);
    BoxSlot(BoxSlot&& other) noexcept
        : ptr_(std::exchange(other.ptr_, nullptr)), info_(std::exchange(other.info_, nullptr)) {}
    BoxSlot& operator=(const BoxSlot& other);
    BoxSlot& operator=(BoxSlot&& other) noexcept;
    ~BoxSlot() { reset(); }

    bool has_value() const { return ptr_ != nullptr; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void reset();

    void* raw() { return ptr_; }
    const void* raw() const { return ptr_; }
    const RecordInfo* info() const { return info_; }

    // Takes ownership of `record`, a heap object of the kind `info` describes.
    void adopt(void* record, const RecordInfo* info);
    // Replaces the content with a new, empty record of the given kind and returns it.
    void* emplaceRaw(const RecordInfo* info);

private:
    void* ptr_ = nullptr;
    const RecordInfo* info_ = nullptr;
};

// A box holding a T. Behaves like an optional with deep copies; T may be incomplete where the box is
// declared.
template <class T>
class Box : public BoxSlot {
public:
    Box() = default;
    Box(const T& value) { emplace(value); }
    Box(T&& value) { emplace(std::move(value)); }

    template <class... Args>
    T& emplace(Args&&... args) {
        T* created = new T(std::forward<Args>(args)...);
        adopt(created, &T::recordInfo());
        return *created;
    }
    Box& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    T* get() { return static_cast<T*>(raw()); }
    const T* get() const { return static_cast<const T*>(raw()); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }
    T& operator*() { return *get(); }
    const T& operator*() const { return *get(); }
    // The held record, creating an empty one when absent.
    T& ensure() { return has_value() ? *get() : emplace(); }
    bool operator==(const Box& other) const;
};

// Type-erased storage of a list of records whose elements may be empty.
struct RecordListSlot {
    std::optional<std::vector<BoxSlot>> items;
};

template <class T>
class RecordList : public RecordListSlot {
public:
    bool has_value() const { return items.has_value(); }
    void reset() { items.reset(); }
    std::size_t size() const { return items ? items->size() : 0; }
    // The element at i, or nullptr for an empty element.
    T* at(std::size_t i) { return static_cast<T*>(items->at(i).raw()); }
    const T* at(std::size_t i) const { return static_cast<const T*>(items->at(i).raw()); }
    T& append(T value = T()) {
        if (!items)
            items.emplace();
        T* created = new T(std::move(value));
        items->emplace_back().adopt(created, &T::recordInfo());
        return *created;
    }
    void appendEmpty() {
        if (!items)
            items.emplace();
        items->emplace_back();
    }
    bool operator==(const RecordList& other) const;
};

bool boxEquals(const BoxSlot& a, const BoxSlot& b);
bool recordListEquals(const RecordListSlot& a, const RecordListSlot& b);

template <class T>
bool Box<T>::operator==(const Box& other) const {
    return boxEquals(*this, other);
}
template <class T>
bool RecordList<T>::operator==(const RecordList& other) const {
    return recordListEquals(*this, other);
}

}  // namespace tessary::record
