// The table-driven suite: every record registered in the program (the samples here and every library
// that declares records) is filled from its own table, written, read back and compared, so records added
// later are covered without new test code.
#include "core/record/Record.h"
#include "core/record/RecordRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessary;
using namespace tessary::record;

namespace {

const char* const kDates[] = {"2024-03-05T14:07:09.120456Z", "1999-12-31T23:59:59.001", "2030-01-02T03:04:05.000Z",
                              "2001-02-03T04:05:06.000007"};

// A document in which every member of `info` holds a value distinct from the others; `variant` walks the
// enumeration codes and date forms. Sub-records are filled down to `depth`.
Json fill(const RecordInfo& info, int variant, int depth) {
    Json doc = Json::object();
    int n = 0;
    for (const Field& f : info.fields()) {
        ++n;
        if (f.has(F::ReadOnly))
            continue;  // never written, so a round trip cannot bring it back
        const std::string tag = std::string(info.name()) + "." + std::string(f.key) + "#" + std::to_string(variant);
        Json v;
        switch (f.kind) {
            case Kind::Text:
                v = tag + " \xc3\xa9\"";
                break;
            case Kind::Flag:
                v = (n + variant) % 2 == 0;
                break;
            case Kind::Integer:
            case Kind::PlainInteger:
                v = (n % 3 == 0 ? -1 : 1) * (static_cast<std::int64_t>(n) * 1000003 + variant);
                break;
            case Kind::PlainFlag: {
                // The opposite of the fresh record's value, so a filled record always differs from a fresh one.
                void* fresh = info.ops().create();
                v = !*static_cast<const bool*>(f.in(fresh));
                info.ops().destroy(fresh);
                break;
            }
            case Kind::Bytes:
                v = Json::binary({static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(variant), 0, 255});
                break;
            case Kind::JsonText:
                v = fill(f.nested(), variant, std::max(depth - 1, 0)).dump();
                break;
            case Kind::Real:
                v = n + variant + 0.25;
                break;
            case Kind::DateTime:
                v = kDates[(n + variant) % std::size(kDates)];
                break;
            case Kind::Enum: {
                const auto& entries = f.enumTable->entries;
                v = entries[static_cast<std::size_t>(n + variant) % entries.size()].code;
                break;
            }
            case Kind::EnumList:
                v = Json::array(
                    {f.enumTable->entries[static_cast<std::size_t>(variant) % f.enumTable->entries.size()].code,
                     nullptr});
                break;
            case Kind::TextList:
                v = Json::array({tag, nullptr, ""});
                break;
            case Kind::Any:
                v = Json{{"k", Json::array({1, tag, 2.5})}};
                break;
            case Kind::Opaque:
                if (f.nested) {  // a map of text to records
                    v = Json::object();
                    v[tag] = depth > 0 ? fill(f.nested(), variant, depth - 1) : Json::object();
                    if (!f.has(F::NoNullItems))
                        v["null " + tag] = nullptr;
                } else {
                    v = Json{{"Key", tag}, {"Number", n}};
                }
                break;
            case Kind::Unknown:
                v = Json::array({1, "x", Json{{"A", 2}}});
                break;
            case Kind::Record:
                v = depth > 0 ? fill(f.nested(), variant, depth - 1) : Json::object();
                break;
            case Kind::RecordList:
                v = depth > 0 ? Json::array({fill(f.nested(), variant, depth - 1)}) : Json::array();
                if (!f.has(F::NoNullItems))
                    v.push_back(nullptr);
                break;
        }
        doc[std::string(f.key)] = std::move(v);
    }
    return doc;
}

int variantsOf(const RecordInfo& info) {
    std::size_t most = 1;
    for (const Field& f : info.fields()) {
        if (f.enumTable)
            most = std::max(most, f.enumTable->entries.size());
    }
    return static_cast<int>(most);
}

// The same document with every key lower-cased, wherever the record reading it looks keys up ignoring case.
Json lowered(const RecordInfo& info, const Json& doc) {
    Json out = Json::object();
    for (const auto& [k, v] : doc.items()) {
        const Field* f = info.field(k);
        Json value = v;
        if (f && f->kind == Kind::Record && v.is_object())
            value = lowered(f->nested(), v);
        if (f && f->kind == Kind::Opaque && f->nested && v.is_object()) {
            for (Json& e : value) {
                if (e.is_object())
                    e = lowered(f->nested(), e);
            }
        }
        if (f && f->kind == Kind::RecordList && v.is_array()) {
            for (Json& e : value) {
                if (e.is_object())
                    e = lowered(f->nested(), e);
            }
        }
        out[info.has(RF::ExactKeys) ? k : lowerKey(k)] = std::move(value);
    }
    return out;
}

struct Owned {
    const RecordInfo* info;
    BoxSlot box;
    explicit Owned(const RecordInfo& i) : info(&i) { box.emplaceRaw(info); }
    void* get() { return box.raw(); }
};

class EveryRecord : public testing::TestWithParam<const RecordInfo*> {};

TEST_P(EveryRecord, FilledRecordRoundTrips) {
    const RecordInfo& info = *GetParam();
    const int variants = variantsOf(info);
    for (int variant = 0; variant < variants; ++variant) {
        // Nesting to depth 2 once; the other variants only walk the enumeration codes.
        const Json doc = fill(info, variant, variant == 0 ? 2 : 0);
        Owned first(info);
        ASSERT_NO_THROW(read(info, doc, first.get())) << info.name() << " variant " << variant;
        const std::string text = write(info, first.get()).dump();
        Owned second(info);
        ASSERT_NO_THROW(read(info, Json::parse(text), second.get())) << info.name();
        EXPECT_TRUE(equals(info, first.get(), second.get())) << info.name() << " variant " << variant;
        EXPECT_EQ(write(info, second.get()).dump(), text) << info.name();
        // The straight-to-text writers give the same bytes as the tree.
        EXPECT_EQ(writeText(info, first.get()), text) << info.name();
        const auto keep = [](std::string_view key) { return key.size() % 3 == 0; };
        EXPECT_EQ(writeCleanText(info, first.get(), keep), writeClean(info, first.get(), keep).dump()) << info.name();
        EXPECT_EQ(writeCleanText(info, first.get()), writeClean(info, first.get()).dump()) << info.name();
        EXPECT_FALSE(isEmpty(info, first.get()));

        // A copy is deep and equal; a fresh record differs.
        BoxSlot copy = first.box;
        EXPECT_TRUE(equals(info, copy.raw(), first.get()));
        Owned fresh(info);
        EXPECT_FALSE(equals(info, fresh.get(), first.get())) << info.name();
    }
}

TEST_P(EveryRecord, WritesEveryKeyOnceInTableOrder) {
    const RecordInfo& info = *GetParam();
    Owned filled(info);
    read(info, fill(info, 0, 0), filled.get());
    const Json doc = write(info, filled.get());
    std::vector<std::string_view> expected;
    for (const Field& f : info.fields()) {
        if (!f.has(F::ReadOnly))
            expected.push_back(f.key);
    }
    std::vector<std::string_view> keys;
    for (const auto& [k, v] : doc.get_ref<const Json::object_t&>())
        keys.push_back(k);
    EXPECT_EQ(keys, expected) << info.name();
    // Every key of the table is distinct.
    for (std::size_t i = 0; i < info.fields().size(); ++i)
        EXPECT_EQ(info.indexOf(info.fields()[i].key), static_cast<int>(i))
            << info.name() << " " << info.fields()[i].key;
}

TEST_P(EveryRecord, LowerCasedKeysReadEqual) {
    const RecordInfo& info = *GetParam();
    if (info.hasCaseTwins())
        GTEST_SKIP() << "two keys differ in case only";
    const Json doc = fill(info, 1, 1);
    Owned exact(info), folded(info);
    read(info, doc, exact.get());
    ASSERT_NO_THROW(read(info, lowered(info, doc), folded.get())) << info.name();
    EXPECT_TRUE(equals(info, exact.get(), folded.get())) << info.name();
}

// The smallest document a record accepts: its required members as empty objects.
Json requiredOnly(const RecordInfo& info) {
    Json doc = Json::object();
    for (const Field& f : info.fields()) {
        if (f.has(F::Required))
            doc[std::string(f.key)] = Json::object();
    }
    return doc;
}

TEST_P(EveryRecord, EmptyObjectReadsAsFreshRecord) {
    const RecordInfo& info = *GetParam();
    Owned fresh(info), read0(info);
    // Except that members with a read default hold it.
    for (const Field& f : info.fields()) {
        if (f.readDefault)
            setMember(info, fresh.get(), f.key, f.readDefault());
    }
    read(info, requiredOnly(info), read0.get());
    EXPECT_TRUE(equals(info, fresh.get(), read0.get())) << info.name();
    // Every member of a fresh record without defaults is absent and written as null.
    const Json doc = write(info, read0.get());
    Owned again(info);
    read(info, doc, again.get());
    EXPECT_EQ(write(info, again.get()), doc) << info.name();
}

TEST_P(EveryRecord, WrongKindsFailTheRead) {
    const RecordInfo& info = *GetParam();
    for (const Field& f : info.fields()) {
        if (f.kind == Kind::Any)
            continue;
        Json wrong = f.kind == Kind::Text || f.kind == Kind::DateTime ? Json(12) : Json(std::string("x"));
        if (f.kind == Kind::Enum)
            wrong = std::numeric_limits<std::int64_t>::min();
        Owned target(info);
        if (info.has(RF::Tolerant | RF::Loose)) {
            // Tolerant records read on, leaving the member as if its key were absent (loose ones turn the
            // number given to a text member into its text).
            ASSERT_NO_THROW(read(info, Json{{std::string(f.key), wrong}}, target.get())) << info.name() << "." << f.key;
            Owned empty(info);
            read(info, Json::object(), empty.get());
            if (!(info.has(RF::Loose) && f.kind == Kind::Text)) {
                EXPECT_TRUE(equals(info, target.get(), empty.get())) << info.name() << "." << f.key;
            }
            continue;
        }
        try {
            read(info, Json{{std::string(f.key), wrong}}, target.get());
            ADD_FAILURE() << info.name() << "." << f.key << " accepted a wrong kind";
        } catch (const RecordError& e) {
            EXPECT_EQ(e.key(), f.key);
        }
    }
}

TEST_P(EveryRecord, ArbitraryValuesReadOrFailCleanly) {
    // A filled document with one member at a time given a value of some JSON kind, in a fixed pseudo-random
    // mix: the read either succeeds or throws RecordError, and a record that reads writes and reads back the same.
    const RecordInfo& info = *GetParam();
    const Json samples[] = {nullptr,
                            true,
                            0,
                            -1,
                            7.5,
                            1e300,
                            18446744073709551615u,
                            "",
                            "x",
                            "2024-01-01",
                            Json::array(),
                            Json::array({nullptr, 1, "a", Json::object()}),
                            Json::object(),
                            Json{{"Name", 1}}};
    const Json base = fill(info, 0, 1);
    const auto fields = info.fields();
    std::uint32_t seed = 12345;
    const std::size_t rounds = std::min<std::size_t>(fields.size() * 2, 300);
    for (std::size_t round = 0; round < rounds; ++round) {
        seed = seed * 1664525u + 1013904223u;
        Json doc = base;
        doc[std::string(fields[round % fields.size()].key)] = samples[(seed >> 16) % std::size(samples)];
        Owned target(info);
        try {
            read(info, doc, target.get());
        } catch (const RecordError&) {
            continue;
        }
        Owned back(info);
        ASSERT_NO_THROW(read(info, Json::parse(writeText(info, target.get())), back.get())) << info.name();
        // Compared as written: read-only members are not written, so they cannot come back.
        EXPECT_EQ(writeText(info, back.get()), writeText(info, target.get()))
            << info.name() << "." << fields[round % fields.size()].key;
    }
}

std::string recordName(const testing::TestParamInfo<const RecordInfo*>& param) {
    return std::string(param.param->name());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryRecord, testing::ValuesIn(registeredRecords()), recordName);

}  // namespace
