/*
 * Tests that one static field table per record drives both directions of its JSON. Each sample
 * record hands its Fields() to WriteFields and ReadFields, and the tests go through
 * Serialization() or SerializationUtil to compare exact JSON text and the fields read back. Beyond
 * the round trip they pin down missing and null keys, a value that fails to convert, fields that
 * go one way only, a disposed record, and whole numbers in floating fields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationUtil.h"
#include "framework/data/TAbstractDataVO.h"

using namespace Tarsil::Data;

namespace {

// A record with a one-entry table, held by pointer in PlayerVO so that a nested record is written
// and read through its own table.
class AddressVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string City;

    static constexpr auto Fields() { return FieldTable(Field("city", &AddressVO::City)); }
    void SerializeProperties() override { WriteFields(*this, Fields()); }
    void DeserializeProperties() override { ReadFields(*this, Fields()); }
};

// The element record of the lists and maps below. Its two serialization methods are defined
// outside the class, unlike those of AddressVO, and use the table in the same way.
class ItemVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Id;
    int32_t Count = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("id", &ItemVO::Id), Field("count", &ItemVO::Count));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

void ItemVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}
void ItemVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

// The worked example of TAbstractDataVO.h, as it stands there.
class PlayerVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    std::optional<std::string> Nick;  // none when missing or null
    int32_t Level = 0;
    uint64_t Balance = 0;
    std::shared_ptr<AddressVO> Address;          // none when the key is missing
    std::vector<std::shared_ptr<ItemVO>> Items;  // empty, never none
    std::vector<std::string> Tags;
    Tarsil::Data::OrderedMap<std::string, int32_t> Counts;

    static constexpr auto Fields() {
        // The order of entries here is the order of keys in the JSON. The tests compare whole
        // strings, so moving an entry changes the expected text, and it also changes which fields
        // are already filled when a later one fails to convert.
        return FieldTable(Field("name", &PlayerVO::Name), Field("nick", &PlayerVO::Nick),
                          Field("level", &PlayerVO::Level), Field("balance", &PlayerVO::Balance),
                          Field("address", &PlayerVO::Address), Field("items", &PlayerVO::Items),
                          Field("tags", &PlayerVO::Tags), Field("counts", &PlayerVO::Counts));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

void PlayerVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}
void PlayerVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

std::shared_ptr<ItemVO> Item(std::string id, int32_t count) {
    auto i = Make<ItemVO>();
    i->Id = std::move(id);
    i->Count = count;
    return i;
}

class FieldTableTest : public Engine::Testing::EngineTest {};

TEST_F(FieldTableTest, TheWorkedExampleRoundTripsThroughJsonInTableOrder) {
    auto p = Make<PlayerVO>();
    p->Name = "Ann";
    // Present but empty: it has to be written as "" and come back as an engaged optional, not as
    // null.
    p->Nick = "";
    p->Level = 7;
    // The largest uint64, 2^64 - 1. It does not fit int64, and a double would round it to 2^64, so
    // an exact match shows that neither was used on the way.
    p->Balance = 18446744073709551615ULL;
    p->Address = Make<AddressVO>();
    p->Address->City = "Oslo";
    // The null element is written as null and read back as a null pointer, so the list keeps its
    // length of 2 and the positions of its items.
    p->Items = {Item("a", 2), nullptr};
    p->Tags = {"x", "y"};
    p->Counts.Add("k", 3);

    const std::string json = p->Serialization()->SerializeToJSONString();
    EXPECT_EQ(json,
              R"({"name":"Ann","nick":"","level":7,"balance":18446744073709551615,"address":{"city":"Oslo"},)"
              R"("items":[{"id":"a","count":2},null],"tags":["x","y"],"counts":{"k":3}})");

    auto back = SerializationUtil::DeserializeFromJSONString<PlayerVO>(json);
    EXPECT_EQ(back->Name, "Ann");
    EXPECT_EQ(back->Nick, std::optional<std::string>(""));
    EXPECT_EQ(back->Level, 7);
    EXPECT_EQ(back->Balance, 18446744073709551615ULL);
    ASSERT_NE(back->Address, nullptr);
    EXPECT_EQ(back->Address->City, "Oslo");
    ASSERT_EQ(back->Items.size(), 2u);
    ASSERT_NE(back->Items[0], nullptr);
    EXPECT_EQ(back->Items[0]->Id, "a");
    EXPECT_EQ(back->Items[0]->Count, 2);
    EXPECT_EQ(back->Items[1], nullptr);
    EXPECT_EQ(back->Tags, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(back->Counts.At("k"), 3);
    // Writing the copy once more catches a loss in any written field that the checks above might
    // not notice.
    EXPECT_EQ(back->Serialization()->SerializeToJSONString(), json);
}

TEST_F(FieldTableTest, MissingKeysReadAsDefaultsAndNoTextStaysApartFromEmptyText) {
    auto p = Make<PlayerVO>();
    // The record is filled before reading, so the checks below tell a field that was reset from
    // one that was merely left alone.
    p->Name = "stale";
    p->Nick = "stale";
    p->Level = 9;
    p->Address = Make<AddressVO>();
    p->Items = {Item("stale", 1)};
    // Only nick is present, and it is null. The other keys are missing, which must give the
    // defaults: "", 0, a null record and empty containers.
    p->Serialization()->DeserializeFromJSONString(R"({"nick":null})");
    EXPECT_EQ(p->Name, "");
    EXPECT_EQ(p->Nick, std::nullopt);
    EXPECT_EQ(p->Level, 0);
    EXPECT_EQ(p->Address, nullptr);
    EXPECT_TRUE(p->Items.empty());
    // Empty fields are still written: an unset optional and a null record become null, while empty
    // text, lists and maps become "", [] and {}.
    EXPECT_EQ(
        p->Serialization()->SerializeToJSONString(),
        R"({"name":"","nick":null,"level":0,"balance":0,"address":null,"items":[],"tags":[],"counts":{}})");
}

TEST_F(FieldTableTest, AValueThatDoesNotConvertNamesItsKeyAndKeepsTheFieldsBefore) {
    auto p = Make<PlayerVO>();
    try {
        p->Serialization()->DeserializeFromJSONString(R"({"name":"Ann","level":"high","balance":5})");
        FAIL() << "no exception";
    } catch (const SerializationException& e) {
        EXPECT_NE(std::string(e.what()).find("\"level\""), std::string::npos) << e.what();
    }
    // Fields are read in table order. Name comes before level and keeps "Ann"; balance comes after
    // it, so its valid 5 is never reached and it stays 0.
    EXPECT_EQ(p->Name, "Ann");
    EXPECT_EQ(p->Balance, 0u);
}

// One-way fields, accessors, records by key and the types that travel as plain values.
class LedgerVO : public Tarsil::Data::TAbstractDataVO {
public:
    // Enum values travel as their numbers: Gold is written as 4, and 4 reads back as Gold.
    enum class Kind : int32_t { Plain = 0, Gold = 4 };

    std::string Owner;
    int32_t Version = -1;  // written, never read
    std::string Imported;  // read, never written
    Kind Grade = Kind::Plain;
    // Tick 0 is midnight on the first day of year 1, which the test expects to be written as
    // 1/1/0001 12:00:00 AM.
    Tarsil::System::DateTime Opened{0, Tarsil::System::DateTimeKind::Utc};
    OrderedMap<std::string, std::shared_ptr<ItemVO>> ItemsById;
    std::vector<Value> Loose;
    // Counts the calls of SetAlias, so a test can tell one call from none or two.
    int SetterCalls = 0;

    // Computed from Owner at the time of writing; the table takes a const method as the source of
    // a write-only entry.
    std::string Label() const { return "L-" + Owner; }
    // Taking an optional lets a JSON null reach the setter as an empty optional. The marker text
    // then differs from what an empty string would leave behind.
    void SetAlias(const std::optional<std::string>& value) {
        ++SetterCalls;
        m_Alias = value.value_or("<none>");
    }
    const std::string& Alias() const { return m_Alias; }

    static constexpr auto Fields() {
        // Two entries share the key alias: reading goes through the setter and writing takes the
        // member directly. The table can name the private m_Alias because it is built inside the
        // class.
        return FieldTable(Field("owner", &LedgerVO::Owner), WriteOnly("label", &LedgerVO::Label),
                          WriteOnly("version", &LedgerVO::Version), ReadOnly("imported", &LedgerVO::Imported),
                          ReadOnly("alias", &LedgerVO::SetAlias), WriteOnly("alias", &LedgerVO::m_Alias),
                          Field("grade", &LedgerVO::Grade), Field("opened", &LedgerVO::Opened),
                          Field("byId", &LedgerVO::ItemsById), Field("loose", &LedgerVO::Loose));
    }
    void SerializeProperties() override { WriteFields(*this, Fields()); }
    void DeserializeProperties() override { ReadFields(*this, Fields()); }

private:
    std::string m_Alias;
};

TEST_F(FieldTableTest, OneWayFieldsGoOnlyTheirWay) {
    auto l = Make<LedgerVO>();
    l->Owner = "bo";
    l->Version = 3;
    l->Imported = "not written";
    l->Grade = LedgerVO::Kind::Gold;
    l->ItemsById.Add("z", Item("z", 1));
    l->Loose = {Value(int32_t{1}), Value("two")};
    l->SetAlias("al");
    const std::string json = l->Serialization()->SerializeToJSONString();
    // The key imported is absent although the field holds text, and alias appears once although
    // the table lists it twice.
    EXPECT_EQ(
        json,
        R"({"owner":"bo","label":"L-bo","version":3,"alias":"al","grade":4,"opened":"1/1/0001 12:00:00 AM",)"
        R"("byId":{"z":{"id":"z","count":1}},"loose":[1,"two"]})");

    // The input also carries label and version, which the table only writes, so both must be
    // ignored. Under byId, "r" holds the number 1 where a record is expected.
    auto back = SerializationUtil::DeserializeFromJSONString<LedgerVO>(
        R"({"owner":"cy","label":"x","version":8,"imported":"yes","alias":null,"grade":4,)"
        R"("opened":"12/27/2026 2:05:09 PM","byId":{"q":{"id":"q","count":5},"r":1},"loose":[true]})");
    EXPECT_EQ(back->Owner, "cy");
    // Still the initial value; the 8 in the text was not taken.
    EXPECT_EQ(back->Version, -1);
    EXPECT_EQ(back->Imported, "yes");
    // A null alias calls the setter too, and the write-only entry of the same key adds no second
    // call.
    EXPECT_EQ(back->SetterCalls, 1);
    EXPECT_EQ(back->Alias(), "<none>");
    EXPECT_EQ(back->Grade, LedgerVO::Kind::Gold);
    EXPECT_EQ(back->Opened, Tarsil::System::DateTime(2026, 12, 27, 14, 5, 9));
    ASSERT_EQ(back->ItemsById.Count(), 2u);
    EXPECT_EQ(back->ItemsById.At("q")->Count, 5);
    // The entry that is no record keeps its key and gets a null pointer, so the map still counts
    // 2.
    EXPECT_EQ(back->ItemsById.At("r"), nullptr);
    ASSERT_EQ(back->Loose.size(), 1u);
    EXPECT_EQ(back->Loose[0].Type(), ValueType::Bool);
}

TEST_F(FieldTableTest, ADisposedRecordRefusesToReadItsTable) {
    auto p = Make<PlayerVO>();
    // A disposed record must throw before it reads any field, even when DeserializeProperties is
    // called directly.
    p->Dispose();
    EXPECT_THROW(p->DeserializeProperties(), SerializationException);
}

// The writer drops the point of a whole number (1.0 is written 1); such a number must still read
// back into a floating field as the same value.
class MeasureVO : public Tarsil::Data::TAbstractDataVO {
public:
    double Precise = 0;
    float Rough = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("precise", &MeasureVO::Precise), Field("rough", &MeasureVO::Rough));
    }
    void SerializeProperties() override { WriteFields(*this, Fields()); }
    void DeserializeProperties() override { ReadFields(*this, Fields()); }
};

TEST_F(FieldTableTest, WholeNumberFloatingValuesReadBackUnchanged) {
    // The values lie around the limits of the number types: -2147483649 is one below int32,
    // 16777216 is 2^24, 9007199254740992 is 2^53 and 1e19 is above int64. For doubles, 1e14 is
    // written in plain digits and 1e15 with an exponent.
    struct Case {
        double precise;
        float rough;
        const char* written;
    } cases[] = {
        {1.0, 1.0f, R"({"precise":1,"rough":1})"},
        {0.0, 0.0f, R"({"precise":0,"rough":0})"},
        {-3.0, -3.0f, R"({"precise":-3,"rough":-3})"},
        {1e15, 1e15f, R"({"precise":1E+15,"rough":1E+15})"},
        {1e14, 16777216.0f, R"({"precise":100000000000000,"rough":16777216})"},
        // A float is written with its shortest digits, so its whole number is not written exactly.
        {-2147483649.0, -2147483648.0f, R"({"precise":-2147483649,"rough":-2147483600})"},
        {9007199254740992.0, 4294967296.0f, R"({"precise":9.007199254740992E+15,"rough":4294967300})"},
        {1e19, 1e19f, R"({"precise":1E+19,"rough":1E+19})"},
        {1e300, 3e38f, R"({"precise":1E+300,"rough":3E+38})"},
    };
    for (const auto& c : cases) {
        auto m = Make<MeasureVO>();
        m->Precise = c.precise;
        m->Rough = c.rough;
        const std::string json = m->Serialization()->SerializeToJSONString();
        SCOPED_TRACE(json);
        EXPECT_EQ(json, c.written);
        auto back = SerializationUtil::DeserializeFromJSONString<MeasureVO>(json);
        // Exact equality, with no tolerance. For the float -2147483648 the text says -2147483600,
        // which is 48 away; the nearest other float is 128 away, so the text still rounds to the
        // same float.
        EXPECT_EQ(back->Precise, c.precise);
        EXPECT_EQ(back->Rough, c.rough);
    }
}

}  // namespace
