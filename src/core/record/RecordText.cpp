// Writing records straight to JSON text, byte for byte what building the Json tree and dumping it gives, without
// the tree: the stored (pruned) form of every entry is written this way.
#include "core/record/RecordEngine.h"

#include <charconv>
#include <cstdio>

namespace tessary::record {
namespace {

// One ASCII character as the JSON library escapes it: quote, backslash and control characters.
inline void appendAscii(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
    }
}

// As the JSON library escapes strings: ASCII as above, everything else as UTF-8.
void appendString(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            appendAscii(out, c);
        else
            out += ch;
    }
    out += '"';
}

// UTF-16 straight to escaped UTF-8, as QString::toUtf8 encodes it.
void appendText(std::string& out, const QString& text) {
    out += '"';
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = p + text.size();
    while (p < end) {
        char32_t c = *p++;
        if (c < 0x80) {
            appendAscii(out, static_cast<unsigned char>(c));
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF) {
            out += '?';  // as Qt's own UTF-8 encoder writes a lone surrogate
            continue;
        }
        if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    out += '"';
}

void appendRecord(std::string& out, const RecordInfo& info, const void* record);

void appendMember(std::string& out, bool& first, const RecordInfo& info, std::size_t index) {
    if (!first)
        out += ',';
    first = false;
    out += info.quotedKey(index);
}

void appendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendEnum(std::string& out, const EnumSlot& s) {
    if (s.present)
        appendInteger(out, s.code);
    else
        out += "null";
}

void appendValue(std::string& out, const Field& f, const void* record) {
    const void* m = f.in(record);
    switch (f.kind) {
        case Kind::PlainInteger:
            appendInteger(out, *static_cast<const std::int64_t*>(m));
            return;
        case Kind::PlainFlag:
            out += *static_cast<const bool*>(m) ? "true" : "false";
            return;
        case Kind::Bytes: {
            const auto& v = *static_cast<const std::optional<QByteArray>*>(m);
            // Rare and small (stored images of local rows): written through the tree for the library's form.
            out += v ? Json::binary(std::vector<std::uint8_t>(v->begin(), v->end())).dump() : std::string("null");
            return;
        }
        case Kind::JsonText:
            appendString(out, writeText(f.nested(), m));
            return;
        case Kind::Text: {
            const auto& v = *static_cast<const Text*>(m);
            if (v)
                appendText(out, *v);
            else
                out += "null";
            return;
        }
        case Kind::Flag: {
            const auto& v = *static_cast<const std::optional<bool>*>(m);
            out += v ? (*v ? "true" : "false") : "null";
            return;
        }
        case Kind::Integer: {
            const auto& v = *static_cast<const std::optional<std::int64_t>*>(m);
            if (v)
                appendInteger(out, *v);
            else
                out += "null";
            return;
        }
        case Kind::Real: {
            const auto& v = *static_cast<const std::optional<double>*>(m);
            out += v ? Json(*v).dump() : std::string("null");
            return;
        }
        case Kind::DateTime: {
            const auto& v = *static_cast<const std::optional<DateTime>*>(m);
            if (v)
                appendString(out, v->toIsoUtf8());
            else
                out += "null";
            return;
        }
        case Kind::Enum:
            appendEnum(out, *static_cast<const EnumSlot*>(m));
            return;
        case Kind::EnumList: {
            const auto& items = static_cast<const EnumListSlot*>(m)->items;
            if (!items) {
                out += "null";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < items->size(); ++i) {
                if (i)
                    out += ',';
                appendEnum(out, (*items)[i]);
            }
            out += ']';
            return;
        }
        case Kind::TextList: {
            const auto& items = *static_cast<const TextList*>(m);
            if (!items) {
                out += "null";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < items->size(); ++i) {
                if (i)
                    out += ',';
                if ((*items)[i])
                    appendText(out, *(*items)[i]);
                else
                    out += "null";
            }
            out += ']';
            return;
        }
        case Kind::Any:
        case Kind::Opaque:
        case Kind::Unknown:
            out += static_cast<const Json*>(m)->dump();
            return;
        case Kind::Record: {
            const auto& box = *static_cast<const BoxSlot*>(m);
            if (box)
                appendRecord(out, *box.info(), box.raw());
            else
                out += "null";
            return;
        }
        case Kind::RecordList: {
            const auto& items = static_cast<const RecordListSlot*>(m)->items;
            if (!items) {
                out += "null";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < items->size(); ++i) {
                if (i)
                    out += ',';
                const BoxSlot& box = (*items)[i];
                if (box)
                    appendRecord(out, *box.info(), box.raw());
                else
                    out += "null";
            }
            out += ']';
            return;
        }
    }
}

bool absentHere(const Field& f, const void* record) {
    return memberValueIsAbsent(f, record);
}

void appendRecord(std::string& out, const RecordInfo& info, const void* record) {
    out += '{';
    bool first = true;
    const auto fields = info.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        if (f.has(F::ReadOnly) || (f.has(F::OmitIfAbsent) && absentHere(f, record)))
            continue;
        appendMember(out, first, info, i);
        appendValue(out, f, record);
    }
    out += '}';
}

}  // namespace

