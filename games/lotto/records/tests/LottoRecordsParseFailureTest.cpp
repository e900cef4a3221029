/*
 * Feeds a table of bad JSON texts to the lotto records and expects each read to throw instead of
 * falling back to a default. Each row pairs a text with a reader for one record type, and a single
 * loop runs them all. A missing key is harmless for many of these fields, but a key that is
 * present with an unusable value must stop the read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/lotto/records/CardDataVO.h"
#include "games/lotto/records/CheckLottoPathSRVO.h"
#include "games/lotto/records/LottoCardConfigVO.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "games/lotto/records/LottoPathCardsDataVO.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "games/lotto/records/PlayLottoCardSRVO.h"
#include "games/lotto/records/PowerBallConfigVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

class LottoRecordsParseFailureTest : public Engine::Testing::EngineTest {};

template <typename T>
std::function<void(const std::string&)> Reader() {
    // The lambda fixes the record type, and std::function hides it again, so readers for different
    // records fit in one array. The parsed record is dropped because only the exception matters.
    return [](const std::string& json) { SerializationUtil::DeserializeFromJSONString<T>(json); };
}

TEST_F(LottoRecordsParseFailureTest, ValuesThatDoNotConvertFailTheWholeRead) {
    struct Case {
        // Carried for the failure message, since the type can no longer be told from the reader.
        const char* record;
        std::function<void(const std::string&)> read;
        const char* json;
    };
    // Numbers sit just outside their range: 2147483648 is one above the largest int32_t,
    // 253402300800000 is the first millisecond of year 10000, and -62135596800001 is one before
    // year 1. The path check rows need errorCode 0, because with an error the fields are skipped
    // and nothing would fail. Colours need eight hex digits after 0x; "0x-1000000" has eight
    // characters there, so a length test alone would let it through. Bad values inside entries,
    // cards or partialWin fail the outer read too.
    const Case cases[] = {
        {"PartialWinDataVO", Reader<PartialWinDataVO>(), R"({"partialWinCards": null})"},
        {"PartialWinDataVO", Reader<PartialWinDataVO>(), R"({"megaPrizeCash": "lots"})"},
        {"PartialWinDataVO", Reader<PartialWinDataVO>(), R"({"partialAwardAmount": -1})"},
        {"PartialWinDataVO", Reader<PartialWinDataVO>(), R"({"partialWinTokens": 2147483648})"},
        {"PartialWinDataVO", Reader<PartialWinDataVO>(), R"({"partialDate": 253402300800000})"},
        {"PartialWinDataVO", Reader<PartialWinDataVO>(), R"({"partialDate": null})"},
        {"CardDataVO", Reader<CardDataVO>(), R"({"numbersToPick": null})"},
        {"CardDataVO", Reader<CardDataVO>(), R"({"winningNumbers": [1, null]})"},
        {"CardDataVO", Reader<CardDataVO>(), R"({"secondaryWinningNumbers": ["x"]})"},
        {"CardDataVO", Reader<CardDataVO>(), R"({"drawingDate": 1e20})"},
        {"CardDataVO", Reader<CardDataVO>(), R"({"cardDate": -62135596800001})"},
        {"CardDataVO", Reader<CardDataVO>(), R"({"entries": [{"numberOfMatches": "two"}]})"},
        {"CheckLottoPathSRVO", Reader<CheckLottoPathSRVO>(), R"({"errorCode": 0, "nextPlayTime": 1e20})"},
        {"CheckLottoPathSRVO", Reader<CheckLottoPathSRVO>(), R"({"errorCode": 0, "vevazEdedeValue": null})"},
        {"CheckLottoPathSRVO", Reader<CheckLottoPathSRVO>(),
         R"({"errorCode": 0, "partialWin": {"partialWinCash": null}})"},
        {"PlayLottoCardSRVO", Reader<PlayLottoCardSRVO>(), R"({"errorCode": "none"})"},
        {"LottoPathCardsDataVO", Reader<LottoPathCardsDataVO>(), R"({"data": [5]})"},
        {"LottoPathCardsDataVO", Reader<LottoPathCardsDataVO>(), R"({"data": [{"cards": []}]})"},
        {"LottoPathCardsDataVO", Reader<LottoPathCardsDataVO>(), R"({"data": [{"name": null}]})"},
        {"LottoPathCardsDataVO", Reader<LottoPathCardsDataVO>(),
         R"({"data": [{"name": "daytime", "cards": [{"rewardValue": null}]}]})"},
        {"LottoPathCardsDataVO", Reader<LottoPathCardsDataVO>(), "not json"},
        {"LottoCardDSConfigVO", Reader<LottoCardDSConfigVO>(), R"({"card_background_color": "0xFF0000"})"},
        {"LottoCardDSConfigVO", Reader<LottoCardDSConfigVO>(), R"({"number_color": "0xFF00ZZFF"})"},
        {"LottoCardConfigVO", Reader<LottoCardConfigVO>(), R"({"BallColorNormal": "white"})"},
        {"LottoCardConfigVO", Reader<LottoCardConfigVO>(), R"({"VevazEdedeIntroLblsOffset": null})"},
        {"PowerBallConfigVO", Reader<PowerBallConfigVO>(), R"({"big_prize_glow_color": "0x12345"})"},
        {"PowerBallConfigVO", Reader<PowerBallConfigVO>(), R"({"primary_glow_color": "0x-1000000"})"},
    };
    // Derived exception types match as well, so the rows do not settle which one is thrown. The
    // record and text go into the message because all rows fail on this same line.
    for (const auto& c : cases)
        EXPECT_THROW(c.read(c.json), std::exception) << c.record << " " << c.json;
}

}  // namespace
