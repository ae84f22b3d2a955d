#pragma once

#include <QCoreApplication>
#include <QHashFunctions>
#include <QObject>
#include <QThread>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tessary::state {

// How long an element of a family lives: kept until the container goes or the element is invalidated, or
// only while a watcher holds it (made again from scratch on the next read).
enum class Lifetime { Kept, AutoDispose };

// How a family key hashes. Equality is always the key's `==`, which gives the rules the families need: text
// and enumeration members by value, records by their own value equality, and shared objects (entries, lists,
// parameter objects without value equality) by identity, since two `std::shared_ptr` are equal only when
// they hold the very same object.
template <typename Key, typename = void>
struct FamilyHash {
    std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(qHash(key, 0)); }
};

template <typename Key>
struct FamilyHash<Key, std::enable_if_t<std::is_enum_v<Key>>> {
    std::size_t operator()(Key key) const {
        using Underlying = std::underlying_type_t<Key>;
        return std::hash<Underlying>()(static_cast<Underlying>(key));
    }
};

template <typename U>
struct FamilyHash<std::shared_ptr<U>> {
    std::size_t operator()(const std::shared_ptr<U>& key) const { return std::hash<U*>()(key.get()); }
};

template <typename U>
struct FamilyHash<std::optional<U>> {
    std::size_t operator()(const std::optional<U>& key) const { return key ? FamilyHash<U>()(*key) * 31u + 1u : 0u; }
};

// One element per distinct key, made on first use by the family's factory (or by the maker a call hands
// in, for elements that need more than their key). Elements are owned by the family; a QObject element that
// is dropped while the container lives goes once the current event is handled, since it may be the sender
// of the signal being handled. Header-only, so the class that owns a family's elements can name its type.
//
// Reading: `get` answers the element, making it when missing; `watch` answers a handle that holds the
// element. In an auto-dispose family an element lives while a watcher holds it: when the last one goes the
// element is dropped and the next read builds a new one; an element made by `get` with nobody watching stays
// until a watcher came and left, or it is invalidated. An element with a `dispose()` has it called the moment
// it is dropped.
//
// Watchers must not outlive the family (the element of a watcher that does is destroyed with the watcher).
template <typename Key, typename T, typename Hash = FamilyHash<Key>>
class Family {
public:
    using Factory = std::function<std::unique_ptr<T>(const Key&)>;
    using Maker = std::function<std::unique_ptr<T>()>;

    // A handle that holds one element. Move-only in spirit: copying shares the hold.
    class Watcher {
    public:
        Watcher() = default;
        T* get() const { return element_.get(); }
        T& operator*() const { return *element_; }
        T* operator->() const { return element_.get(); }
        explicit operator bool() const { return element_ != nullptr; }
        void reset() { element_.reset(); }

    private:
        friend class Family;
        explicit Watcher(std::shared_ptr<T> element) : element_(std::move(element)) {}
        std::shared_ptr<T> element_;
    };

    explicit Family(Lifetime lifetime, Factory factory = {})
        : lifetime_(lifetime), factory_(std::move(factory)), core_(std::make_shared<Core>()) {}
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;
    ~Family() {
        // Kept elements go now, while what they were made over still exists.
        core_.reset();
    }

    Lifetime lifetime() const { return lifetime_; }

    T& get(const Key& key) { return *slot(key, {}).element.lock(); }
    T& get(const Key& key, const Maker& make) { return *slot(key, make).element.lock(); }

    Watcher watch(const Key& key) { return watchSlot(slot(key, {})); }
    Watcher watch(const Key& key, const Maker& make) { return watchSlot(slot(key, make)); }

    // The element when one lives, without making one.
    T* find(const Key& key) const {
        const auto found = core_->slots.find(key);
        return found == core_->slots.end() ? nullptr : found->second.element.lock().get();
    }
    bool contains(const Key& key) const { return find(key) != nullptr; }
    std::size_t size() const {
        std::size_t count = 0;
        for (const auto& [key, slot] : core_->slots)
            count += slot.element.expired() ? 0 : 1;
        return count;
    }

    // Forgets the element: the next read makes a new one. Watchers still holding the old one keep it until
    // they let go.
    void invalidate(const Key& key) {
        const auto found = core_->slots.find(key);
        if (found == core_->slots.end())
            return;
        auto held = std::move(found->second.held);
        core_->slots.erase(found);
    }

private:
    struct Slot {
        std::weak_ptr<T> element;
        std::shared_ptr<T> held;  // the family's own hold: kept elements, and unwatched reads
    };
    struct Core {
        std::unordered_map<Key, Slot, Hash> slots;
    };

    Slot& slot(const Key& key, const Maker& make) {
        auto found = core_->slots.find(key);
        if (found != core_->slots.end() && !found->second.element.expired())
            return found->second;
        std::unique_ptr<T> made = make ? make() : factory_(key);
        std::weak_ptr<Core> core = core_;
        std::shared_ptr<T> element(made.release(), [core, key](T* object) {
            // The key's slot goes with its element, unless a newer element took the key meanwhile.
            const auto alive = core.lock();
            if (alive) {
                const auto at = alive->slots.find(key);
                if (at != alive->slots.end() && at->second.element.expired())
                    alive->slots.erase(at);
            }
            drop(object, alive != nullptr);
        });
        Slot& result = core_->slots[key];
        result.element = element;
        result.held = std::move(element);
        return result;
    }

    Watcher watchSlot(Slot& slot) {
        Watcher watcher(slot.element.lock());
        if (lifetime_ == Lifetime::AutoDispose)
            slot.held.reset();  // from now on the watchers alone keep it
        return watcher;
    }

    static void drop(T* object, bool familyAlive) {
        // An element with a disposal of its own (timers to stop) runs it the moment it is dropped.
        if constexpr (requires { object->dispose(); })
            object->dispose();
        if constexpr (std::is_base_of_v<QObject, T>) {
            if (familyAlive && QThread::currentThread()->eventDispatcher()) {
                object->deleteLater();
                return;
            }
        }
        delete object;
    }

    Lifetime lifetime_;
    Factory factory_;
    std::shared_ptr<Core> core_;
};

}  // namespace tessary::state
