#include "SampleRecords.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::record;
using namespace tessary::record::sample;

namespace {

Json parse(const char* text) {
    return Json::parse(text);
}

std::optional<RecordError> readError(const Json& doc) {
    std::optional<RecordError> error;
    tryFromJson<SampleNode>(doc, &error);
    return error;
}

}  // namespace

TEST(RecordEngine, LooksKeysUpExactlyThenIgnoringCase) {
    struct Case {
        const char* doc;
        const char* name;  // nullptr: absent
    };
    const Case cases[] = {
        {R"({"name": "a"})", "a"},
        {R"({"NAME": "first", "name": "second"})", "first"},
        {R"({"NAME": "x", "Name": "exact", "name": "y"})", "exact"},
        {R"({"name": "x", "Name": null})", nullptr},  // the exact key wins even when null
        {R"({"Name": null})", nullptr},
        {R"({})", nullptr},
    };
    for (const auto& c : cases) {
        const auto node = fromJson<SampleNode>(parse(c.doc));
        if (c.name) {
            EXPECT_EQ(node.name, QString::fromUtf8(c.name)) << c.doc;
        } else {
            EXPECT_FALSE(node.name) << c.doc;
        }
    }
}

TEST(RecordEngine, ExactKeyRecordsIgnoreOtherCases) {
    const auto model = fromJson<SampleModel>(parse(R"({"ID": "x", "SAMETEXT": "y", "SameText": "z"})"));
    EXPECT_FALSE(model.id);
    EXPECT_FALSE(model.sameText);
    EXPECT_EQ(model.sameTextUpper, QStringLiteral("z"));
}

TEST(RecordEngine, CaseTwinsEachFindTheirOwnKey) {
    // Two keys differing in case only: each takes its exact key, not the other's.
    const auto& info = SampleModel::recordInfo();
    EXPECT_TRUE(info.hasCaseTwins());
    const auto model = fromJson<SampleModel>(parse(R"({"sametext": "lower", "SameText": "upper"})"));
    EXPECT_EQ(model.sameText, QStringLiteral("lower"));
    EXPECT_EQ(model.sameTextUpper, QStringLiteral("upper"));
}

TEST(RecordEngine, ConvertsNumbersByKind) {
    const auto node = fromJson<SampleNode>(parse(R"({"Port": 7.9, "Interval": 5, "Colour": 5.0})"));
    EXPECT_EQ(node.port, 7);
    EXPECT_EQ(fromJson<SampleNode>(parse(R"({"Port": -7.9})")).port, -7);
    ASSERT_TRUE(node.interval);
    EXPECT_EQ(*node.interval, 5.0);
    EXPECT_EQ(toJson(node)["Interval"].dump(), "5.0");  // reals stay reals
    EXPECT_EQ(node.colour, SampleColour::Green);
}

TEST(RecordEngine, WritesEveryKeyInTableOrder) {
    SampleNode node;
    node.name = QStringLiteral("n");
    const Json doc = toJson(node);
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items())
        keys.push_back(k);
    ASSERT_EQ(keys.size(), SampleNode::recordInfo().fields().size());
    EXPECT_EQ(keys.front(), "UnknownProperties");
    EXPECT_EQ(keys[1], "Name");
    EXPECT_EQ(keys.back(), "HasItem");
    EXPECT_TRUE(doc["Port"].is_null());
}

TEST(RecordEngine, OmitsAbsentKeysOnlyWhereFlagged) {
    SampleModel model;
    Json doc = toJson(model);
    EXPECT_FALSE(doc.contains("viewLimit"));
    EXPECT_EQ(doc["hasSensitiveData"], false);  // the constructor's default
    model.viewLimit = 3;
    doc = toJson(model);
    EXPECT_EQ(doc.dump(),
              R"({"id":null,"hasSensitiveData":false,"UnknownProperties":null,"viewLimit":3,"sametext":null,)"
              R"("SameText":null})");
}

TEST(RecordEngine, KeepsUnknownPropertiesAndDropsOtherKeys) {
    const auto node = fromJson<SampleNode>(parse(R"({"Other": 1, "UnknownProperties": [1, "x", {"A": 2}]})"));
    const Json doc = toJson(node);
    EXPECT_FALSE(doc.contains("Other"));
    EXPECT_EQ(doc.begin().key(), "UnknownProperties");
    EXPECT_EQ(doc["UnknownProperties"].dump(), R"([1,"x",{"A":2}])");
}

