/*
 * Runs the tile load service against answers scripted on the fixture's game server, then checks
 * the request that went out and the records the answer was read into. Most tests go through
 * Answered, which queues a body, makes the call for a fixed path and hands the finished service
 * back; the request test builds its own path data instead and looks at what the server received.
 * The result can be seen in two places: Response holds the parsed answer, while the service's own
 * fields, such as Status and GameData, are filled when the call succeeds. The tests compare the
 * two to tell a refused answer from an accepted one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/MessageDataVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/load/AppLobbyTileLoadPathService.h"
#include "path/load/RewardedAdVO.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Net::AppLobbyTileLoadPathService;
using namespace Vexlo::Lotto::AppLobby;

constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";

class LoadTileCallTest : public Vexlo::Testing::GameServerFixture {
protected:
    // The body has to be queued before the call, since the call is what uses it up. The outcome is
    // checked with EXPECT, so a wrong one is reported together with the body and the caller still
    // gets the service. Pass false for an answer that must be refused; its Response can be
    // inspected all the same.
    std::shared_ptr<AppLobbyTileLoadPathService> Answered(const std::string& body, bool succeeds = true) {
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(body));
        auto service = Make<AppLobbyTileLoadPathService>(
            Make<PathDataVO>(12, std::string("T"), std::nullopt, std::nullopt, false));
        const auto outcome = CallAndWait(service);
        EXPECT_EQ(outcome.succeeded, succeeds) << body;
        return service;
    }
};

TEST_F(LoadTileCallTest, TheRequestSendsItsParametersInOrderAndOnlyThoseThatApply) {
    // keys is the full list of query keys in order, while values names just the few whose text
    // matters for the row.
    struct Case {
        const char* name;
        int32_t pathId, gameId;
        std::string sharedToken;
        std::vector<std::string> keys;
        std::vector<std::pair<std::string, std::string>> values;
    };
    // A gameId of 0 and an empty token leave their keys out; with 7 and a token they appear
    // between device and id. The path id has no such rule, so 0 goes out as "0". The token is
    // expected in its encoded form: the space as %20 and the ampersand as %26, which would
    // otherwise end the parameter early.
    const Case cases[] = {
        {"plain tile", 12, 0, "", {"cb", "gmt", "emh", "device", "id", "requestId"}, {{"id", "12"}}},
        {"gift pack game",
         12,
         7,
         "a b&c",
         {"cb", "gmt", "emh", "device", "gameId", "sharedToken", "id", "requestId"},
         {{"gameId", "7"}, {"sharedToken", "a%20b%26c"}}},
        {"id 0 is sent", 0, 0, "", {"cb", "gmt", "emh", "device", "id", "requestId"}, {{"id", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same server serves the whole loop. Without this the second row would find two
        // requests and fail the size check below.
        server->Http().ClearReceived();
        auto path = Make<PathDataVO>(c.pathId, c.gameId, true, false);
        path->SharedToken = c.sharedToken;
        auto service = Make<AppLobbyTileLoadPathService>(path);
        EXPECT_EQ(service->TimeoutSeconds(), 10.0f);
        // The sets are compared exactly, so accepting a further code means changing this line and
        // adding a row to the table of the next test.
        EXPECT_EQ(service->ValidErrorCodes(), (std::set<int32_t>{0, 102, 207, 310}));
        ASSERT_TRUE(CallAndWait(service).succeeded);
        const auto received = server->Http().ReceivedOn(LOAD_TILE);
        // An ASSERT, because the lines below index the first request.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "GET");
        // Vector equality checks the order and also that no extra key was sent, which covers the
        // left out gameId and sharedToken.
        EXPECT_EQ(received[0].QueryKeys(), c.keys);
        EXPECT_EQ(received[0].Query("device"), "android");
        EXPECT_EQ(received[0].Query("gmt"), "G-1");
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(received[0].Query(key), value) << key;
    }
}

TEST_F(LoadTileCallTest, OnlyTheAcceptedCodesSucceedAndTheirAnswersAreRead) {
    struct Case {
        int32_t code;
        bool succeeds;
    };
    const Case cases[] = {{0, true}, {102, true}, {207, true}, {310, true}, {104, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The type is one the reader does not know, so the missing gameData does no harm. With a
        // known type the read itself would fail and the error code would no longer decide the
        // outcome.
        auto service =
            Answered(R"({"errorCode": )" + std::to_string(c.code) +
                         R"(, "status": "active", "type": "partialWinMessage", "errorImagePath": "e.png"})",
                     c.succeeds);
        ASSERT_NE(service->Response, nullptr) << "the answer's record is kept either way";
        EXPECT_EQ(service->Response->Status, "active");
        EXPECT_EQ(service->Response->HadMaintenanceError(), c.code == 102);
        // The service takes its fields over from the answer only on success: with code 104
        // Response->Status is "active" while the service's own Status stays unset.
        EXPECT_EQ(service->Status, c.succeeds ? std::optional<std::string>("active") : std::nullopt);
        EXPECT_EQ(service->ErrorImagePath, c.succeeds ? std::optional<std::string>("e.png") : std::nullopt);
        EXPECT_EQ(service->GameData != nullptr, c.succeeds);
    }
}

TEST_F(LoadTileCallTest, TheAnswersKeysLandOnTheAnswerAndItsGameData) {
    // The values differ wherever two keys could be mixed up: one pre-roll ad against two post-roll
    // ads, 3 plays against 9, and "Renamed" for the tile against "Reveal" for the game.
    auto service = Answered(R"({
        "errorCode": 0, "errorDescription": "OK", "status": "active", "type": "multiplierReveal",
        "preRollAds": ["pre_1"], "postRollAds": ["post_1", "post_2"],
        "preRollRewardedAds": [{"name": "rv_pre", "adKey": "k1", "tokenAmount": 10}],
        "rewardedAds": [{"name": "rv_post", "adKey": "k2", "tokenAmount": 20}],
        "lpTrackingName": "Multiplier", "gameplayCount": 3, "totalGameplayCount": 9,
        "userUpgradeData": {"upgradeType": "noPassword", "tokens": 500},
        "tileData": {"id": 12, "name": "Renamed"},
        "loadDate": "06/15/2020 13:00:00",
        "gameData": {"gameId": 44, "name": "Reveal", "numbersToPick": 4},
        "errorImagePath": "late.png"})");
    const auto& response = *service->Response;
    auto data = std::dynamic_pointer_cast<LottoCardGameDataVO>(response.GameData);
    ASSERT_NE(data, nullptr);
    // This compares pointers: the service and its answer share one game record, not two equal
    // ones.
    EXPECT_EQ(service->GameData, response.GameData);
    EXPECT_EQ(data->Type, "multiplierReveal");
    EXPECT_EQ(response.Template, "multiplierReveal") << "no template: the type";
    EXPECT_EQ(data->NumbersToPick, 4);
    EXPECT_EQ(data->Name, "Reveal");
    // The ad lists, tracking name, counts and load date stand beside gameData in the answer, yet
    // they are read back from the game record. NumbersToPick and Name come from inside gameData.
    EXPECT_EQ(data->PreRollAds(), (std::vector<std::string>{"pre_1"}));
    EXPECT_EQ(data->PostRollAds(), (std::vector<std::string>{"post_1", "post_2"}));
    ASSERT_EQ(data->PreRollAdsRewarded()->size(), 1u);
    EXPECT_EQ((*data->PreRollAdsRewarded())[0]->AdKey(), "k1");
    // The post-roll list is fed by the key "rewardedAds", which has no "postRoll" in its name,
    // unlike its pre-roll counterpart.
    ASSERT_EQ(data->PostRollAdsRewarded()->size(), 1u);
    EXPECT_EQ((*data->PostRollAdsRewarded())[0]->TokenAmount(), 20u);
    EXPECT_EQ(data->LeanplumTrackingName(), "Multiplier");
    EXPECT_EQ(data->GamePlayCount, 3);
    EXPECT_EQ(data->TotalGamePlayCount, 9);
    EXPECT_EQ(data->LoadDate, "06/15/2020 13:00:00");
    EXPECT_EQ(data->UserUpgradeData(), response.UserUpgradeData);
    EXPECT_EQ(response.UserUpgradeData->Tokens, 500u);
    ASSERT_NE(response.TileData, nullptr);
    EXPECT_EQ(response.TileData->PathName, "Renamed");
    // The tile data in the answer gives no orientation, so this is the value the record holds
    // without one.
    EXPECT_EQ(response.TileData->Orientation, "landscape");
    EXPECT_EQ(response.ErrorImagePath, "late.png");

    // Missing keys: empty lists, one empty upgrade record shared by both, no tile data.
    auto bare = Answered(R"({"errorCode": 0, "status": "active", "type": "lottoCard", "gameData": {}})");
    const auto& empty = *bare->Response;
    ASSERT_NE(empty.UserUpgradeData, nullptr);
    EXPECT_EQ(empty.GameData->UserUpgradeData(), empty.UserUpgradeData);
    EXPECT_EQ(empty.UserUpgradeData->UpgradeType, "");
    EXPECT_EQ(empty.TileData, nullptr);
    // A missing list key gives a list that is present and empty, which is why it can be
    // dereferenced here. A missing load date stays unset instead.
    EXPECT_TRUE(empty.GameData->PreRollAds()->empty());
    EXPECT_TRUE(empty.GameData->PostRollAdsRewarded()->empty());
    EXPECT_EQ(empty.GameData->LoadDate, std::nullopt);
}

TEST_F(LoadTileCallTest, AMessageStepIsReadAsAMessageRecordBesideItsGameValues) {
    auto service =
        Answered(R"({"errorCode": 0, "status": "active", "type": "message", "lpTrackingName": "Daytime",
        "loadDate": "06/15/2020 13:01:00", "preRollAds": ["a"],
        "gameData": {"gameId": 72, "headerCopy": "Hi", "rewardType": 1, "rewardQuantity": 1500}})");
    // For a message NodeData and GameData are two different records: the message and a game
    // record. For the game types in the next test both point to the same one.
    auto message = std::dynamic_pointer_cast<Vexlo::Lotto::AppLobby::MessageDataVO>(service->NodeData);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageRewardQuantity, 1500u);
    EXPECT_EQ(message->MessageHeader, std::optional<std::string>("Hi"));
    // The tracking name and the pre-roll list stand outside gameData in the answer, but the
    // message record carries them too.
    EXPECT_EQ(message->LeanplumTrackingName(), std::optional<std::string>("Daytime"));
    ASSERT_TRUE(message->PreRollAds().has_value());
    EXPECT_EQ(message->PreRollAds()->size(), 1u);
    // The game values a path reads of every step stay on the game record.
    ASSERT_NE(service->GameData, nullptr);
    EXPECT_EQ(service->GameData->LoadDate, std::optional<std::string>("06/15/2020 13:01:00"));
    EXPECT_EQ(service->GameData->GameID(), 72);
    EXPECT_EQ(service->Template, std::optional<std::string>("message"));
}

TEST_F(LoadTileCallTest, TheTypeChoosesTheGameDataRecordAndTheTemplateFallsBackToIt) {
    // kind is a reference because std::type_info cannot be copied; the objects typeid refers to
    // last until the program ends.
    struct Case {
        const char* type;
        const char* gameData;
        const std::type_info& kind;
        const char* templateText;
    };
    // Several types share LottoCardGameDataVO, so the record's class alone does not tell the type.
    // The two scratchCard rows show the template rule: "match7of15" is taken as given, while an
    // empty template counts as missing and gives "scratchCard".
    const Case cases[] = {
        {"lottoCard", "{}", typeid(LottoCardGameDataVO), "lottoCard"},
        {"multiplierCard", "{}", typeid(LottoCardGameDataVO), "multiplierCard"},
        {"multiplierReveal", "{}", typeid(LottoCardGameDataVO), "multiplierReveal"},
        {"powerNumber", "{}", typeid(LottoCardGameDataVO), "powerNumber"},
        {"scratchCard", R"({"template": "match7of15"})", typeid(ScratchCardGameDataVO), "match7of15"},
        {"scratchCard", R"({"template": ""})", typeid(ScratchCardGameDataVO), "scratchCard"},
        {"ticTacToe", "{}", typeid(TicTacToeCardGameDataVO), "ticTacToe"},
        {"bingo", "{}", typeid(BingoCardGameDataVO), "bingo"},
        {"powerMatch", "{}", typeid(PowerBallGameDataVO), "powerMatch"},
        {"crossword", "{}", typeid(DorovedarOredCardGameDataVO), "crossword"},
        {"landingPage", R"({"games": [{"name": "A", "gameId": 3, "status": "available"}], "token": "t"})",
         typeid(GiftPackLobbyDataVO), "landingPage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.gameData);
        auto service = Answered(std::string(R"({"errorCode": 0, "status": "active", "type": ")") + c.type +
                                R"(", "gameData": )" + c.gameData + "}");
        ASSERT_NE(service->GameData, nullptr);
        const GameDataVO& data = *service->GameData;
        // typeid on the reference gives the record's run-time class and must match exactly. A
        // subclass of the expected record fails here, where a dynamic_cast would let it pass.
        EXPECT_EQ(typeid(data), c.kind);
        EXPECT_EQ(service->GameData->Type, c.type);
        EXPECT_EQ(service->Template, c.templateText);
        EXPECT_EQ(service->Type, c.type);
        EXPECT_EQ(service->NodeData, service->GameData) << "a game record is its node's record";
    }
    // The rows above name ten different types, since scratchCard appears twice, so this count is
    // checked on its own. Registering another type has to raise it.
    EXPECT_EQ(AppLobbyTileLoadPathSRVO::GameDataTypes().size(), 11u);
    // The service returned by Answered is gone after this statement; pack shares ownership of the
    // record and keeps it alive for the checks.
    auto pack = std::dynamic_pointer_cast<GiftPackLobbyDataVO>(
        Answered(R"({"errorCode": 0, "status": "active", "type": "landingPage",
                     "gameData": {"games": [{"name": "A", "gameId": 3, "status": "available"},
                                            {"name": "B", "gameId": 4, "status": "Available"}]}})")
            ->GameData);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->TileDefinitions.size(), 2u);
    // The status is compared with its case: "available" opens the first game, "Available" does not
    // open the second. The second game still gets its entry in the list.
    EXPECT_TRUE(pack->TileDefinitions[0]->Available);
    EXPECT_FALSE(pack->TileDefinitions[1]->Available);
    EXPECT_EQ(pack->TileDefinitions[1]->GameId, 4);
    // Keys missing from the landing page read as empty strings here, not as unset values.
    EXPECT_EQ(pack->Token, "");
    EXPECT_EQ(pack->Message, "");
}

TEST_F(LoadTileCallTest, AnUnknownTypeGivesAnEmptyGameDataRecordAndAnErrorLine) {
    struct Case {
        const char* name;
        // The text brings its own trailing comma, so the row without a type still forms valid
        // JSON.
        const char* typeKey;
        const char* line;
    };
    const Case cases[] = {
        {"partialWinMessage", R"("type": "partialWinMessage",)",
         "Unsupported GameData type. type='partialWinMessage'"},
        {"kenoCard", R"("type": "kenoCard",)", "Unsupported GameData type. type='kenoCard'"},
        {"case differs", R"("type": "LottoCard",)", "Unsupported GameData type. type='LottoCard'"},
        {"no type", "", "Unsupported GameData type. type=''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines from the row before would otherwise still be there, and the search below should
        // see only what this read logged.
        Engine::Log::Clear();
        auto service = Answered(std::string(R"({"errorCode": 0, "status": "active", )") + c.typeKey +
                                R"( "lpTrackingName": "Msg", "gameData": {"gameId": 9, "name": "unread"}})");
        ASSERT_NE(service->GameData, nullptr);
        const GameDataVO& data = *service->GameData;
        // The class must be GameDataVO itself, not one of the records derived from it.
        EXPECT_EQ(typeid(data), typeid(GameDataVO));
        EXPECT_EQ(service->GameData->Name, std::nullopt) << "the game data is not read";
        // The body says gameId 9, so 0 shows that nothing inside gameData was taken over.
        EXPECT_EQ(service->GameData->GameID(), 0);
        EXPECT_EQ(service->GameData->LeanplumTrackingName(), "Msg") << "the answer's own values are set";
        bool found = false;
        for (const auto& line : Engine::Log::Lines())
            found = found || (line.level == Engine::LogLevel::Error && line.text == c.line);
        EXPECT_TRUE(found);
    }
}

TEST_F(LoadTileCallTest, AKnownTypeWithoutAGameDataObjectFailsTheWholeRead) {
    // One game type and the message type are tried, since they are read into different records.
    // Each gameData text starts with its own comma, so the empty one leaves the key out
    // altogether.
    for (const char* type : {"bingo", "message"})
        for (const char* gameData :
             {"", R"(, "gameData": null)", R"(, "gameData": [1])", R"(, "gameData": "x")"}) {
            SCOPED_TRACE(std::string(type) + gameData);
            auto service = Answered(std::string(R"({"errorCode": 0, "status": "active", "type": ")") + type +
                                        "\"" + gameData + "}",
                                    false);
            ASSERT_NE(service->Response, nullptr);
            // The body sends errorCode 0, so the -1 comes from the failed read and not from the
            // server. It is not among the accepted codes, and the call fails.
            EXPECT_EQ(service->Response->ErrorCode, -1);
            EXPECT_NE(service->Response->ErrorDescription.find("gameData"), std::string::npos);
            // The body's status is "active", but after a failed read it does not reach the
            // service.
            EXPECT_EQ(service->Status, std::nullopt);
            EXPECT_EQ(service->GameData, nullptr);
        }
}

}  // namespace
