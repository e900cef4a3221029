/*
 * Checks that a value which cannot be converted makes the read of a lobby record throw instead of
 * leaving a default behind. A table pairs each JSON text with a reader for its record type, and
 * one loop runs them all and expects an exception. Several texts put the bad value inside a list
 * or a nested record, which shows that the failure reaches the outermost read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "lobby/records/AppLobbySRVO.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/ClaimDailyShareSRVO.h"
#include "lobby/records/DailyPrizeVO.h"
#include "lobby/records/PlayTileServiceResponseVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

class LobbyRecordsParseFailureTest : public Engine::Testing::EngineTest {};

// Wraps the read of a T in a std::function, so that readers for different record types fit into
// one table. The record itself is dropped, as only the exception counts.
template <typename T>
std::function<void(const std::string&)> Reader() {
    return [](const std::string& json) { SerializationUtil::DeserializeFromJSONString<T>(json); };
}

TEST_F(LobbyRecordsParseFailureTest, ValuesThatDoNotConvertFailTheWholeRead) {
    struct Case {
        // Serves only to name the record in the failure message.
        const char* record;
        std::function<void(const std::string&)> read;
        const char* json;
    };
    // A key set to null fails here, although leaving out the same key gives a default.
    // 253402300800000 milliseconds after 1970 and 3155378976000000000 ticks are the same moment,
    // the start of year 10000, just past the last DateTime. "0xFFFFFF" has six digits where red,
    // green, blue and alpha need eight, and "GG" is not hexadecimal. The play-tile texts carry no
    // error code; with one, the fields would not be read and nothing would throw.
    const Case cases[] = {
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"id": null})"},
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"jackpotAmount": null})"},
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"completed": null})"},
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"startTime": null})"},
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"endTime": 253402300800000})"},
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"loaderBackgroundColor": "0xFFFFFF"})"},
        {"AppLobbyTileDataVO", Reader<AppLobbyTileDataVO>(), R"({"loaderBackgroundColor": "0xGG0000FF"})"},
        {"AppLobbySRVO", Reader<AppLobbySRVO>(), R"({"mainTiles": [{"id": "twelve"}]})"},
        {"AppLobbySRVO", Reader<AppLobbySRVO>(), R"({"partialWin": {"partialAwardAmount": -1}})"},
        {"AppLobbySRVO", Reader<AppLobbySRVO>(),
         R"({"lobbyCompleteData": {"doubleTokenAward": {"doubleTokensAwarded": null}}})"},
        {"AppLobbySRVO", Reader<AppLobbySRVO>(), R"({"lobbyCompleteData": {"actions": [{"tileId": "x"}]}})"},
        {"AppLobbySRVO", Reader<AppLobbySRVO>(), R"({"errorCode": null})"},
        {"AppLobbyLayoutSRVO", Reader<AppLobbyLayoutSRVO>(), R"({"mainTiles": [{"positionX": null}]})"},
        {"ClaimDailyShareSRVO", Reader<ClaimDailyShareSRVO>(), R"({"tokenData": {"tokenAward": -1}})"},
        {"ClaimDailyShareSRVO", Reader<ClaimDailyShareSRVO>(), R"({"tokenData": {"tokenAward": null}})"},
        {"ClaimDailyShareSRVO", Reader<ClaimDailyShareSRVO>(), R"({"tokenData": {"tokenAward": "many"}})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(), R"({"completionTokens": -1})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(), R"({"completionTokens": null})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(), R"({"completionTokens": "many"})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(), R"({"doubleTokens": null})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(),
         R"({"tokenData": {"tokenAward": null}})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(),
         R"({"unlockProgress": [{"progressTotal": "x"}]})"},
        {"PlayTileServiceResponseVO", Reader<PlayTileServiceResponseVO>(),
         R"({"contestData": {"tokenAward": null}})"},
        {"DailyPrizeVO", Reader<DailyPrizeVO>(), R"({"timestamp": "-1"})"},
        {"DailyPrizeVO", Reader<DailyPrizeVO>(), R"({"timestamp": "3155378976000000000"})"},
    };
    // EXPECT_THROW accepts any type derived from std::exception, so the checks do not depend on
    // which one a conversion raises, and the loop goes on after a failed case.
    for (const auto& c : cases)
        EXPECT_THROW(c.read(c.json), std::exception) << c.record << " " << c.json;
}

}  // namespace