TEST(RecordEngine, ReadsListsWithEmptyElements) {
    const auto node =
        fromJson<SampleNode>(parse(R"({"Hosts": ["a", null], "Items": [null, {}], "Colours": [6, null, 0]})"));
    ASSERT_TRUE(node.hosts);
    ASSERT_EQ(node.hosts->size(), 2u);
    EXPECT_FALSE((*node.hosts)[1]);
    ASSERT_EQ(node.items.size(), 2u);
    EXPECT_EQ(node.items.at(0), nullptr);
    ASSERT_NE(node.items.at(1), nullptr);
    EXPECT_TRUE(isEmpty(SampleItem::recordInfo(), node.items.at(1)));
    ASSERT_EQ(node.colours.size(), 3u);
    EXPECT_EQ(node.colours.at(0), SampleColour::Blue);
    EXPECT_FALSE(node.colours.at(1));
    EXPECT_EQ(toJson(node)["Items"].dump().substr(0, 6), "[null,");
}

TEST(RecordEngine, ReadsDatesAndWritesThemBack) {
    const char* texts[][2] = {
        {"2024-03-05T14:07:09.120456Z", "2024-03-05T14:07:09.120456Z"},
        {"2024-03-05", "2024-03-05T00:00:00.000"},
        {"2024-03-05T14:07:09.120", "2024-03-05T14:07:09.120"},
    };
    for (const auto& t : texts) {
        const auto node = fromJson<SampleNode>(Json{{"Created", t[0]}});
        EXPECT_EQ(toJson(node)["Created"], t[1]);
    }
}

TEST(RecordEngine, CombinesKnownBitsOfBitEnumerations) {
    const auto node = fromJson<SampleNode>(parse(R"({"Item": {"Status": 35}})"));
    ASSERT_TRUE(node.item);
    EXPECT_EQ(toJson(node)["Item"]["Status"], 35);
    EXPECT_FALSE(tryFromJson<SampleNode>(parse(R"({"Item": {"Status": 8}})")));
    EXPECT_FALSE(tryFromJson<SampleNode>(parse(R"({"Item": {"Status": 0}})")));
}

TEST(RecordEngine, FailsWholeReadWithNamedErrors) {
    struct Case {
        const char* doc;
        RecordError::Type type;
        const char* path;
        const char* message;  // nullptr: not checked
    };
    const Case cases[] = {
        {R"({"Name": 1})", RecordError::Type::Type, "Name", "Type error reading \"Name\": expected text"},
        {R"({"Enabled": "true"})", RecordError::Type::Type, "Enabled", nullptr},
        {R"({"Port": "1"})", RecordError::Type::Type, "Port", nullptr},
        {R"({"Port": 9223372036854775808})", RecordError::Type::Type, "Port", nullptr},
        {R"({"Port": 1e300})", RecordError::Type::Type, "Port", nullptr},
        {R"({"Interval": true})", RecordError::Type::Type, "Interval", nullptr},
        {R"({"Hosts": ["a", 1]})", RecordError::Type::Type, "Hosts", nullptr},
        {R"({"Hosts": {}})", RecordError::Type::Type, "Hosts", nullptr},
        {R"({"Item": []})", RecordError::Type::Type, "Item", nullptr},
        {R"({"Later": 3})", RecordError::Type::Type, "Later", nullptr},
        {R"({"Items": [1]})", RecordError::Type::Type, "Items", nullptr},
        {R"({"Items": [{}, {"Title": 2}]})", RecordError::Type::Type, "Items[1].Title", nullptr},
        {R"({"Child": {"Child": {"Port": "x"}}})", RecordError::Type::Type, "Child.Child.Port", nullptr},
        {R"({"UnknownProperties": {}})", RecordError::Type::Type, "UnknownProperties", nullptr},
        {R"({"Created": "yesterday"})", RecordError::Type::Format, "Created", nullptr},
        {R"({"Created": 5})", RecordError::Type::Type, "Created", nullptr},
        {R"({"Colour": 7})", RecordError::Type::Argument, "Colour", "`7` is not one of the supported values: 0, 5, 6"},
        {R"({"Colour": "5"})", RecordError::Type::Argument, "Colour",
         "`5` is not one of the supported values: 0, 5, 6"},
        {R"({"Colour": 5.5})", RecordError::Type::Argument, "Colour", nullptr},
        {R"({"Mode": 3})", RecordError::Type::Argument, "Mode", "`3` is not one of the supported values: 0, 1, 2"},
        {R"({"Colours": [0, 1]})", RecordError::Type::Argument, "Colours", nullptr},
    };
    for (const auto& c : cases) {
        const auto error = readError(parse(c.doc));
        ASSERT_TRUE(error) << c.doc;
        EXPECT_EQ(error->type(), c.type) << c.doc;
        EXPECT_EQ(error->path(), c.path) << c.doc;
        if (c.message) {
            EXPECT_STREQ(error->what(), c.message) << c.doc;
        }
    }
}

