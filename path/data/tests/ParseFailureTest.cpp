/*
 * Feeds records JSON with one bad value each and checks that the read throws a
 * SerializationException whose text names the key at fault. A single table pairs every bad text
 * with the read function of its record type and the expected key, and one loop runs them all.
 * Malformed colours, nulls for numbers, numbers out of range and prize types without a usable name
 * are covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/ContestVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/GameDataVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/MessageDataVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/data/UserUpgradeDataVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::AppLobby;

namespace {

class ParseFailureTest : public Engine::Testing::EngineTest {};

// Drops the record, since only the exception matters. Every instantiation has the same signature,
// so reads of different record types fit into one table.
template <typename T>
void Read(const char* json) {
    SerializationUtil::DeserializeFromJSONString<T>(json);
}

// Each of these fails the whole read; the 2.0 answer base turns the error into code -1 with its
// text, so the text names the key that failed.
TEST_F(ParseFailureTest, MalformedColoursNullNumbersAndNamelessPrizeTypesFailTheRead) {
    struct Case {
        const char* name;
        std::function<void(const char*)> read;
        const char* json;
        const char* key;
    };
    // The key is the innermost one: a null inside board.squares is reported as "value", not as
    // "board". The colours fail for six, seven or two digits, for non-hex digits and for a missing
    // 0x. 4294967296 is one more than 32 bits can hold, and -1 does not fit an unsigned prize
    // value.
    const Case cases[] = {
        {"six-digit colour", Read<GameDataVO>, R"({"loaderBackgroundColor": "0xFF0000"})",
         "loaderBackgroundColor"},
        {"non-hex colour", Read<LottoCardGameDataVO>, R"({"numberColor": "0xFFFFFFZZ"})", "numberColor"},
        {"colour without prefix", Read<ScratchCardGameDataVO>, R"({"titleTextColor": "FFFFFFFF"})",
         "titleTextColor"},
        {"power-ball colour", Read<PowerBallGameDataVO>, R"({"bgPrizeGlowColour": "0x12"})",
         "bgPrizeGlowColour"},
        {"crossword colour", Read<DorovedarOredCardGameDataVO>, R"({"boardBgColor": "0x1234567"})",
         "boardBgColor"},
        {"null game id", Read<GameDataVO>, R"({"gameId": null})", "gameId"},
        {"null last item", Read<GameDataVO>, R"({"lastItem": null})", "lastItem"},
        {"text game id", Read<GameDataVO>, R"({"lottoGameId": "seven"})", "lottoGameId"},
        {"null pick count", Read<LottoCardGameDataVO>, R"({"numbersToPick": null})", "numbersToPick"},
        {"pick count too large", Read<LottoCardGameDataVO>, R"({"jackpotAmount": 4294967296})",
         "jackpotAmount"},
        {"null prize value", Read<GameDataVO>, R"({"prizes": [{"prizeValue": null}]})", "prizeValue"},
        {"negative prize value", Read<ScratchCardGameDataVO>, R"({"prizes": [{"prizeValue": -1}]})",
         "prizeValue"},
        {"prize type without name", Read<GameDataVO>, R"({"prizes": [{"prizeType": {}}]})", "name"},
        {"prize type with null name", Read<BingoCardGameDataVO>,
         R"({"prizes": [{"prizeType": {"name": null}}]})", "name"},
        {"null token award", Read<GameDataVO>, R"({"contestData": {"tokenAward": null}})", "tokenAward"},
        {"null contest award alone", Read<ContestVO>, R"({"tokenAward": null})", "tokenAward"},
        {"null upgrade tokens", Read<UserUpgradeDataVO>, R"({"tokens": null})", "tokens"},
        {"null reward type", Read<MessageDataVO>, R"({"rewardType": null})", "rewardType"},
        {"null reward quantity", Read<MessageDataVO>, R"({"rewardQuantity": null})", "rewardQuantity"},
        {"null board width", Read<TicTacToeCardGameDataVO>, R"({"card": {"width": null}})", "width"},
        {"null scratch count", Read<ScratchCardGameDataVO>, R"({"totalItemCount": null})", "totalItemCount"},
        {"null square value", Read<ScratchCardGameDataVO>, R"({"board": {"squares": [{"value": null}]}})",
         "value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A read that returns normally reaches ADD_FAILURE, which records the failure without
        // leaving the loop, so the remaining cases still run.
        try {
            c.read(c.json);
            ADD_FAILURE() << "read without error: " << c.json;
        } catch (const SerializationException& e) {
            // The key is searched for with its quotation marks, so that a longer key ending in the
            // same letters does not count as a match.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
