#include "core/record/RecordEngine.h"

namespace tessary::record {
namespace {

// How a twin is made: resolved (texts through the resolver, sub-records as their own twins), or carried (a nested
// entry's copy: its flagged texts unresolved, its sub-records and lists of records whole, as the entry holds them).
struct TwinMode {
    const TextResolver* resolve = nullptr;
    bool carried = false;
};

bool twinAt(const RecordInfo& info, const void* source, void* twin, TwinMode mode, int depth);

// The mode of a flagged sub-record or list member: a carried copy below a CarriedCopy member.
TwinMode modeFor(const Field& f, TwinMode mode) {
    return f.has(F::CarriedCopy) ? TwinMode{nullptr, true} : mode;
}

// The twin of one sub-record: absent when the keep rule drops it.
void twinBox(const Field& f, const BoxSlot& source, BoxSlot& twin, TwinMode mode, int depth) {
    if (!source)
        return;
    const RecordInfo& nested = *source.info();
    BoxSlot built;
    if (twinAt(nested, source.raw(), built.emplaceRaw(&nested), modeFor(f, mode), depth + 1))
        twin = std::move(built);
}

bool twinAt(const RecordInfo& info, const void* source, void* twin, TwinMode mode, int depth) {
    const TextResolver* resolve = mode.resolve;
    if (info.has(RF::EmptyTwin) || depth > kMaxDepth)
        return false;
    bool held = false;
    // Texts and plain members first, so the keep rule sees them as they will stay.
    for (const Field& f : info.fields()) {
        if (!f.has(F::Resolved))
            continue;
        const void* from = f.in(source);
        void* to = f.in(twin);
        switch (f.kind) {
            case Kind::Text: {
                const auto& text = *static_cast<const Text*>(from);
                if (!text || (resolve && text->isEmpty()))
                    break;
                *static_cast<Text*>(to) = resolve ? (*resolve)(*text) : *text;
                held = true;
                break;
            }
            case Kind::TextList: {
                const auto& list = *static_cast<const TextList*>(from);
                if (!list)
                    break;
                auto& out = static_cast<TextList*>(to)->emplace();
                for (const auto& t : *list)
                    out.push_back(t && resolve && !t->isEmpty() ? std::optional<QString>((*resolve)(*t)) : t);
                held = true;
                break;
            }
            case Kind::Record:
                held = held || static_cast<const BoxSlot*>(from)->has_value();
                break;
            case Kind::RecordList:
                held = held || static_cast<const RecordListSlot*>(from)->items.has_value();
                break;
            case Kind::Flag:
                *static_cast<std::optional<bool>*>(to) = *static_cast<const std::optional<bool>*>(from);
                held = held || static_cast<std::optional<bool>*>(to)->has_value();
                break;
            case Kind::Integer:
                *static_cast<std::optional<std::int64_t>*>(to) = *static_cast<const std::optional<std::int64_t>*>(from);
                held = held || static_cast<std::optional<std::int64_t>*>(to)->has_value();
                break;
            case Kind::Real:
                *static_cast<std::optional<double>*>(to) = *static_cast<const std::optional<double>*>(from);
                held = held || static_cast<std::optional<double>*>(to)->has_value();
                break;
            case Kind::DateTime:
                *static_cast<std::optional<DateTime>*>(to) = *static_cast<const std::optional<DateTime>*>(from);
                held = held || static_cast<std::optional<DateTime>*>(to)->has_value();
                break;
            case Kind::Enum:
                *static_cast<EnumSlot*>(to) = *static_cast<const EnumSlot*>(from);
                held = held || static_cast<EnumSlot*>(to)->present;
                break;
            case Kind::EnumList:
                static_cast<EnumListSlot*>(to)->items = static_cast<const EnumListSlot*>(from)->items;
                held = held || static_cast<EnumListSlot*>(to)->items.has_value();
                break;
            case Kind::Any:
            case Kind::Opaque:
            case Kind::Unknown:
                *static_cast<Json*>(to) = *static_cast<const Json*>(from);
                held = held || !static_cast<Json*>(to)->is_null();
                break;
            case Kind::PlainInteger:
                *static_cast<std::int64_t*>(to) = *static_cast<const std::int64_t*>(from);
                held = true;
                break;
            case Kind::PlainFlag:
                *static_cast<bool*>(to) = *static_cast<const bool*>(from);
                held = true;
                break;
            case Kind::Bytes:
                *static_cast<std::optional<QByteArray>*>(to) = *static_cast<const std::optional<QByteArray>*>(from);
                held = held || static_cast<std::optional<QByteArray>*>(to)->has_value();
                break;
            case Kind::JsonText:
                f.nested().ops().assign(to, from);
                held = true;
                break;
        }
    }
    // Then sub-records and lists, each replaced by twins built from the source's own records; a carried copy holds
    // them whole.
    for (const Field& f : info.fields()) {
        if (!f.has(F::Resolved))
            continue;
        if (f.kind == Kind::Record) {
            const auto& box = *static_cast<const BoxSlot*>(f.in(source));
            if (mode.carried)
                *static_cast<BoxSlot*>(f.in(twin)) = box;
            else
                twinBox(f, box, *static_cast<BoxSlot*>(f.in(twin)), mode, depth);
        } else if (f.kind == Kind::RecordList) {
            const auto& items = static_cast<const RecordListSlot*>(f.in(source))->items;
            if (!items)
                continue;
            if (mode.carried) {
                static_cast<RecordListSlot*>(f.in(twin))->items = items;
                continue;
            }
            const RecordInfo& nested = f.nested();
            const TwinMode use = modeFor(f, mode);
            auto& out = static_cast<RecordListSlot*>(f.in(twin))->items.emplace();
            out.reserve(items->size());
            for (const BoxSlot& element : *items) {
                BoxSlot& built = out.emplace_back();
                void* target = built.emplaceRaw(&nested);
                if (element)
                    twinAt(nested, element.raw(), target, use, depth + 1);
            }
        }
    }
    return held;
}

}  // namespace

bool buildTwin(const RecordInfo& info, const void* source, void* twin, const TextResolver* resolve) {
    return twinAt(info, source, twin, TwinMode{resolve, false}, 0);
}

}  // namespace tessary::record