TEST(RecordEngine, ErrorsNeverShowTheValue) {
    const auto error = readError(parse(R"({"Item": {"Value": 12345678}})"));
    ASSERT_TRUE(error);
    EXPECT_EQ(std::string(error->what()).find("12345678"), std::string::npos);
}

TEST(RecordEngine, RejectsDocumentsNestedTooDeeply) {
    std::string deep;
    for (int i = 0; i < kMaxDepth + 5; ++i)
        deep += R"({"Child": )";
    deep += "{}";
    deep += std::string(kMaxDepth + 5, '}');
    auto error = readError(Json::parse(deep));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->type(), RecordError::Type::Depth);

    Json tag = Json::array();
    for (int i = 0; i < kMaxDepth + 5; ++i)
        tag = Json::array({tag});
    error = readError(Json{{"Tag", tag}});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->type(), RecordError::Type::Depth);
}

TEST(RecordEngine, CopiesAreDeepAndCompareEqual) {
    SampleNode node;
    node.child.emplace().name = QStringLiteral("inner");
    node.children.append().items.append().title = QStringLiteral("t");
    SampleNode copy = node;
    EXPECT_EQ(copy, node);
    copy.child->name = QStringLiteral("changed");
    EXPECT_EQ(node.child->name, QStringLiteral("inner"));
    EXPECT_NE(copy, node);
}

TEST(RecordEngine, SetsAndGetsMembersByKey) {
    SampleNode node;
    const auto& info = SampleNode::recordInfo();
    EXPECT_TRUE(setMember(info, &node, "Port", 22));
    EXPECT_EQ(node.port, 22);
    EXPECT_EQ(memberValue(info, &node, "Port"), 22);
    EXPECT_THROW(setMember(info, &node, "Port", "22"), RecordError);
    EXPECT_EQ(node.port, 22);
    EXPECT_TRUE(setMember(info, &node, "Item", Json{{"Title", "x"}}));
    EXPECT_EQ(node.item->title, QStringLiteral("x"));
    EXPECT_TRUE(setMember(info, &node, "Port", nullptr));
    EXPECT_FALSE(node.port);
    EXPECT_FALSE(setMember(info, &node, "NoSuchKey", 1));
}

TEST(RecordEngine, PrunesEmptyMembersForTheCleanForm) {
    SampleNode node;
    node.name = QStringLiteral("n");
    node.later = Json{{"Host", "h"}, {"User", ""}, {"Gone", nullptr}};
    node.item.emplace().title = QString();
    node.port = 1;
    const auto keep = [](std::string_view key) { return key == "Interval" || key == "Title"; };
    EXPECT_EQ(writeClean(SampleNode::recordInfo(), &node, keep).dump(),
              R"({"Name":"n","Port":1,"Interval":null,"Later":{"Host":"h"},"Item":{"Title":""}})");
    EXPECT_EQ(writeClean(SampleNode::recordInfo(), &node).dump(),
              R"({"Name":"n","Port":1,"Later":{"Host":"h"},"Item":{}})");
}

