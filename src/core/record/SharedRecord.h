#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace tessary::record {

// A record held copy-on-write: copies of the holder share one record until one of them changes it, so a list,
// its sorted and resolved copies and the entry caches hold one record per entry instead of one each. Reading
// through a const holder never copies; any non-const access first makes the record this holder's own. It
// reads like the record engine's box (an optional with record semantics), so users need not know.
template <class T>
class SharedRecord {
public:
    SharedRecord() = default;
    SharedRecord(std::nullopt_t) {}
    SharedRecord(const T& value) : record_(std::make_shared<T>(value)) {}
    SharedRecord(T&& value) : record_(std::make_shared<T>(std::move(value))) {}

    SharedRecord& operator=(std::nullopt_t) {
        record_.reset();
        return *this;
    }
    SharedRecord& operator=(const T& value) {
        record_ = std::make_shared<T>(value);
        return *this;
    }
    SharedRecord& operator=(T&& value) {
        record_ = std::make_shared<T>(std::move(value));
        return *this;
    }

    bool has_value() const { return record_ != nullptr; }
    explicit operator bool() const { return record_ != nullptr; }
    void reset() { record_.reset(); }

    const T* get() const { return record_.get(); }
    T* get() {
        detach();
        return record_.get();
    }
    const T* operator->() const { return get(); }
    T* operator->() { return get(); }
    const T& operator*() const { return *get(); }
    T& operator*() { return *get(); }

    template <class... Args>
    T& emplace(Args&&... args) {
        record_ = std::make_shared<T>(std::forward<Args>(args)...);
        return *record_;
    }
    // The held record, creating an empty one when absent.
    T& ensure() { return has_value() ? **this : emplace(); }

    // Whether both hold the very same record (not merely equal ones).
    bool sharesWith(const SharedRecord& other) const { return record_ && record_ == other.record_; }

    bool operator==(const SharedRecord& other) const {
        if (record_ == other.record_)
            return true;
        return record_ && other.record_ && *record_ == *other.record_;
    }

private:
    void detach() {
        if (record_ && record_.use_count() > 1)
            record_ = std::make_shared<T>(std::as_const(*record_));
    }

    std::shared_ptr<T> record_;
};

}  // namespace tessary::record
