#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace tessary::record {

// An optional text one pointer wide: absent is a null pointer, a present text lives on the heap. A record holds
// hundreds of text members of which a document sets a few, so an absent member costs 8 bytes instead of the 32 of
// std::optional<QString>. It reads like std::optional<QString> (and converts to and from it), so the code that
// uses record members does not change.
class OptionalText {
    template <class U>
    static constexpr bool isText =
        std::is_constructible_v<QString, U> && !std::is_same_v<std::remove_cvref_t<U>, OptionalText> &&
        !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
        !std::is_same_v<std::remove_cvref_t<U>, std::optional<QString>>;

public:
    using value_type = QString;

    OptionalText() noexcept = default;
    OptionalText(std::nullopt_t) noexcept {}
    template <class U>
    requires isText<U> OptionalText(U&& text) : text_(new QString(std::forward<U>(text))) {}
    OptionalText(const std::optional<QString>& other) : text_(other ? new QString(*other) : nullptr) {}
    OptionalText(std::optional<QString>&& other) : text_(other ? new QString(std::move(*other)) : nullptr) {}
    OptionalText(const OptionalText& other) : text_(other.text_ ? new QString(*other.text_) : nullptr) {}
    OptionalText(OptionalText&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    ~OptionalText() { delete text_; }

    OptionalText& operator=(const OptionalText& other) {
        if (this != &other) {
            if (other.text_)
                assign(*other.text_);
            else
                reset();
        }
        return *this;
    }
    OptionalText& operator=(OptionalText&& other) noexcept {
        if (this != &other) {
            delete text_;
            text_ = std::exchange(other.text_, nullptr);
        }
        return *this;
    }
    OptionalText& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    OptionalText& operator=(const std::optional<QString>& other) {
        if (other)
            assign(*other);
        else
            reset();
        return *this;
    }
    OptionalText& operator=(std::optional<QString>&& other) {
        if (other)
            assign(std::move(*other));
        else
            reset();
        return *this;
    }
    template <class U>
    requires isText<U> OptionalText& operator=(U&& text) {
        assign(std::forward<U>(text));
        return *this;
    }

    bool has_value() const noexcept { return text_ != nullptr; }
    explicit operator bool() const noexcept { return text_ != nullptr; }

    QString& value() & {
        check();
        return *text_;
    }
    const QString& value() const& {
        check();
        return *text_;
    }
    QString value() && {
        check();
        return std::move(*text_);
    }
    template <class U>
    QString value_or(U&& fallback) const {
        return text_ ? *text_ : static_cast<QString>(std::forward<U>(fallback));
    }

    QString& operator*() & { return *text_; }
    const QString& operator*() const& { return *text_; }
    QString operator*() && { return std::move(*text_); }
    QString* operator->() { return text_; }
    const QString* operator->() const { return text_; }

    void reset() noexcept {
        delete text_;
        text_ = nullptr;
    }
    template <class... Args>
    QString& emplace(Args&&... args) {
        reset();
        text_ = new QString(std::forward<Args>(args)...);
        return *text_;
    }
    void swap(OptionalText& other) noexcept { std::swap(text_, other.text_); }

    operator std::optional<QString>() const& { return text_ ? std::optional<QString>(*text_) : std::nullopt; }
    operator std::optional<QString>() && { return text_ ? std::optional<QString>(std::move(*text_)) : std::nullopt; }

    bool operator==(const OptionalText& other) const {
        return text_ && other.text_ ? *text_ == *other.text_ : text_ == other.text_;
    }
    bool operator==(std::nullopt_t) const noexcept { return !text_; }
    bool operator==(const std::optional<QString>& other) const {
        return text_ && other ? *text_ == *other : !text_ && !other;
    }
    template <class U>
    requires isText<U> && requires(const QString& a, const U& b) {
        { a == b } -> std::convertible_to<bool>;
    }
    bool operator==(const U& text) const { return text_ && *text_ == text; }
    // Absent before any text, as std::optional orders.
    bool operator<(const OptionalText& other) const { return other.text_ && (!text_ || *text_ < *other.text_); }

private:
    template <class U>
    void assign(U&& text) {
        if (text_)
            *text_ = std::forward<U>(text);
        else
            text_ = new QString(std::forward<U>(text));
    }
    void check() const {
        if (!text_)
            throw std::bad_optional_access();
    }

    QString* text_ = nullptr;
};

}  // namespace tessary::record