TEST(RecordEngine, ReadsTextsWithEveryCharacterTheyHold) {
    // A byte-order mark is a character like any other, also at the start of a text.
    struct Case {
        const char* utf8;
        const char16_t* text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFlead", u"\uFEFFlead"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFtwice", u"\uFEFF\uFEFFtwice"},
        {"\xEF\xBB\xBF", u"\uFEFF"},
        {"mid\xEF\xBB\xBF"
         "dle",
         u"mid\uFEFFdle"},
        {"\xEF\xBB\xBF\xC3\xA9", u"\uFEFF\u00E9"},
    };
    for (const auto& c : cases) {
        const QString expected = QStringView(c.text).toString();  // fromUtf16 would drop the mark as well
        const Json doc = {{"Name", c.utf8}, {"Hosts", Json::array({c.utf8})}};
        const auto node = fromJson<SampleNode>(doc);
        EXPECT_EQ(node.name, expected) << c.utf8;
        ASSERT_TRUE(node.hosts);
        EXPECT_EQ(node.hosts->at(0), expected) << c.utf8;
        // Written and read again, the text is the same.
        const std::string written = writeText(SampleNode::recordInfo(), &node);
        EXPECT_EQ(fromJson<SampleNode>(Json::parse(written)), node) << c.utf8;
        EXPECT_EQ(toJson(node)["Name"], c.utf8);
    }
}

TEST(RecordEngine, TextWriterMatchesTheTreeForEveryCharacter) {
    SampleNode node;
    node.name = QString::fromUtf8("tab\there \"quoted\" back\\slash \x01 \xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\x91") +
                QChar(0xD800);  // a lone surrogate
    node.hosts = std::vector<std::optional<QString>>{QStringLiteral("\n"), std::nullopt};
    node.interval = 0.1;
    EXPECT_EQ(writeText(SampleNode::recordInfo(), &node), node.toJson().dump());
}

TEST(RecordEngine, LooseRecordsReadValuesAsDatabaseColumnsGiveThem) {
    // One member at a time; what the member then writes. Unreadable values leave the member as if its key were
    // absent: its read default, else the fresh record's value.
    struct Case {
        const char* key;
        Json given;  // discarded: the key is left out
        Json written;
    };
    const Json missing = Json(Json::value_t::discarded);
    const Case cases[] = {
        {"note", "text", "text"},
        {"note", 12, "12"},
        {"note", -3, "-3"},
        {"note", 18446744073709551615u, "18446744073709551615"},
        {"note", 2.5, "2.5"},
        {"note", true, ""},
        {"note", Json::array(), ""},
        {"note", nullptr, ""},
        {"note", missing, ""},
        {"count", 42, 42},
        {"count", "42", 42},
        {"count", " 42 ", 42},
        {"count", "4x", 7},
        {"count", true, 1},
        {"count", false, 0},
        {"count", 3.9, 3},
        {"count", -3.9, -3},
        {"count", 1e300, 7},
        {"count", nullptr, 7},
        {"count", missing, 7},
        {"maybe", nullptr, nullptr},
        {"maybe", "x", nullptr},
        {"maybe", "5", 5},
        {"level", "8", 8},
        {"level", Json::object(), 3},
        {"level", missing, 3},
        {"on", true, true},
        {"on", 1, false},
        {"image", Json::binary({1, 255}), Json::binary({1, 255})},
        {"image", Json::array({1, 255}), Json::binary({1, 255})},
        {"image", Json{{"bytes", {7}}, {"subtype", nullptr}}, Json::binary({7})},
        {"image", Json::array({256}), nullptr},
        {"image", Json::array({"0a"}), nullptr},
        {"image", "0aff", nullptr},
        {"settings", R"({"landing":"v","size":"2"})", R"({"landing":"v","size":2})"},
        {"settings", R"({"landing":5})", R"({"landing":"5","size":0})"},
        {"settings", "", R"({"landing":null,"size":0})"},
        {"settings", "[1]", R"({"landing":null,"size":0})"},
        {"settings", "not json", R"({"landing":null,"size":0})"},
        {"settings", Json{{"landing", "v"}}, R"({"landing":null,"size":0})"},
    };
    for (const auto& c : cases) {
        Json doc = Json::object();
        if (!c.given.is_discarded())
            doc[c.key] = c.given;
        const auto row = fromJson<SampleRow>(doc);
        EXPECT_EQ(memberValue(SampleRow::recordInfo(), &row, c.key), c.written) << c.key << " " << c.given.dump();
    }
    // Keys are exact, and a document that is not an object reads as an empty one.
    EXPECT_EQ(fromJson<SampleRow>(parse(R"({"Count": 1})")).count, 7);
    EXPECT_EQ(fromJson<SampleRow>(Json::array()), fromJson<SampleRow>(Json::object()));
}

