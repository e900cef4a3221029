/*
 * These tests pin the order in which records read their keys, using the fact that a failing read
 * throws at the first bad value and names its key. Each row of one table pairs a record type's
 * Read function with a JSON text holding two bad values, and a single loop runs them all and
 * checks the name in the error. Neighbouring rows often share a key, so that together they chain
 * into a longer order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/GameDataVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/data/RadAreVaConfigVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/ScratchCardGameDataVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::AppLobby;
using namespace Vexlo::Lotto::Data;

namespace {

class ReadingOrderTest : public Engine::Testing::EngineTest {};

// The record is dropped because only the exception matters. Returning nothing also lets each
// instantiation serve as a plain function pointer in the table.
template <typename T>
void Read(const char* json) {
    SerializationUtil::DeserializeFromJSONString<T>(json);
}

// Two keys that both fail: the read stops at the one read first, which the error names.
TEST_F(ReadingOrderTest, TheKeyReadFirstIsTheOneThatFails) {
    struct Case {
        // Holding the reader as a function lets rows for different record types stand in the same
        // table.
        std::function<void(const char*)> read;
        const char* json;
        // The key whose error must surface. For a nested value it is the inner key, such as
        // "prizeValue" inside "prize".
        const char* first;
    };
    // In each row the key expected to fail stands second in the JSON, so a reader that followed
    // the order of the text would name the other key and fail the test. For example, "gameId"
    // comes before "lottoGameId" in one row and "lottoGameId" before "name" in the next, which
    // together place "gameId" before "name". The two configuration types differ:
    // ScratchCardConfigVO reads "logo_image_path" before the item counts, RadAreVaConfigVO reads
    // it after "currentItemCount". Moving a read step in a record means revisiting the rows that
    // name its key.
    const Case cases[] = {
        // The common game record's steps.
        {Read<GameDataVO>, R"({"gameId": null, "prizes": [{"prizeValue": null}]})", "prizeValue"},
        {Read<GameDataVO>, R"({"factsUrl": {}, "rulesUrl": {}})", "rulesUrl"},
        {Read<GameDataVO>, R"({"gameId": null, "factsUrl": {}})", "factsUrl"},
        {Read<GameDataVO>, R"({"lottoGameId": null, "gameId": null})", "gameId"},
        {Read<GameDataVO>, R"({"name": {}, "lottoGameId": null})", "lottoGameId"},
        {Read<GameDataVO>, R"({"contestData": {"tokenAward": null}, "name": {}})", "name"},
        {Read<GameDataVO>, R"({"logoImagePath": {}, "contestData": {"tokenAward": null}})", "tokenAward"},
        {Read<GameDataVO>, R"({"splashImagePath": {}, "logoImagePath": {}})", "logoImagePath"},
        {Read<GameDataVO>, R"({"template": {}, "splashImagePath": {}})", "splashImagePath"},
        {Read<GameDataVO>, R"({"loaderBackgroundColor": "0x1", "template": {}})", "template"},
        {Read<GameDataVO>, R"({"loadingTextColor": "0x1", "loaderBackgroundColor": "0x1"})",
         "loaderBackgroundColor"},
        {Read<GameDataVO>, R"({"vignetteColor": "0x1", "loadingTextColor": "0x1"})", "loadingTextColor"},
        {Read<GameDataVO>, R"({"lastItem": null, "vignetteColor": "0x1"})", "vignetteColor"},
        {Read<GameDataVO>, R"({"parentName": {}, "lastItem": null})", "lastItem"},
        // A kind's keys come after the common ones.
        {Read<LottoCardGameDataVO>, R"({"cardBackgroundColor": "0x1", "parentName": {}})", "parentName"},
        {Read<LottoCardGameDataVO>, R"({"numberColor": "0x1", "cardBackgroundColor": "0x1"})",
         "cardBackgroundColor"},
        {Read<ScratchCardGameDataVO>, R"({"scratchContainerBorderColor": "0x1", "claimCode": {}})",
         "claimCode"},
        // The scratch-card configuration's nineteen steps, at their seams.
        {Read<ScratchCardConfigVO>, R"({"splash_image_path": {}, "ScratchContainerFillColor": "0x1"})",
         "ScratchContainerFillColor"},
        {Read<ScratchCardConfigVO>, R"({"TitleTextColor": "0x1", "splash_image_path": {}})",
         "splash_image_path"},
        {Read<ScratchCardConfigVO>, R"({"Type": null, "PrizeMatchTextColor": "0x1"})", "PrizeMatchTextColor"},
        {Read<ScratchCardConfigVO>, R"({"CardLogoPath": {}, "Type": null})", "Type"},
        {Read<ScratchCardConfigVO>, R"({"logo_image_path": {}, "Multiplier10xIcon": {}})",
         "Multiplier10xIcon"},
        {Read<ScratchCardConfigVO>, R"({"totalItemCount": null, "logo_image_path": {}})", "logo_image_path"},
        {Read<ScratchCardConfigVO>, R"({"currentItemCount": null, "totalItemCount": null})",
         "totalItemCount"},
        {Read<RadAreVaConfigVO>, R"({"totalItemCount": null, "splash_image_path": {}})", "splash_image_path"},
        {Read<RadAreVaConfigVO>, R"({"logo_image_path": {}, "currentItemCount": null})", "currentItemCount"},
        // The path element's steps.
        {Read<PathElementDataVO>, R"({"advertTypes": {}, "adPlacement": {}})", "adPlacement"},
        {Read<PathElementDataVO>, R"({"isWinner": null, "advertTypes": {}})", "advertTypes"},
        {Read<PathElementDataVO>, R"({"contestBannerImagePath": {}, "prize": {"prizeValue": null}})",
         "prizeValue"},
        {Read<PathElementDataVO>, R"({"drawDate": null, "kenoCardIndex": null})", "kenoCardIndex"},
        {Read<PathElementDataVO>, R"({"machine": {"id": null}, "drawDate": null})", "drawDate"},
        {Read<PathElementDataVO>, R"({"factsUrl": {}, "rulesUrl": {}})", "rulesUrl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            c.read(c.json);
            // This records a failure without leaving the loop, so the remaining rows still run.
            // The trace above adds the row's JSON to the message.
            ADD_FAILURE() << "read without error";
        } catch (const SerializationException& e) {
            // The quotation marks make the match exact, so "name" isn't found inside "parentName".
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.first + "\""), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