std::string writeText(const RecordInfo& info, const void* record) {
    std::string out;
    out.reserve(4096);
    appendRecord(out, info, record);
    return out;
}

std::string writeCleanText(const RecordInfo& info, const void* record, const KeepRule& keep) {
    const char* const keptHere = keep.marks(info);
    std::string out;
    out.reserve(2048);
    out += '{';
    bool first = true;
    std::vector<std::size_t> subRecords;
    const auto fields = info.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        if (f.has(F::ReadOnly))
            continue;
        if (absentHere(f, record)) {
            if (keptHere && keptHere[i]) {
                appendMember(out, first, info, i);
                out += "null";
            }
            continue;
        }
        if (f.kind == Kind::Record || f.kind == Kind::Opaque) {
            subRecords.push_back(i);
            continue;
        }
        appendMember(out, first, info, i);
        appendValue(out, f, record);
    }
    for (const std::size_t index : subRecords) {
        const Field* f = &fields[index];
        appendMember(out, first, info, index);
        if (f->kind == Kind::Opaque) {
            // Carried objects are pruned through the tree; they are few and small.
            Json sub = *static_cast<const Json*>(f->in(record));
            Json wrapper = Json::object();
            wrapper.get_ref<Json::object_t&>().emplace_back(f->key, std::move(sub));
            pruneWritten(info, wrapper, keep);
            out += wrapper.begin()->dump();
            continue;
        }
        const auto& box = *static_cast<const BoxSlot*>(f->in(record));
        const RecordInfo& nested = *box.info();
        const char* const keptInner = keep.marks(nested);
        const auto nestedFields = nested.fields();
        out += '{';
        bool firstInner = true;
        for (std::size_t i = 0; i < nestedFields.size(); ++i) {
            const Field& g = nestedFields[i];
            if (g.has(F::ReadOnly))
                continue;
            const bool kept = keptInner && keptInner[i];
            if (absentHere(g, box.raw())) {
                if (kept) {
                    appendMember(out, firstInner, nested, i);
                    out += "null";
                }
                continue;
            }
            if (!kept && g.kind == Kind::Text && static_cast<const Text*>(g.in(box.raw()))->value().isEmpty())
                continue;
            if (!kept && (g.kind == Kind::Any || g.kind == Kind::Opaque || g.kind == Kind::Unknown)) {
                const Json& v = *static_cast<const Json*>(g.in(box.raw()));
                if (v.is_string() && v.get_ref<const std::string&>().empty())
                    continue;
            }
            appendMember(out, firstInner, nested, i);
            appendValue(out, g, box.raw());
        }
        out += '}';
    }
    out += '}';
    return out;
}

}  // namespace tessary::record