TEST(RecordEngine, StrictRecordsFailOnValuesOfPlainKindsBytesAndJsonText) {
    const std::pair<const char*, Json> cases[] = {
        {"note", 12},
        {"count", "42"},
        {"level", true},
        {"on", 1},
        {"image", "0aff"},
        {"image", Json::array({-1})},
        {"settings", "[1]"},
        {"settings", Json::object()},
        {"settings", R"({"size":1)"},
    };
    for (const auto& [key, value] : cases) {
        std::optional<RecordError> error;
        EXPECT_FALSE(tryFromJson<SampleStored>(Json{{key, value}}, &error)) << key << " " << value.dump();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->key(), key);
    }
    EXPECT_THROW(fromJson<SampleStored>(Json::array()), RecordError);
}

TEST(RecordEngine, ReadDefaultsFillOnlyWhatIsRead) {
    // A record made in code starts empty and writes null; one read without the key holds the default.
    SampleStored made;
    EXPECT_FALSE(made.note);
    EXPECT_FALSE(made.count);
    EXPECT_EQ(made.level, 3);
    EXPECT_FALSE(made.on);
    const Json written = made.toJson();
    EXPECT_EQ(written["note"], nullptr);
    EXPECT_EQ(written["count"], nullptr);
    EXPECT_EQ(written.dump(), R"({"id":null,"note":null,"count":null,"maybe":null,"level":3,"on":false,"image":null,)"
                              R"("settings":"{\"landing\":null,\"size\":0}"})");
    const auto read = fromJson<SampleStored>(Json::object());
    EXPECT_EQ(read.note, QStringLiteral(""));
    EXPECT_EQ(read.count, 7);
    EXPECT_FALSE(read.maybe);
    // A stored value wins over the default.
    EXPECT_EQ(fromJson<SampleStored>(Json{{"note", "n"}, {"count", 0}}).count, 0);
}

TEST(RecordEngine, TolerantRecordsKeepDefaultsForMistypedValues) {
    const auto options = fromJson<SampleOptions>(parse(R"({"on": 1, "level": "5", "name": 3, "x": true})"));
    EXPECT_EQ(options, SampleOptions{});
    const auto read = fromJson<SampleOptions>(parse(R"({"on": true, "level": 2.9, "name": "n"})"));
    EXPECT_TRUE(read.on);
    EXPECT_EQ(read.level, 2);
    EXPECT_EQ(read.toJson().dump(), R"({"on":true,"level":2,"name":"n"})");
    EXPECT_EQ(fromJson<SampleOptions>(Json("text")), SampleOptions{});
}

TEST(RecordEngine, PlainMembersAndJsonTextByKeyCopiesAndText) {
    SampleStored stored;
    stored.note = QStringLiteral("n");  // members with read defaults would not come back absent
    stored.count = 1;
    stored.image = QByteArray("\x00\x89", 2);
    stored.settings.landing = QStringLiteral("v\"1");
    const auto& info = SampleStored::recordInfo();
    EXPECT_TRUE(setMember(info, &stored, "level", 9));
    EXPECT_TRUE(setMember(info, &stored, "on", true));
    EXPECT_THROW(setMember(info, &stored, "level", "x"), RecordError);
    EXPECT_EQ(stored.level, 9);
    const std::string text = writeText(info, &stored);
    EXPECT_EQ(text, stored.toJson().dump());
    const SampleStored copy = stored;
    EXPECT_EQ(copy, stored);
    EXPECT_EQ(copy.settings.landing, QStringLiteral("v\"1"));
    EXPECT_EQ(fromJson<SampleStored>(Json::parse(text)), stored);
    // Clearing a member that is never absent puts the fresh record's value back.
    for (const char* key : {"level", "on", "settings", "image"})
        EXPECT_TRUE(setMember(info, &stored, key, nullptr));
    EXPECT_EQ(stored.level, 3);
    EXPECT_FALSE(stored.on);
    EXPECT_FALSE(stored.settings.landing);
    EXPECT_FALSE(stored.image);
    EXPECT_FALSE(isEmpty(info, &stored));  // plain members always hold a value
}
