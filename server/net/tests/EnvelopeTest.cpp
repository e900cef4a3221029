/*
 * Feeds small JSON texts to the deserializer and checks which fields of the resulting records get
 * filled. Two envelope styles are covered: one judged by a numeric errorCode, the other by a
 * status text of "ok" or "bad". The first tests pin down the envelopes themselves, and the table
 * test then shows that concrete answers take in their own fields only when their envelope permits.
 * No server or service call is involved, so a failure here points to reading, not to transport.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationException.h"
#include "framework/data/SerializationUtil.h"
#include "server/net/BaseKenoServerDataVO.h"
#include "server/net/BaseServerDataVO.h"
#include "server/net/records/ClaimDailyBonusSRVO.h"
#include "server/net/records/ConnectFacebookSRVO.h"
#include "server/net/records/LoadUserTokenBalanceSRVO.h"
#include "server/net/records/MiniRegLoginSRVO.h"
#include "server/net/records/PrismolLoginSRVO.h"

using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::BaseKenoServerDataVO;
using Vexlo::Lotto::Data::BaseServerDataVO;
namespace Records = Vexlo::Lotto::Data;

namespace {

class EnvelopeTest : public Engine::Testing::EngineTest {};

TEST_F(EnvelopeTest, TwoZeroEnvelopeWithoutCodeIsZeroAndKenoTestsReadTheCode) {
    struct Case {
        const char* json;
        int32_t code;
        bool maintenance, liveDraw, cheating;
    };
    // The first row has no errorCode and must read as 0. Each later row raises exactly one flag:
    // 312 live draw, 104 maintenance, 106 cheating. Checking all three flags on each row also
    // catches a code that sets a second one.
    for (const Case& c : {Case{R"({"errorDescription":"OK"})", 0, false, false, false},
                          Case{R"({"errorCode":312,"errorDescription":"live"})", 312, false, true, false},
                          Case{R"({"errorCode":104})", 104, true, false, false},
                          Case{R"({"errorCode":106})", 106, false, false, true}}) {
        auto vo = SerializationUtil::DeserializeFromJSONString<BaseKenoServerDataVO>(c.json);
        // Stops the test on a null record, because the lines below dereference it.
        ASSERT_TRUE(vo) << c.json;
        EXPECT_EQ(vo->ErrorCode, c.code) << c.json;
        EXPECT_EQ(vo->HadMaintenanceError(), c.maintenance) << c.json;
        EXPECT_EQ(vo->HadLiveDrawError(), c.liveDraw) << c.json;
        EXPECT_EQ(vo->HadCheatingError(), c.cheating) << c.json;
    }
}

TEST_F(EnvelopeTest, OneZeroEnvelopeReadsErrorsOnlyWhenBad) {
    // The text does carry an errors list, but with status "ok" it must be left unread, so the
    // optional stays empty rather than holding a list of one.
    auto ok = SerializationUtil::DeserializeFromJSONString<BaseServerDataVO>(
        R"({"status":"ok","errors":[{"name":"email","message":"m"}]})");
    EXPECT_EQ(ok->Status, "ok");
    EXPECT_FALSE(ok->Errors.has_value());

    auto bad = SerializationUtil::DeserializeFromJSONString<BaseServerDataVO>(
        R"({"status":"bad","errors":[{"name":"email","message":"Unknown"},{"name":"password","message":"Wrong"}]})");
    // Both assertions guard what follows: the optional must hold a value before it is
    // dereferenced, and the list must have two entries before index 1 is used.
    ASSERT_TRUE(bad->Errors.has_value());
    ASSERT_EQ(bad->Errors->size(), 2u);
    EXPECT_EQ((*bad->Errors)[0]->Name, "email");
    EXPECT_EQ((*bad->Errors)[0]->Message, "Unknown");
    EXPECT_EQ((*bad->Errors)[1]->Name, "password");
}

// Each answer reads its own fields only when its envelope allows: on success, or for the Facebook
// connection's merge offers, only on an error.
TEST_F(EnvelopeTest, AnswersReadTheirFieldsOnlyWhenTheEnvelopeAllows) {
    struct Case {
        const char* name;
        // Returns true when the record holds the values written in the JSON. For the failure text
        // it must return false without throwing, so a refused field is expected to keep another
        // value, not to break the read.
        std::function<bool(const std::string&)> readsFields;
        const char* success;
        const char* failure;
    } cases[] = {
        {"daily bonus",
         [](const std::string& json) {
             return SerializationUtil::DeserializeFromJSONString<Records::ClaimDailyBonusSRVO>(json)
                 ->IsBonusClaimed;
         },
         R"({"bonusClaimed":true})", R"({"errorCode":5,"bonusClaimed":true})"},
        {"token balance",
         [](const std::string& json) {
             // The pointer is tested first because the failure text, with errorCode 1, may leave
             // no balance object to look into. The JSON key earnedAllTime arrives in CreditTotal,
             // hence 34.
             auto vo = SerializationUtil::DeserializeFromJSONString<Records::LoadUserTokenBalanceSRVO>(json);
             return vo->TokenBalance && vo->TokenBalance->Balance == 12 &&
                    vo->TokenBalance->CreditTotal == 34;
         },
         R"({"errorCode":0,"tokenBalance":{"balance":12,"earnedAllTime":34}})",
         R"({"errorCode":1,"tokenBalance":{"balance":12,"earnedAllTime":34}})"},
        {"facebook merge offers",
         [](const std::string& json) {
             // This row is the reverse of the others: the offers are read with code 207 and
             // ignored with code 0. The size check comes first so that index 0 is not touched on
             // an empty list.
             auto vo = SerializationUtil::DeserializeFromJSONString<Records::ConnectFacebookSRVO>(json);
             return vo->MergeData.size() == 1 && vo->MergeData[0]->Email == "m@b.c" &&
                    vo->MergeData[0]->Level == 3;
         },
         R"({"errorCode":207,"mergeData":[{"email":"m@b.c","level":3}]})",
         R"({"errorCode":0,"mergeData":[{"email":"m@b.c","level":3}]})"},
        {"sign-in",
         [](const std::string& json) {
             // The four checks are joined by "and", so the success text proves that all of them
             // were read, while the failure text proves only that at least one was not.
             auto vo = SerializationUtil::DeserializeFromJSONString<Records::MiniRegLoginSRVO>(json);
             return vo->UUID == "U-1" && vo->AuthTicket == "T" && vo->IsFullRegistered &&
                    vo->ShouldValidateAuth;
         },
         R"({"status":"ok","uuid":"U-1","authTicket":"T","fullRegister":true,"validateAuth":true})",
         R"({"status":"bad","uuid":"U-1","authTicket":"T","fullRegister":true,"validateAuth":true})"},
        {"central sign-in",
         [](const std::string& json) {
             // The failure text has no status at all instead of "bad", which shows that a missing
             // status does not count as success for this record.
             auto vo = SerializationUtil::DeserializeFromJSONString<Records::PrismolLoginSRVO>(json);
             return vo->Email == "e@b.c" && vo->FullName == "Ann";
         },
         R"({"status":"ok","email":"e@b.c","fullName":"Ann"})", R"({"email":"e@b.c","fullName":"Ann"})"},
    };
    // Within a row both texts carry the same payload and differ only in the envelope, so a
    // different result can come only from the envelope.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.readsFields(c.success)) << c.name;
        EXPECT_FALSE(c.readsFields(c.failure)) << c.name;
    }
}

TEST_F(EnvelopeTest, TextThatIsNotAnObjectFailsTheRead) {
    EXPECT_THROW(SerializationUtil::DeserializeFromJSONString<BaseServerDataVO>("not json"),
                 Tarsil::Data::SerializationException);
}

}  // namespace
