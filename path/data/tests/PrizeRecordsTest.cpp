/*
 * These tests read prize, claim, prize type and winner records from short JSON texts and check
 * which member each key fills and what a missing, null or wrongly shaped value leaves behind. Each
 * test turns JSON into a record through the local Read helper, or builds one unread with Make, and
 * then inspects the members. The difference between a record that was read and one that was only
 * made runs through the tests: for the same empty input the two can hold different texts. The last
 * test covers numbers that can't be converted, where the read throws and names the key.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/ClaimInfoVO.h"
#include "path/data/PathGamePrizeElementVO.h"
#include "path/data/PrizeTypePathElementVO.h"
#include "path/data/VexloPrizeTypeVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/data/VexloWinnerVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

using Text = std::optional<std::string>;

class PrizeRecordsTest : public Engine::Testing::EngineTest {};

// T appears only in the return type, so the compiler can't deduce it and each caller has to name
// the record type.
template <typename T>
std::shared_ptr<T> Read(const char* json) {
    return SerializationUtil::DeserializeFromJSONString<T>(json);
}

TEST_F(PrizeRecordsTest, APrizeReadsEveryKeyIntoItsField) {
    // The number 4294967297 is 2^32 + 1, so a prize value cut to 32 bits would come back as 1 and
    // fail the check below.
    auto prize = Read<VexloPrizeVO>(R"({"id": 4, "name": "Gift card", "code": "GC", "description": "d",
        "prizeValue": 4294967297, "dollarValue": 25, "redeemUrl": "https://r", "claimCode": "C-1",
        "claimInformation": {"claimUrl": "https://c", "claimCode": "C-2"},
        "prizeType": {"id": 2, "name": "monetary", "certificate": "cert"},
        "imageUrlPhone": "p.png", "imageUrlTablet": "t.png"})");
    EXPECT_EQ(prize->ID, 4);
    EXPECT_EQ(prize->Name, Text("Gift card"));
    EXPECT_EQ(prize->Code, Text("GC"));
    EXPECT_EQ(prize->Description, Text("d"));
    EXPECT_EQ(prize->PrizeValue, 4294967297ULL);
    EXPECT_EQ(prize->DollarValue, 25u);
    EXPECT_EQ(prize->RedeemURL, Text("https://r"));
    EXPECT_EQ(prize->ClaimCode, Text("C-1"));
    // The outer and the nested record both have a "claimCode" key. The different values C-1 and
    // C-2 show that neither read takes the other's text.
    EXPECT_EQ(prize->ClaimInformation->ClaimURL, Text("https://c"));
    EXPECT_EQ(prize->ClaimInformation->ClaimCode, Text("C-2"));
    EXPECT_EQ(prize->PrizeType->ID, 2);
    EXPECT_EQ(prize->PrizeType->Name, Text("monetary"));
    // The key and the member differ here: the prize type's Description is filled from
    // "certificate".
    EXPECT_EQ(prize->PrizeType->Description, Text("cert"));
    EXPECT_EQ(prize->ImageUrlPhone, Text("p.png"));
    EXPECT_EQ(prize->ImageUrlTablet, Text("t.png"));
    EXPECT_TRUE(prize->HasCashWin());
}

TEST_F(PrizeRecordsTest, ANewPrizeHasEmptyTextsWhileAReadOneHasNoneForMissingKeys) {
    auto fresh = Make<VexloPrizeVO>();
    // An empty object is still a read, so text members without a key are set to none instead of
    // keeping the empty text that a fresh record starts with.
    auto read = Read<VexloPrizeVO>("{}");
    // Pointers to members let one loop check the seven text members on both records. A new text
    // member of the prize has to be added to this list to be covered.
    for (auto field :
         {&VexloPrizeVO::Name, &VexloPrizeVO::Code, &VexloPrizeVO::Description, &VexloPrizeVO::RedeemURL,
          &VexloPrizeVO::ClaimCode, &VexloPrizeVO::ImageUrlPhone, &VexloPrizeVO::ImageUrlTablet}) {
        EXPECT_EQ((*fresh).*field, Text(""));
        EXPECT_EQ((*read).*field, std::nullopt);
    }
    // Outside the texts, the fresh and the read prize must agree: numbers are zero and both nested
    // records exist.
    for (const auto& prize : {fresh, read}) {
        EXPECT_EQ(prize->ID, 0);
        EXPECT_EQ(prize->PrizeValue, 0u);
        EXPECT_FALSE(prize->HasCashWin());
        // A claim record made as a default is not read: its texts stay none.
        ASSERT_NE(prize->ClaimInformation, nullptr);
        EXPECT_EQ(prize->ClaimInformation->ClaimURL, std::nullopt);
        EXPECT_EQ(prize->ClaimInformation->ClaimCode, std::nullopt);
        ASSERT_NE(prize->PrizeType, nullptr);
        // The nested type was created along with the prize and not read, so its texts are empty.
        // The same type read directly from "{}" below has none.
        EXPECT_EQ(prize->PrizeType->Name, Text(""));
        EXPECT_EQ(prize->PrizeType->Description, Text(""));
    }
    auto type = Read<VexloPrizeTypeVO>("{}");
    EXPECT_EQ(type->Name, std::nullopt);
    EXPECT_EQ(type->Description, std::nullopt);
}

TEST_F(PrizeRecordsTest, APrizeHasACashWinWhenEitherValueIsNotZero) {
    struct Case {
        const char* json;
        bool cashWin;
    };
    // One non-zero value is enough, whichever of the two it is. The last row gives the nested
    // records the wrong JSON kinds, a text and a number, which must neither fail the read nor
    // remove the default records.
    const Case cases[] = {
        {R"({"prizeValue": 0, "dollarValue": 25})", true},
        {R"({"prizeValue": 7})", true},
        {R"({"prizeValue": 0, "dollarValue": 0})", false},
        {R"({"prizeType": "not an object", "claimInformation": 3})", false},
    };
    for (const auto& c : cases) {
        auto prize = Read<VexloPrizeVO>(c.json);
        EXPECT_EQ(prize->HasCashWin(), c.cashWin) << c.json;
        EXPECT_NE(prize->ClaimInformation, nullptr) << c.json;
        EXPECT_NE(prize->PrizeType, nullptr) << c.json;
    }
}

TEST_F(PrizeRecordsTest, AReadClaimRecordHasAtLeastEmptyTexts) {
    struct Case {
        const char* json;
        Text url, code;
    };
    // Unlike a prize, a claim record that is read turns a missing or null text into an empty one.
    // In the second row the null "claimUrl" becomes "" while "claimCode" keeps "X".
    const Case cases[] = {
        {"{}", "", ""},
        {R"({"claimUrl": null, "claimCode": "X"})", "", "X"},
        {R"({"claimUrl": "https://c"})", "https://c", ""},
    };
    for (const auto& c : cases) {
        auto claim = Read<ClaimInfoVO>(c.json);
        EXPECT_EQ(claim->ClaimURL, c.url) << c.json;
        EXPECT_EQ(claim->ClaimCode, c.code) << c.json;
    }
    // An empty nested object counts as a read too, so the URL is "" here, whereas a prize without
    // the "claimInformation" key leaves it none.
    auto prize = Read<VexloPrizeVO>(R"({"claimInformation": {}})");
    EXPECT_EQ(prize->ClaimInformation->ClaimURL, Text(""));
}

TEST_F(PrizeRecordsTest, APrizeTypeElementIsCashWhenItsNameContainsCashOrMonetary) {
    struct Case {
        const char* json;
        PrizeType type;
    };
    // The match ignores case and finds the word anywhere in the name, so "Petty CaShBox" is cash,
    // but "c-a-s-h" isn't because its letters are not adjacent. An empty, null or missing name
    // falls to Tokens.
    const Case cases[] = {
        {R"({"name": "MONETARY"})", PrizeType::Cash},
        {R"({"name": "Cash"})", PrizeType::Cash},
        {R"({"name": "cashback bonus"})", PrizeType::Cash},
        {R"({"name": "Petty CaShBox"})", PrizeType::Cash},
        {R"({"name": "token"})", PrizeType::Tokens},
        {R"({"name": "c-a-s-h"})", PrizeType::Tokens},
        {R"({"name": ""})", PrizeType::Tokens},
        {R"({"name": null})", PrizeType::Tokens},
        {R"({"id": 3})", PrizeType::Tokens},
    };
    for (const auto& c : cases) {
        auto type = Read<PrizeTypePathElementVO>(c.json);
        EXPECT_EQ(type->Type(), c.type) << c.json;
    }
    auto full = Read<PrizeTypePathElementVO>(R"({"id": 3, "name": "Cash", "description": "Dollars"})");
    EXPECT_EQ(full->ID, 3);
    EXPECT_EQ(full->m_Name, Text("Cash"));
    EXPECT_EQ(full->Description, Text("Dollars"));
    // None is the state before any read. Once a record has been read, even without a name, its
    // type is Tokens.
    EXPECT_EQ(Make<PrizeTypePathElementVO>()->Type(), PrizeType::None);
}

TEST_F(PrizeRecordsTest, APrizeElementKeepsMissingNestedRecordsNone) {
    auto bare = Read<PathGamePrizeElementVO>(R"({"prizeValue": 40})");
    EXPECT_EQ(bare->PrizeValue, 40);
    // This element starts without nested records, in contrast to VexloPrizeVO, so code using it
    // has to check both pointers before following them.
    EXPECT_EQ(bare->PrizeType, nullptr);
    EXPECT_EQ(bare->ClaimInformation, nullptr);

    auto full = Read<PathGamePrizeElementVO>(
        R"({"prizeValue": 40, "prizeType": {"name": "cash"}, "claimInformation": {"claimCode": "K"}})");
    ASSERT_NE(full->PrizeType, nullptr);
    EXPECT_EQ(full->PrizeType->Type(), PrizeType::Cash);
    ASSERT_NE(full->ClaimInformation, nullptr);
    EXPECT_EQ(full->ClaimInformation->ClaimCode, Text("K"));
    EXPECT_EQ(full->ClaimInformation->ClaimURL, Text(""));

    // A winner's prize is also null until its key is present.
    EXPECT_EQ(Read<VexloWinnerVO>("{}")->Prize, nullptr);
    auto winner = Read<VexloWinnerVO>(R"({"prize": {"dollarValue": 5}})");
    ASSERT_NE(winner->Prize, nullptr);
    EXPECT_EQ(winner->Prize->DollarValue, 5u);
}

TEST_F(PrizeRecordsTest, PrizeNumbersThatDoNotConvertFailTheRead) {
    struct Case {
        const char* json;
        const char* key;
    };
    // A null, a negative number for an unsigned member and a word for a number all fail the read.
    // The last row fails inside the nested type, and the error names the inner key "id".
    const Case cases[] = {
        {R"({"prizeValue": null})", "prizeValue"},
        {R"({"dollarValue": -5})", "dollarValue"},
        {R"({"id": "four"})", "id"},
        {R"({"prizeType": {"id": null}})", "id"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Read<VexloPrizeVO>(c.json);
            ADD_FAILURE() << "read without error";
        } catch (const SerializationException& e) {
            // The search includes the quotation marks, so a short key such as "id" can't be
            // matched by chance inside another word of the message.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
