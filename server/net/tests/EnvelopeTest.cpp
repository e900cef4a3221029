#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationException.h"
#include "framework/data/SerializationUtil.h"
#include "server/net/BaseKenoServerDataVO.h"
#include "server/net/BaseServerDataVO.h"

using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::BaseKenoServerDataVO;
using Vexlo::Lotto::Data::BaseServerDataVO;

namespace {

class EnvelopeTest : public Engine::Testing::EngineTest {};

TEST_F(EnvelopeTest, TwoZeroEnvelopeWithoutCodeIsZeroAndKenoTestsReadTheCode) {
    struct Case {
        const char* json;
        int32_t code;
        bool maintenance, liveDraw, cheating;
    };
    for (const Case& c : {Case{R"({"errorDescription":"OK"})", 0, false, false, false},
                          Case{R"({"errorCode":312,"errorDescription":"live"})", 312, false, true, false},
                          Case{R"({"errorCode":104})", 104, true, false, false},
                          Case{R"({"errorCode":106})", 106, false, false, true}}) {
        auto vo = SerializationUtil::DeserializeFromJSONString<BaseKenoServerDataVO>(c.json);
        ASSERT_TRUE(vo) << c.json;
        EXPECT_EQ(vo->ErrorCode, c.code) << c.json;
        EXPECT_EQ(vo->HadMaintenanceError(), c.maintenance) << c.json;
        EXPECT_EQ(vo->HadLiveDrawError(), c.liveDraw) << c.json;
        EXPECT_EQ(vo->HadCheatingError(), c.cheating) << c.json;
    }
}

TEST_F(EnvelopeTest, OneZeroEnvelopeReadsErrorsOnlyWhenBad) {
    auto ok = SerializationUtil::DeserializeFromJSONString<BaseServerDataVO>(
        R"({"status":"ok","errors":[{"name":"email","message":"m"}]})");
    EXPECT_EQ(ok->Status, "ok");
    EXPECT_FALSE(ok->Errors.has_value());

    auto bad = SerializationUtil::DeserializeFromJSONString<BaseServerDataVO>(
        R"({"status":"bad","errors":[{"name":"email","message":"Unknown"},{"name":"password","message":"Wrong"}]})");
    ASSERT_TRUE(bad->Errors.has_value());
    ASSERT_EQ(bad->Errors->size(), 2u);
    EXPECT_EQ((*bad->Errors)[0]->Name, "email");
    EXPECT_EQ((*bad->Errors)[0]->Message, "Unknown");
    EXPECT_EQ((*bad->Errors)[1]->Name, "password");
}

TEST_F(EnvelopeTest, TextThatIsNotAnObjectFailsTheRead) {
    EXPECT_THROW(SerializationUtil::DeserializeFromJSONString<BaseServerDataVO>("not json"),
                 Tarsil::Data::SerializationException);
}

}  // namespace
