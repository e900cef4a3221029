/*
 * Checks how records and loose values pass to and from trees and JSON text, together with an
 * ordered map of keys. Two sample records list their keys once for writing and once for reading,
 * and the round-trip test sends a filled record through text and back, comparing both fields and
 * text. Conversion rules sit in a table that pairs an input with a converter and the text
 * expected, or none where an exception must come. Several tests watch a tree shared with a record,
 * because the record holds on to it and empties it when disposed, written again or given another
 * tree.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/testing/EngineTest.h"
#include "framework/data/JsonReader.h"
#include "framework/data/JsonWriter.h"
#include "framework/data/SerializationUtil.h"
#include "framework/data/TAbstractDataVO.h"

using namespace Tarsil::Data;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;

namespace {

// The values leave a gap on purpose: Spades is written as 3, so a writer that used the position in
// the list (1) would fail the round trip. Hearts is 0, which is also what a missing key reads as.
enum class Suit { Hearts = 0, Spades = 3 };

// The small record nested in the other one. The order of the calls in SerializeProperties is the
// order of the keys in the text, which the tests compare whole: {"id":"s","count":4}.
struct ItemVO : TAbstractDataVO {
    std::string Id;
    int32_t Count = 0;
    void SerializeProperties() override {
        Serialization()->SerializeElement("id", Id);
        Serialization()->SerializeElement("count", Count);
    }
    void DeserializeProperties() override {
        Id = Serialization()->DeserializeElement<std::string>("id");
        Count = Serialization()->DeserializeElement<int32_t>("count");
    }
};

// Has a field for each kind of value the serializer handles. Some defaults differ from what a
// missing key reads as, so a test can tell a field that was read from one that was left alone.
struct PlayerVO : TAbstractDataVO {
    std::string Name;
    // Starts as a text and not as none: reading "{}" must replace it with none, which shows that a
    // missing key still overwrites the field.
    std::optional<std::string> Nick = "unset";
    bool Active = false;
    int32_t Level = 0;
    int64_t Score = 0;
    uint64_t Balance = 0;
    float Ratio = 0;
    double Precise = 0;
    DateTime Joined{1234, DateTimeKind::Utc};
    Suit Favourite = Suit::Hearts;
    // Filled by default, so a record written without further setup has a real tree under "main".
    // Tests that want a null there must set it themselves.
    std::shared_ptr<ItemVO> Main = Make<ItemVO>();
    std::vector<std::shared_ptr<ItemVO>> Items;
    OrderedMap<std::string, std::shared_ptr<ItemVO>> ItemsById;
    std::vector<std::string> Tags;
    OrderedMap<std::string, int32_t> Counts;

    // A key added here needs its partner in DeserializeProperties, and its place decides where it
    // appears in the JSON text that the round-trip test spells out.
    void SerializeProperties() override {
        auto s = Serialization();
        s->SerializeElement("name", Name);
        s->SerializeElement("nick", Nick);
        s->SerializeElement("active", Active);
        s->SerializeElement("level", Level);
        s->SerializeElement("score", Score);
        s->SerializeElement("balance", Balance);
        s->SerializeElement("ratio", Ratio);
        s->SerializeElement("precise", Precise);
        s->SerializeElement("joined", Joined);
        s->SerializeElement("suit", Favourite);
        s->SerializeElementVO("main", Main);
        s->SerializeListVO("items", Items);
        s->SerializeDictionaryVO("byId", ItemsById);
        s->SerializeList("tags", Tags);
        s->SerializeDictionary("counts", Counts);
    }
    // Reads run from top to bottom and the first one that throws ends the method, so fields above
    // it are already new and fields below it keep their old values. The failed-key test relies on
    // "active" being read after "name" and "nick" but before "level".
    void DeserializeProperties() override {
        auto s = Serialization();
        Name = s->DeserializeElement<std::string>("name");
        Nick = s->DeserializeElement<std::optional<std::string>>("nick");
        Active = s->DeserializeElement<bool>("active");
        Level = s->DeserializeElement<int32_t>("level");
        Score = s->DeserializeElement<int64_t>("score");
        Balance = s->DeserializeElement<uint64_t>("balance");
        Ratio = s->DeserializeElement<float>("ratio");
        Precise = s->DeserializeElement<double>("precise");
        Joined = s->DeserializeElement<DateTime>("joined");
        Favourite = s->DeserializeElement<Suit>("suit");
        Main = s->DeserializeElementVO<ItemVO>("main");
        Items = s->DeserializeListVO<ItemVO>("items");
        ItemsById = s->DeserializeDictionaryVO<ItemVO>("byId");
        Tags = s->DeserializeList<std::string>("tags");
        Counts = s->DeserializeDictionary<int32_t>("counts");
    }
};

std::shared_ptr<ItemVO> Item(std::string id, int32_t count) {
    auto i = Make<ItemVO>();
    i->Id = std::move(id);
    i->Count = count;
    return i;
}

// Tests that build records run on this fixture; ChangeTypeTest and the JSON and map suites work
// without it.
class RecordsTest : public Engine::Testing::EngineTest {};

// ---- ChangeType ----

struct ConversionCase {
    const char* name;
    // The C++ type of the literal in a row picks the type held here, so int64_t{12}, 12.5 and 7.5f
    // start from different value types.
    Value input;
    // Converts and then prints the result, so that one table can hold targets of different types.
    // An exception from the conversion passes through to the loop.
    std::function<std::string(const Value&)> convert;
    std::optional<std::string> expected;  // none: the conversion fails
};

std::string AsInt32(const Value& v) {
    return std::to_string(SerializationUtil::ChangeType<int32_t>(v));
}
std::string AsInt64(const Value& v) {
    return std::to_string(SerializationUtil::ChangeType<int64_t>(v));
}
std::string AsUInt64(const Value& v) {
    return std::to_string(SerializationUtil::ChangeType<uint64_t>(v));
}
// The {} format prints the shortest digits that read back as the same double, so expected texts
// such as "1234.5" are exact and have no trailing zeros.
std::string AsDouble(const Value& v) {
    return fmt::format("{}", SerializationUtil::ChangeType<double>(v));
}
std::string AsFloat(const Value& v) {
    return fmt::format("{}", SerializationUtil::ChangeType<float>(v));
}
std::string AsBool(const Value& v) {
    return SerializationUtil::ChangeType<bool>(v) ? "true" : "false";
}
std::string AsText(const Value& v) {
    return SerializationUtil::ChangeType<std::optional<std::string>>(v).value_or("<none>");
}
// Prints in a fixed layout of its own, different from the month-first text that dates convert to,
// so a row checks the parsed date and not an echo of its input.
std::string AsDate(const Value& v) {
    return SerializationUtil::ChangeType<DateTime>(v).ToString("yyyy-MM-dd HH:mm:ss");
}
// Returns the name of the type held after the conversion. An int32 must come out as "Int32", which
// shows that asking for any value does not widen it.
std::string AsAny(const Value& v) {
    Value out = SerializationUtil::ChangeType<Value>(v);
    return std::string(Value::TypeName(out.Type()));
}

// Numbers round half to even (12.5 gives 12, 13.5 gives 14), and the range counts after rounding:
// 2147483647.4 becomes 2147483647 and fits int32, while 2147483647.5 becomes 2147483648 and fails.
// Text is stricter: "12.5" is not rounded to an integer but refused.
TEST(ChangeTypeTest, FollowsTheConversionRules) {
    auto tree = Make<Tree>();
    auto list = Make<ValueList>();
    // Thousands separators are accepted for a double but not for an integer, and spaces around a
    // number or a bool are ignored. Null fails for numbers, bools and dates, but gives none for
    // optional text and stays null for any value.
    const ConversionCase cases[] = {
        {"int 12 as int32", int64_t{12}, AsInt32, "12"},
        {"12.5 as int32 rounds to even", 12.5, AsInt32, "12"},
        {"13.5 as int32 rounds to even", 13.5, AsInt32, "14"},
        {"-2.5 as int32 rounds to even", -2.5, AsInt32, "-2"},
        {"text 12.5 as int32", "12.5", AsInt32, std::nullopt},
        {"text with sign and spaces as int32", " -42 ", AsInt32, "-42"},
        {"text with separators as int32", "1,000", AsInt32, std::nullopt},
        {"int beyond int32", int64_t{3'000'000'000}, AsInt32, std::nullopt},
        {"double beyond int32", 2147483647.5, AsInt32, std::nullopt},
        {"double just inside int32", 2147483647.4, AsInt32, "2147483647"},
        {"bool as int32", true, AsInt32, "1"},
        {"float as int64", 7.5f, AsInt64, "8"},
        {"uint64 beyond int64", uint64_t{9'223'372'036'854'775'808ULL}, AsInt64, std::nullopt},
        {"negative as uint64", int64_t{-1}, AsUInt64, std::nullopt},
        {"text as uint64", "18446744073709551615", AsUInt64, "18446744073709551615"},
        {"1 as bool", int64_t{1}, AsBool, "true"},
        {"0 as bool", int32_t{0}, AsBool, "false"},
        {"0.5 as bool", 0.5, AsBool, "true"},
        {"text TRUE as bool", "TRUE", AsBool, "true"},
        {"text false with spaces as bool", " false ", AsBool, "false"},
        {"text yes as bool", "yes", AsBool, std::nullopt},
        {"5 as text", int64_t{5}, AsText, "5"},
        {"true as text", true, AsText, "True"},
        {"0.1 as text", 0.1, AsText, "0.1"},
        {"a third as text keeps 15 digits", 1.0 / 3.0, AsText, "0.333333333333333"},
        {"float 0.1 as text", 0.1f, AsText, "0.1"},
        {"1e20 as text", 1e20, AsText, "1E+20"},
        {"null as text", Value(), AsText, "<none>"},
        {"object as text", Value(tree), AsText, std::nullopt},
        {"list as text", Value(list), AsText, std::nullopt},
        {"date as text", DateTime(2026, 12, 27, 14, 5, 9), AsText, "12/27/2026 2:05:09 PM"},
        {"text with thousands as double", "1,234.5", AsDouble, "1234.5"},
        {"text with exponent as double", "-1.5e3", AsDouble, "-1500"},
        {"text not a number as double", "abc", AsDouble, std::nullopt},
        {"int as float", int64_t{3}, AsFloat, "3"},
        {"text as date", "12/27/2026 2:05:09 PM", AsDate, "2026-12-27 14:05:09"},
        {"int as date", int64_t{5}, AsDate, std::nullopt},
        {"bool as date", true, AsDate, std::nullopt},
        {"null as int32", Value(), AsInt32, std::nullopt},
        {"null as int64", Value(), AsInt64, std::nullopt},
        {"null as uint64", Value(), AsUInt64, std::nullopt},
        {"null as double", Value(), AsDouble, std::nullopt},
        {"null as float", Value(), AsFloat, std::nullopt},
        {"null as bool", Value(), AsBool, std::nullopt},
        {"null as date", Value(), AsDate, std::nullopt},
        {"tree as int32", Value(tree), AsInt32, std::nullopt},
        {"int as any value", int32_t{7}, AsAny, "Int32"},
        {"null as any value", Value(), AsAny, "None"},
        {"tree as any value", Value(tree), AsAny, std::nullopt},
        {"list as any value", Value(list), AsAny, std::nullopt},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as every row fails at the same two lines.
        SCOPED_TRACE(c.name);
        if (c.expected) {
            EXPECT_EQ(c.convert(c.input), *c.expected);
        } else {
            EXPECT_THROW(c.convert(c.input), SerializationException);
        }
    }
}

// The pointers are compared, so a conversion must hand back the same tree or list and not a copy.
// Null becomes a null pointer here, unlike for numbers, where it throws. A tree made with false is
// refused although its C++ type is the same, so the flag it was made with counts as well.
TEST(ChangeTypeTest, TreesAndListsConvertOnlyToThemselves) {
    auto tree = Make<Tree>();
    auto list = Make<ValueList>();
    EXPECT_EQ(SerializationUtil::ChangeType<TreePtr>(Value(tree)), tree);
    EXPECT_EQ(SerializationUtil::ChangeType<ValueListPtr>(Value(list)), list);
    EXPECT_EQ(SerializationUtil::ChangeType<TreePtr>(Value()), nullptr);
    EXPECT_THROW(SerializationUtil::ChangeType<TreePtr>(Value(list)), SerializationException);
    EXPECT_THROW(SerializationUtil::ChangeType<TreePtr>(Value(Make<Tree>(false))), SerializationException);
    EXPECT_THROW(SerializationUtil::ChangeType<ValueListPtr>(Value("x")), SerializationException);
}

// ---- reading ----

TEST_F(RecordsTest, EmptyObjectLeavesDefaultsAndNeverNoneCollections) {
    // Every key is missing, yet every field is still assigned: "unset" gives way to none, the
    // preset date to the minimum and the preset item to null. Collections come back empty, so
    // callers can loop over them without a check.
    auto p = SerializationUtil::DeserializeFromJSONString<PlayerVO>("{}");
    EXPECT_EQ(p->Name, "");
    EXPECT_EQ(p->Nick, std::nullopt);
    EXPECT_EQ(p->Level, 0);
    EXPECT_EQ(p->Balance, 0u);
    EXPECT_EQ(p->Joined, DateTime::MinValue);
    EXPECT_EQ(p->Favourite, Suit::Hearts);
    EXPECT_EQ(p->Main, nullptr);
    EXPECT_TRUE(p->Items.empty());
    EXPECT_TRUE(p->ItemsById.Empty());
    EXPECT_TRUE(p->Tags.empty());
    EXPECT_TRUE(p->Counts.Empty());
}

TEST_F(RecordsTest, ListOfRecordsKeepsNoneEntriesForWhatIsNotAnObject) {
    // The entries 7 and null become null pointers instead of being dropped, so positions still
    // match the JSON. The dictionary does the same and keeps "y" with a null record. Code that
    // walks these collections has to expect null entries.
    auto p = SerializationUtil::DeserializeFromJSONString<PlayerVO>(
        R"({"items":[{"id":"a","count":2},7,null],"byId":{"x":{"id":"x"},"y":"text"}})");
    ASSERT_EQ(p->Items.size(), 3u);
    ASSERT_NE(p->Items[0], nullptr);
    EXPECT_EQ(p->Items[0]->Id, "a");
    EXPECT_EQ(p->Items[0]->Count, 2);
    EXPECT_EQ(p->Items[1], nullptr);
    EXPECT_EQ(p->Items[2], nullptr);
    ASSERT_EQ(p->ItemsById.Count(), 2u);
    EXPECT_EQ(p->ItemsById.At("x")->Id, "x");
    EXPECT_EQ(p->ItemsById.At("y"), nullptr);
}

TEST_F(RecordsTest, ValuesOfTheWrongShapeReadAsEmptyOrNone) {
    // Each key holds something other than the kind its field needs. Lists, dictionaries and
    // records then read as empty or null without an exception, whereas a scalar of the wrong kind
    // throws, as "active":"yes" does in a later test.
    auto p = SerializationUtil::DeserializeFromJSONString<PlayerVO>(
        R"({"items":{"a":1},"tags":"x","counts":[1],"main":[1],"byId":5})");
    EXPECT_TRUE(p->Items.empty());
    EXPECT_TRUE(p->Tags.empty());
    EXPECT_TRUE(p->Counts.Empty());
    EXPECT_EQ(p->Main, nullptr);
    EXPECT_TRUE(p->ItemsById.Empty());
}

TEST_F(RecordsTest, ListsARecordWroteItselfDoNotReadBackWithoutJson) {
    // The tree a record writes in memory holds its lists and dictionaries in a form the readers
    // treat as the wrong shape, so they come back empty and without an error. Going through JSON
    // text rebuilds them as ordinary lists and trees, which do read back.
    auto p = Make<PlayerVO>();
    p->Tags = {"a", "b"};
    p->Counts.Add("k", 1);
    p->Items = {Item("i", 1)};
    TreePtr tree = SerializationUtil::SerializeToDictionary(p);
    auto copy = SerializationUtil::DeserializeFromDictionary<PlayerVO>(tree);
    EXPECT_TRUE(copy->Tags.empty());
    EXPECT_TRUE(copy->Counts.Empty());
    EXPECT_TRUE(copy->Items.empty());
    ASSERT_NE(copy->Main, nullptr);  // a record's own tree is a generic tree

    auto viaJson =
        SerializationUtil::DeserializeFromJSONString<PlayerVO>(p->Serialization()->SerializeToJSONString());
    EXPECT_EQ(viaJson->Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(viaJson->Counts.At("k"), 1);
    ASSERT_EQ(viaJson->Items.size(), 1u);
    EXPECT_EQ(viaJson->Items[0]->Id, "i");
}

TEST_F(RecordsTest, AFailedKeyStopsReadingButKeepsEarlierKeys) {
    auto p = Make<PlayerVO>();
    // A starting value other than the one in the JSON, so that finding "k" afterwards proves the
    // key was read before the failure.
    p->Nick = "before";
    p->Active = false;
    EXPECT_THROW(
        p->Serialization()->DeserializeFromJSONString(R"({"name":"n","nick":"k","active":"yes","level":4})"),
        SerializationException);
    EXPECT_EQ(p->Name, "n");
    EXPECT_EQ(p->Nick, "k");
    EXPECT_EQ(p->Level, 0);
}

// Null and missing are not the same for numbers: a missing "level" reads as 0, while "level":null
// throws. For text both give an empty string, or none if the field is optional.
TEST_F(RecordsTest, NullUnderNumberKeyFailsAndUnderTextKeyGivesNoText) {
    auto p = Make<PlayerVO>();
    p->Serialization()->DeserializeFromJSONString(R"({"name":null,"nick":null})");
    EXPECT_EQ(p->Name, "");
    EXPECT_EQ(p->Nick, std::nullopt);
    EXPECT_THROW(SerializationUtil::DeserializeFromJSONString<PlayerVO>(R"({"level":null})"),
                 SerializationException);
}

TEST_F(RecordsTest, TextThatIsNotAnObjectGivesNoTreeAndTheFirstReadFails) {
    // Covers empty and malformed text, a document cut short, and valid JSON whose top value is not
    // an object. The plain form reports all of them alike with a null tree; only the form that
    // fills a record throws, so callers of the plain form must check for null.
    for (const char* text : {"", "not json", "[1,2]", "7", "\"x\"", "{\"a\":"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SerializationUtil::DeserializeFromJSONString(text), nullptr);
        EXPECT_THROW(SerializationUtil::DeserializeFromJSONString<PlayerVO>(text), SerializationException);
    }
}

TEST_F(RecordsTest, RecordKeepsItsTreeForLaterReads) {
    // "extra" is not among the keys the record reads itself. It can still be fetched later because
    // the record keeps the whole tree, unknown keys included.
    auto p = SerializationUtil::DeserializeFromJSONString<PlayerVO>(R"({"extra":"later"})");
    EXPECT_EQ(p->Serialization()->DeserializeElement<std::string>("extra"), "later");
}

// A record reads its keys in any order, again, or after its tree changed: each read finds the
// key's present value, wherever the read before it ended.
TEST_F(RecordsTest, ReadsFindEachKeyInAnyOrderAndAfterTheTreeChanges) {
    auto p =
        SerializationUtil::DeserializeFromJSONString<ItemVO>(R"({"id":"x","count":2,"a":1,"b":2,"c":3})");
    const auto s = p->Serialization();
    // The steps change the record's own tree behind its back through this reference. It must not
    // be used once the record has been given another tree, which happens after the loop.
    Tree& tree = *s->HeldTree();
    struct Step {
        std::function<void(Tree&)> change;  // before the read, or none
        const char* key;
        int32_t expected;  // 0 for a missing key
    };
    // The steps build on each other and cannot be reordered. The keys start as id, count, a, b, c;
    // removing "a" moves the later ones forward, setting it again puts it at the end (id, count,
    // b, c, a), and removing "b" leaves id, count, c, a.
    const Step steps[] = {
        {nullptr, "c", 3},
        {nullptr, "a", 1},
        {nullptr, "a", 1},
        {nullptr, "b", 2},
        {[](Tree& t) { t.Remove("a"); }, "c", 3},  // the read after "b" now stands past the end
        {nullptr, "a", 0},
        {[](Tree& t) { t.Set("a", 9); }, "a", 9},
        {nullptr, "count", 2},
        {[](Tree& t) { t.Remove("b"); }, "b", 0},  // where "b" stood, "c" stands now
        {nullptr, "c", 3},
        {[](Tree& t) { t.Clear(); }, "c", 0},
        {[](Tree& t) { t.Add("c", 4); }, "c", 4},
    };
    int step = 0;
    for (const Step& st : steps) {
        // The step number is needed because the same key is read in several steps.
        SCOPED_TRACE(::testing::Message() << "step " << step++ << " key " << st.key);
        if (st.change) st.change(tree);
        EXPECT_EQ(s->DeserializeElement<int32_t>(st.key), st.expected);
    }
    // A record that reads another tree starts over.
    s->DeserializeFromDictionary(JsonReader::Parse(R"({"count":5,"id":"y"})").AsTree());
    EXPECT_EQ(p->Id, "y");
    EXPECT_EQ(p->Count, 5);
}

// Texts read into a record are its own copies, whole at every length around what fits a string's
// own buffer, also from a tree built by code whose texts were cut short of their buffers.
TEST_F(RecordsTest, TextsOfEveryLengthAreCopiedWhole) {
    // A text in a longer buffer, as a text cut short leaves it.
    const auto cut = [](const std::string& text) {
        // Starting from 40 characters gives the string a buffer longer than the text assigned over
        // it, so even a text of 3 characters does not sit in a buffer of its own size.
        std::string s(40, '#');
        s.assign(text);
        return s;
    };
    auto tree = Make<Tree>();
    auto list = Make<ValueList>();
    auto map = Make<Tree>();
    std::vector<std::string> texts;
    // Lengths 0 to 20 lie on both sides of 15, the longest text that libstdc++ keeps inside the
    // string object. The lengths all differ, so the texts are also distinct keys, the empty one
    // among them.
    for (size_t n = 0; n <= 20; ++n) {
        std::string text;
        // Length 3 gives "dkr" (offsets 3, 10 and 17). As 7 and 26 share no factor, no letter
        // repeats within 20 characters, so a copy that is shifted or cut cannot look right by
        // chance.
        for (size_t i = 0; i < n; ++i)
            text += static_cast<char>('a' + (i * 7 + n) % 26);
        texts.push_back(text);
        // Odd and even lengths switch between a plain string and one in a longer buffer, and the
        // map keys below do it the other way round, so both kinds occur as list entries and as
        // keys.
        list->Add(n % 2 ? Value(text) : Value(cut(text)));
        map->Add(n % 2 ? cut(text) : text, Value(cut(text)));
        tree->Add("t" + std::to_string(n), Value(cut(text)));
    }
    tree->Add("list", list);
    tree->Add("map", map);
    std::vector<std::string> elements;
    for (size_t n = 0; n <= 20; ++n)
        elements.push_back(SerializationUtil::DeserializeElement<std::string>("t" + std::to_string(n), tree));
    const auto read = SerializationUtil::DeserializeList<std::string>("list", tree);
    const auto keyed = SerializationUtil::DeserializeDictionary<std::string>("map", tree);
    // The sources are emptied before anything is compared: a result that still pointed into their
    // texts would not match afterwards.
    tree->Clear();
    list->Clear();
    map->Clear();
    EXPECT_EQ(elements, texts);
    EXPECT_EQ(read, texts);
    ASSERT_EQ(keyed.Count(), texts.size());
    size_t i = 0;
    for (const auto& [key, value] : keyed) {
        EXPECT_EQ(key, texts[i]);
        EXPECT_EQ(value, texts[i]);
        // Walking the map shows only that the keys are whole and in order; looking each one up
        // also checks that it can be found by its copied text.
        EXPECT_TRUE(keyed.Find(texts[i]));
        ++i;
    }
}

// ---- writing ----

TEST_F(RecordsTest, RoundTripKeepsEveryKindOfValue) {
    // The values are picked to break a careless writer or reader: quotes and a line break in the
    // name, a score beyond int32, and a null entry in the list.
    auto p = Make<PlayerVO>();
    p->Name = "Ada \"Countess\"\n";
    p->Nick = std::nullopt;
    p->Active = true;
    p->Level = -7;
    p->Score = -9'000'000'000'000;
    p->Balance = 18'000'000'000'000'000'000ULL;  // above the largest int64
    // Both this and the double below must print as 0.1. A float widened to double before printing
    // would show 0.100000001490116 instead.
    p->Ratio = 0.1f;
    p->Precise = 0.1;
    p->Joined = DateTime(2026, 12, 27, 14, 5, 9);
    p->Favourite = Suit::Spades;
    p->Main = Item("m", 3);
    p->Items = {Item("a", 1), nullptr};
    p->ItemsById.Add("b", Item("b", 2));
    p->Tags = {"x", "y"};
    p->Counts.Add("k", 5);

    const std::string json = p->Serialization()->SerializeToJSONString();
    // Compares the whole text, so key order, spacing, escapes and the nulls for missing values are
    // all fixed. A change to any of them shows up here first.
    EXPECT_EQ(json,
              R"({"name":"Ada \"Countess\"\n","nick":null,"active":true,"level":-7,"score":-9000000000000,)"
              R"("balance":18000000000000000000,"ratio":0.1,"precise":0.1,"joined":"12/27/2026 2:05:09 PM",)"
              R"("suit":3,"main":{"id":"m","count":3},"items":[{"id":"a","count":1},null],)"
              R"("byId":{"b":{"id":"b","count":2}},"tags":["x","y"],"counts":{"k":5}})");

    auto back = SerializationUtil::DeserializeFromJSONString<PlayerVO>(json);
    EXPECT_EQ(back->Name, p->Name);
    EXPECT_EQ(back->Nick, std::nullopt);
    EXPECT_TRUE(back->Active);
    EXPECT_EQ(back->Level, -7);
    EXPECT_EQ(back->Score, p->Score);
    EXPECT_EQ(back->Balance, p->Balance);
    EXPECT_EQ(back->Ratio, 0.1f);
    EXPECT_EQ(back->Precise, 0.1);
    EXPECT_EQ(back->Joined, p->Joined);
    EXPECT_EQ(back->Favourite, Suit::Spades);
    EXPECT_EQ(back->Main->Count, 3);
    ASSERT_EQ(back->Items.size(), 2u);
    EXPECT_EQ(back->Items[1], nullptr);
    EXPECT_EQ(back->ItemsById.At("b")->Count, 2);
    EXPECT_EQ(back->Counts.At("k"), 5);
    // Writing the copy again must give the same text, which also covers the fields not compared
    // one by one above, such as the tags.
    EXPECT_EQ(back->Serialization()->SerializeToJSONString(), json);
}

TEST_F(RecordsTest, MissingRecordAndEmptyListWriteNullAndEmptyBrackets) {
    auto p = Make<PlayerVO>();
    p->Main = nullptr;
    const std::string json = p->Serialization()->SerializeToJSONString();
    // A null record is written as null and its key is not left out. Searching for the three keys
    // as one piece also checks that they stay next to each other.
    EXPECT_NE(json.find(R"("main":null,"items":[],"byId":{})"), std::string::npos) << json;
}

TEST_F(RecordsTest, WritingAKeyTwiceFails) {
    // Writing a key again throws and does not replace the first value, so two fields that share a
    // key by mistake are noticed. The JSON reader is more lenient and takes the last of a repeated
    // key.
    struct Twice : TAbstractDataVO {
        void SerializeProperties() override {
            Serialization()->SerializeElement("k", 1);
            Serialization()->SerializeElement("k", 2);
        }
    };
    auto t = Make<Twice>();
    EXPECT_THROW(t->Serialization()->SerializeToDictionary(), SerializationException);
}

TEST_F(RecordsTest, SerializingTwiceGivesTwoTreesAndEmptiesTheFirst) {
    auto item = Item("a", 1);
    // The record still holds the tree it returns, and its next write empties it. A caller has to
    // finish with the first tree, or copy it, before the record is written again.
    TreePtr first = item->Serialization()->SerializeToDictionary();
    ASSERT_EQ(first->Count(), 2u);
    TreePtr second = item->Serialization()->SerializeToDictionary();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Count(), 0u);
    EXPECT_EQ(second->Count(), 2u);
}

TEST_F(RecordsTest, DisposingARecordEmptiesTheCallersTree) {
    TreePtr tree = SerializationUtil::DeserializeFromJSONString(R"({"id":"a","count":1})");
    // The record takes the caller's tree itself and not a copy, which is why disposing the record
    // further down empties `tree` too.
    auto item = SerializationUtil::DeserializeFromDictionary<ItemVO>(tree);
    EXPECT_EQ(item->Id, "a");
    EXPECT_EQ(tree->Count(), 2u);
    item->Dispose();
    EXPECT_EQ(tree->Count(), 0u);
    // After Dispose both helpers are null, so calling through them would crash. SafeSerializeVO
    // copes with such a record and gives an empty tree, which differs from the null it returns for
    // a null record.
    EXPECT_EQ(item->Serialization(), nullptr);
    EXPECT_EQ(item->Bindings(), nullptr);
    TreePtr safe = SerializationUtil::SafeSerializeVO(item);
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->Count(), 0u);
    EXPECT_EQ(SerializationUtil::SafeSerializeVO(nullptr), nullptr);
}

TEST_F(RecordsTest, ReadingAnotherTreeEmptiesTheOneHeldBefore) {
    TreePtr a = SerializationUtil::DeserializeFromJSONString(R"({"id":"a"})");
    TreePtr b = SerializationUtil::DeserializeFromJSONString(R"({"id":"b"})");
    auto item = Make<ItemVO>();
    item->Serialization()->DeserializeFromDictionary(a);
    // The record has to notice that this is the tree it already holds. Emptying the held tree
    // first, as for a different one, would wipe the very keys it is about to read.
    item->Serialization()->DeserializeFromDictionary(a);  // the same tree again is kept
    EXPECT_EQ(a->Count(), 1u);
    item->Serialization()->DeserializeFromDictionary(b);
    EXPECT_EQ(a->Count(), 0u);
    EXPECT_EQ(item->Id, "b");
}

TEST_F(RecordsTest, BindingsRaiseWithTheRecordAndThePropertyName) {
    auto item = Make<ItemVO>();
    item->Bindings()->Dispatch("Nobody");  // no listener: nothing happens
    Engine::Object* sender = nullptr;
    std::vector<std::string> names;
    // The listener gets the record as sender and the property name in the event. It captures the
    // locals by reference, so it may only be raised while they are alive.
    item->Bindings()->OnPropertyChanged.Add([&](Engine::Object* s, const BindingEventArgs& e) {
        sender = s;
        names.push_back(e.PropertyName());
    });
    item->Bindings()->Dispatch("IsSelected");
    EXPECT_EQ(sender, item.get());
    EXPECT_EQ(names, std::vector<std::string>{"IsSelected"});
}

// ---- the JSON reader and writer ----

TEST(JsonWriterTest, EscapesAreByteExact) {
    // The output is pure ASCII: control characters, 0x7f and everything beyond ASCII become
    // escapes, while the slash and the tilde stay as they are.
    auto tree = Make<Tree>();
    tree->Add("quote\"back\\", "\b\f\n\r\t");
    tree->Add("ctl", std::string("\x01\x1f", 2) + " ~\x7f/");
    tree->Add("latin", "\xc3\xa9");                // é
    tree->Add("euro", "\xe2\x82\xac");             // €
    // The code point lies above U+FFFF and needs two escapes: 0x1F600 minus 0x10000 is 0xF600,
    // whose upper ten bits (0x3D) give d83d and lower ten bits (0x200) give de00.
    tree->Add("astral", "\xf0\x9f\x98\x80");       // U+1F600, a surrogate pair
    tree->Add("broken", std::string("a\xff", 2));  // not UTF-8
    // The explicit length keeps the zero byte; built from the literal alone, the string would be
    // empty.
    tree->Add("nul", std::string("\0", 1));
    EXPECT_EQ(JsonWriter::Write(Value(tree)),
              R"({"quote\"back\\":"\b\f\n\r\t","ctl":"\u0001\u001f ~\u007f/","latin":"\u00e9",)"
              R"("euro":"\u20ac","astral":"\ud83d\ude00","broken":"a\ufffd","nul":"\u0000"})");
}

TEST(JsonWriterTest, ScalarsAndContainers) {
    auto tree = Make<Tree>();
    tree->Add("i32", int32_t{-5});
    tree->Add("u64", UINT64_MAX);
    tree->Add("d", 1e20);
    tree->Add("small", 1e-7);
    tree->Add("f", 0.1f);
    // A whole double is written without a decimal point, so its type does not survive: "100" reads
    // back as an int64.
    tree->Add("whole", 100.0);
    // JSON has no form for a number that is not a number, so it is written as null. Reading it
    // back into a number field would then throw.
    tree->Add("nan", std::nan(""));
    tree->Add("b", false);
    tree->Add("n", nullptr);
    tree->Add("empty", Make<Tree>());
    tree->Add("list", Make<ValueList>());
    EXPECT_EQ(JsonWriter::Write(Value(tree)),
              R"({"i32":-5,"u64":18446744073709551615,"d":1E+20,"small":1E-07,"f":0.1,"whole":100,)"
              R"("nan":null,"b":false,"n":null,"empty":{},"list":[]})");
}

TEST(JsonReaderTest, ReadsTheFirstValueAndTheLastOfARepeatedKey) {
    // Parsing stops after the first complete value, so the broken text behind it does no harm. The
    // second "a" replaces the value but keeps the place of the first, hence two keys with "a"
    // still in front.
    Value v = JsonReader::Parse(R"({"a":1,"b":2,"a":3} trailing {"x")");
    ASSERT_TRUE(v.IsTree());
    const Tree& t = *v.AsTree();
    ASSERT_EQ(t.Count(), 2u);
    EXPECT_EQ(t.begin()->first, "a");
    EXPECT_EQ(*t.Find("a")->TryGet<int64_t>(), 3);
    // The length of 6 takes in three zero bytes after the list, as a buffer padded with zeros
    // would have; they are ignored like other trailing text.
    EXPECT_TRUE(JsonReader::Parse(std::string("[1]\0\0\0", 6)).IsList());
    std::string error;
    // The colon is missing. The reader does not throw: it returns an empty value and fills the
    // error text if a string is passed for it.
    EXPECT_TRUE(JsonReader::Parse("{\"a\" 1}", &error).IsNone());
    EXPECT_FALSE(error.empty());
}

// Text decoded from bytes that are not all UTF-8 keeps the rest of the document: each stray byte,
// or each cut sequence, reads as one U+FFFD.
TEST(JsonReaderTest, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
    struct Case {
        const char* name;
        std::string json;
        std::string expected;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // A sequence that begins well but is cut counts as one unit, so E2 82 gives one replacement.
    // ED may not be followed by A0, so in the encoded surrogate each of the three bytes is a stray
    // and gives its own. The key "n" behind the text shows that the document was read to its end.
    const Case cases[] = {
        {"Latin-1 letter", "{\"name\":\"Jos\xE9\",\"n\":5}", "Jos" + fffd},
        {"cut sequence", "{\"name\":\"a\xE2\x82\",\"n\":5}", "a" + fffd},
        {"cut sequences in a row", "{\"name\":\"\xF0\x9F\x98\xF0\x9F\",\"n\":5}", fffd + fffd},
        {"encoded surrogate", "{\"name\":\"\xED\xA0\x80\",\"n\":5}", fffd + fffd + fffd},
        {"well-formed", "{\"name\":\"\xE2\x82\xAC \xF0\x9F\x98\x80\",\"n\":5}",
         "\xE2\x82\xAC \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreePtr tree = SerializationUtil::DeserializeFromJSONString(c.json);
        ASSERT_TRUE(tree);
        EXPECT_EQ(SerializationUtil::DeserializeElement<std::string>("name", tree), c.expected);
        EXPECT_EQ(SerializationUtil::DeserializeElement<int32_t>("n", tree), 5);
    }
}

TEST(JsonReaderTest, EndlessNestingIsRefusedInsteadOfExhaustingTheStack) {
    std::string error;
    // The brackets are never closed, so the input is faulty in any case; the word "nested" in the
    // error shows that the depth limit stopped it and not the missing end. The 500 levels below
    // must stay within that limit.
    EXPECT_TRUE(JsonReader::Parse(std::string(200000, '['), &error).IsNone());
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
    const std::string deepButFine = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(JsonReader::Parse(deepButFine).IsList());
}

TEST_F(RecordsTest, StaticFormsWorkOnRecords) {
    auto item = Item("s", 4);
    EXPECT_EQ(SerializationUtil::SerializeToJSONString(item), R"({"id":"s","count":4})");
    // A null tree is written as the text "null" and does not throw.
    EXPECT_EQ(SerializationUtil::SerializeToJSONString(TreePtr()), "null");
    EXPECT_EQ(SerializationUtil::SafeDeserializeVO<ItemVO>(nullptr), nullptr);
    auto tree = SerializationUtil::DeserializeFromJSONString(R"({"n":"12","list":[1,"2",3.5]})");
    EXPECT_EQ(SerializationUtil::DeserializeElement<int32_t>("n", tree), 12);
    // Each entry is converted by itself under the ChangeType rules: the text "2" becomes 2, and
    // 3.5 rounds to the even 4.
    EXPECT_EQ(SerializationUtil::DeserializeList<int64_t>("list", tree), (std::vector<int64_t>{1, 2, 4}));
    // Reading from no tree at all throws, although a key missing from a real tree gives 0.
    EXPECT_THROW(SerializationUtil::DeserializeElement<int32_t>("n", nullptr), SerializationException);
}

TEST(JsonReaderTest, NumbersKeepTheirValue) {
    struct Case {
        const char* text;
        ValueType type;
        std::string printed;
    };
    // The spelling picks the type. Plain digits become an int64 if they fit, else a uint64, else a
    // double, which can lose digits. A fraction or an exponent makes a double even when the number
    // is whole, as in "12.0" and "1e5".
    const Case cases[] = {
        {"12", ValueType::Int64, "12"},
        {"-12", ValueType::Int64, "-12"},
        {"9223372036854775807", ValueType::Int64, "9223372036854775807"},
        {"9223372036854775808", ValueType::UInt64, "9223372036854775808"},
        {"18446744073709551615", ValueType::UInt64, "18446744073709551615"},
        {"18446744073709551616", ValueType::Double, "1.8446744073709552e+19"},
        {"-9223372036854775809", ValueType::Double, "-9.223372036854776e+18"},
        {"1e5", ValueType::Double, "100000"},
        {"1E+20", ValueType::Double, "1e+20"},
        {"12.0", ValueType::Double, "12"},
        {"0.1", ValueType::Double, "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Value v = JsonReader::Parse(c.text);
        ASSERT_EQ(v.Type(), c.type);
        std::string printed;
        // The type was checked just above, so one of the three lookups is expected to match and
        // the text is set once.
        if (auto* i = v.TryGet<int64_t>()) printed = std::to_string(*i);
        if (auto* u = v.TryGet<uint64_t>()) printed = std::to_string(*u);
        if (auto* d = v.TryGet<double>()) printed = fmt::format("{}", *d);
        EXPECT_EQ(printed, c.printed);
    }
}

TEST_F(RecordsTest, UnsignedAboveSignedRangeAndExponentsSurviveARoundTrip) {
    auto tree = Make<Tree>();
    // This is 2 to the power of 63, one more than the largest int64, so it survives only if
    // neither the writer nor the reader goes through a signed number or a double text.
    tree->Add("balance", uint64_t{9'223'372'036'854'775'808ULL});
    tree->Add("tiny", 1e-300);
    tree->Add("huge", 1.5e300);
    const std::string json = SerializationUtil::SerializeToJSONString(tree);
    TreePtr back = SerializationUtil::DeserializeFromJSONString(json);
    EXPECT_EQ(SerializationUtil::DeserializeElement<uint64_t>("balance", back), 9'223'372'036'854'775'808ULL);
    EXPECT_EQ(SerializationUtil::DeserializeElement<double>("tiny", back), 1e-300);
    EXPECT_EQ(SerializationUtil::DeserializeElement<double>("huge", back), 1.5e300);
}

}  // namespace

namespace {

TEST(OrderedMapTest, KeepsOrderAndFindsKeysAcrossTheIndexThreshold) {
    // Grows the map to 40 keys and later shrinks it to 3, so lookups are checked in a large map
    // and again in a small one, with the order of insertion kept throughout.
    OrderedMap<std::string, int> m;
    for (int i = 0; i < 40; ++i)
        m.Set("k" + std::to_string(i), i);
    m.Set("k3", 300);  // replaced in place
    EXPECT_TRUE(m.Remove("k0"));
    EXPECT_FALSE(m.Remove("k0"));
    m.Add("late", -1);
    EXPECT_THROW(m.Add("k5", 0), std::invalid_argument);
    m["k7"] = 70;
    m["new"] = 1;
    // 40 keys at first, less "k0", plus "late" and "new", make 41. Replacing "k3" and "k7" and the
    // refused Add of "k5" change nothing in the count.
    ASSERT_EQ(m.Count(), 41u);
    EXPECT_EQ(m.begin()->first, "k1");
    EXPECT_EQ(m.At("k3"), 300);
    EXPECT_EQ(m.At("k7"), 70);
    EXPECT_EQ(m.At("late"), -1);
    EXPECT_EQ(m.Keys().back(), "new");
    EXPECT_EQ(m.Find("k0"), nullptr);
    for (int i = 1; i < 40; ++i)
        EXPECT_TRUE(m.ContainsKey("k" + std::to_string(i))) << i;
    // Takes keys from the front, the case in which every remaining entry changes its position.
    // Going from 41 to 3 removes "k1" to "k38" and leaves the last three in order.
    while (m.Count() > 3)
        m.Remove(m.begin()->first);
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"k39", "late", "new"}));
    // A cleared map must be usable again, with no trace of the old keys in its lookups.
    m.Clear();
    m.Set("again", 2);
    EXPECT_EQ(m.At("again"), 2);
}

}  // namespace
