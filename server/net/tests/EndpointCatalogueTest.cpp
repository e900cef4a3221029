/*
 * Drives each catalogued server call against the fixture's server and checks what arrives there.
 * Cases() lists a factory and the expected path, query keys, accepted codes and sample values for
 * each endpoint, with V1, V2 and With building the expectations that calls share. The first test
 * walks this table, signing in again before each service is built, and compares the single
 * received request with its row. Two further tests cover the tokens credited by the daily share
 * and the hiding of a secret in shown addresses and logs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/keno/records/KenoLiveDrawVO.h"
#include "path/engine/PathDataVO.h"
#include "path/load/AppLobbyTileLoadPathService.h"
#include "server/net/BaseLotto20Service.h"
#include "server/net/BaseLottoService.h"
#include "server/net/tests/GameServerFixture.h"

#include "server/net/services/AdNetworkHeartbeatService.h"
#include "server/net/services/CheckKenoPathService.h"
#include "server/net/services/CheckLottoPathService.h"
#include "server/net/services/CheckNonVevazEdedeLottoResultsService.h"
#include "server/net/services/CheckVevazEdedeLottoResultsService.h"
#include "server/net/services/ClaimDailyBonusService.h"
#include "server/net/services/ClaimDailyShareService.h"
#include "server/net/services/CompleteKenoMiniPathService.h"
#include "server/net/services/CompleteSlotMachineService.h"
#include "server/net/services/ConnectFacebookService.h"
#include "server/net/services/CreatePasswordService.h"
#include "server/net/services/GetAdPlacementService.h"
#include "server/net/services/GetSlotMachineService.h"
#include "server/net/services/LoadAppLobbyLayoutService.h"
#include "server/net/services/LoadAppLobbyService.h"
#include "server/net/services/LoadBonusScratchGameService.h"
#include "server/net/services/LoadEmailUserDataService.h"
#include "server/net/services/LoadFacebookUserDataService.h"
#include "server/net/services/LoadGuestUserDataService.h"
#include "server/net/services/LoadKenoDidIWinService.h"
#include "server/net/services/LoadKenoDrawingService.h"
#include "server/net/services/LoadKenoLeaderboardService.h"
#include "server/net/services/LoadKenoPathService.h"
#include "server/net/services/LoadKenoRecentWinnersService.h"
#include "server/net/services/LoadKenoWeeklyEntriesService.h"
#include "server/net/services/LoadLottoPathService.h"
#include "server/net/services/LoadPreviousKenoDidIWinsService.h"
#include "server/net/services/LoadPreviousKenoDrawingsService.h"
#include "server/net/services/LoadServerDataService.h"
#include "server/net/services/MiniRegLoginService.h"
#include "server/net/services/PlayLottoCardService.h"
#include "server/net/services/PlayLottoPathBonusGameService.h"
#include "server/net/services/PlayTileService.h"
#include "server/net/services/PrismolLoginService.h"
#include "server/net/services/RedeemFacebookBonusService.h"
#include "server/net/services/RedeemVexloBonusService.h"
#include "server/net/services/SetAlertShownService.h"
#include "server/net/services/SetTutorialFlagService.h"
#include "server/net/services/SlotMachineMoreCoinsService.h"
#include "server/net/services/SlotsPaytableService.h"
#include "server/net/services/SpinSlotMachineService.h"
#include "server/net/services/SubmitCasualSlotsScoreService.h"
#include "server/net/services/SubmitKenoCardService.h"
#include "server/net/services/ValidateAuthTicketService.h"

namespace {

using namespace Vexlo::Lotto::Net;
using Keys = std::vector<std::string>;
using Codes = std::set<int32_t>;
using Tarsil::System::DateTime;

// One row of the catalogue. The last two members have defaults, so a plain GET row can stop after
// its codes.
struct EndpointCase {
    const char* name;
    // A factory rather than a ready service: constructors such as SubmitCasualSlotsScoreService's
    // read the current player, so building must wait until the test has signed in.
    std::function<std::shared_ptr<Tarsil::Net::RESTService>()> make;
    std::string path;
    // Order matters, since the test compares the keys as a list; moving an AddParam call in a
    // service therefore fails its row.
    Keys query;   // after "cb"
    // Left empty for 1.0 rows, where it is never compared.
    Codes codes;  // 2.0 only: the accepted codes
    // Also switches on the check of the form fields.
    bool post = false;
    // Still percent-encoded, so the list 1,2 is written 1%2C2. Keys not named here are checked for
    // presence and position only.
    std::vector<std::pair<std::string, std::string>> values = {};  // some values, as sent
};

// Codes that a 2.0 service is expected to accept before its constructor adds more.
const Codes BASE = {0, 207};
// Works on a copy, so BASE stays as it is: With({102, 310}) gives {0, 102, 207, 310}.
Codes With(std::initializer_list<int32_t> extra) {
    Codes c = BASE;
    c.insert(extra);
    return c;
}

// 1.0 calls end with the parameters added at send time.
Keys V1(Keys own) {
    // With value and flag as own keys the result is value, flag, requestId, gmt, uuid, emh.
    for (const char* k : {"requestId", "gmt", "uuid", "emh"})
        own.push_back(k);
    return own;
}
// 2.0 calls start with the player's ids and end with the request id.
Keys V2(Keys own, bool withGmt = true) {
    // Calls made without a player's gmt pass withGmt as false and start at emh: V2({}, false)
    // gives emh, requestId, while V2({"machineId"}) gives gmt, emh, machineId, requestId.
    Keys k = withGmt ? Keys{"gmt", "emh"} : Keys{"emh"};
    k.insert(k.end(), own.begin(), own.end());
    k.push_back("requestId");
    return k;
}

// The first argument is the path id, which the rows using this tile expect back as id or tileId
// 12.
std::shared_ptr<Vexlo::Lotto::Data::PathDataVO> Tile() {
    return Make<Vexlo::Lotto::Data::PathDataVO>(12, "Tile", "logo.png", "landscape", false);
}

// The lambdas that need G or day copy them with [=]; the rows outlive this function's locals, so a
// capture by reference would dangle.
std::vector<EndpointCase> Cases() {
    const std::string G = "G-1";
    // 17:00 UTC is 13:00 in US Eastern summer time, the hour the LoadKenoDrawing row expects; the
    // CheckVevazEdedeLottoResults row expects the date alone, unpadded, as 6/15/2020.
    const DateTime day(2020, 6, 15, 17, 0, 0, Tarsil::System::DateTimeKind::Utc);
    return {
        {"AdNetworkHeartbeat",
         [=] { return Make<AdNetworkHeartbeatService>(G, "a@b.c"); },
         "/adnetwork/heartbeat",
         V1({}),
         {}},
        {"MiniRegLogin",
         [] { return Make<MiniRegLoginService>("a@b.c", "pw1", "a@b.c", "pw1"); },
         "/mini-register",
         V1({"email", "password", "confirmEmail", "confirmPassword"}),
         {}},
        {"PrismolLogin",
         [] { return Make<PrismolLoginService>("a@b.c", "pw1"); },
         "/login",
         V1({"email", "password"}),
         {}},
        {"RedeemFacebookBonus",
         [=] { return Make<RedeemFacebookBonusService>(G, "a@b.c"); },
         "/redeemFacebookBonus",
         V1({}),
         {}},
        {"RedeemVexloBonus",
         [=] { return Make<RedeemVexloBonusService>(G, "a@b.c"); },
         "/redeemVexloBonus",
         V1({}),
         {}},
        {"SetTutorialFlag",
         [=] { return Make<SetTutorialFlagService>(G, "a@b.c", "intro", true); },
         "/settutorialflag",
         V1({"value", "flag"}),
         {},
         false,
         {{"value", "intro"}, {"flag", "True"}}},
        {"ValidateAuthTicket",
         [] { return Make<ValidateAuthTicketService>("T-1"); },
         "/validate-auth-ticket",
         V1({"authTicket"}),
         {}},
        {"LoadServerData",
         [] { return Make<LoadServerDataService>("3.10.0"); },
         "/api/1.0/app/config",
         V2({"app", "appVersion", "language", "region", "device"}, false),
         BASE,
         false,
         {{"app", "US_EN"},
          {"appVersion", "3.10.0"},
          {"language", "EN"},
          {"region", "US"},
          {"device", "android"}}},
        {"LoadGuestUserData", [=] { return Make<LoadGuestUserDataService>(G); },
         "/api/1.0/auth/load-guest-user", V2({}), BASE},
        {"LoadEmailUserData",
         [=] {
             // The query does not follow the argument order: the name comes third here, but
             // fullName is expected after both previous ids.
             return Make<LoadEmailUserDataService>(G, "a@b.c", "Ann Lee", true, "G-0", "old@b.c", false,
                                                   true);
         },
         "/api/1.0/auth/load-email-user",
         V2({"previousGmt", "previousEmail", "fullName", "mergeAccounts", "fullRegistered", "autoLogin"}),
         BASE},
        {"LoadFacebookUserData",
         [=] {
             // BT is the third argument and also the third of the call's own keys, fbBusinessId;
             // the name, fourth here, is expected after confirmedEmail.
             return Make<LoadFacebookUserDataService>(G, "a@b.c", "BT", "Ann Lee", "a@b.c", "G-0", "old@b.c",
                                                      true);
         },
         "/api/1.0/auth/load-facebook-user",
         V2({"previousGmt", "previousEmail", "fbBusinessId", "confirmedEmail", "fullName", "mergeAccounts"}),
         BASE},
        {"ConnectFacebook",
         [=] { return Make<ConnectFacebookService>(G, "FB1", "BT", "f@b.c", 7, "T-1", true); },
         "/api/1.0/auth/facebook-connect",
         V2({"fbId", "fbBusinessId", "fbFriendCount", "fbEmail", "authTicket", "mergeAccounts"}), BASE},
        {"CreatePassword", [] { return Make<CreatePasswordService>("pw1", "pw1"); },
         "/api/2.0/auth/set-password", V2({"password", "confirmPassword"}), BASE},
        {"ClaimDailyBonus", [=] { return Make<ClaimDailyBonusService>(G); },
         "/api/1.0/user/claim-daily-bonus", V2({}), BASE},
        {"ClaimDailyShare", [] { return Make<ClaimDailyShareService>(); }, "/api/2.0/user/share-link", V2({}),
         BASE},
        {"GetAdPlacement", [] { return Make<GetAdPlacementService>("lotto"); },
         "/api/2.0/user/get-ad-placements", V2({"placementSection"}), BASE},
        {"SetAlertShown",
         [] { return Make<Vexlo::Common::VIP::Net::SetAlertShownService>(); },
         "/api/2.0/vip/alert-shown",
         {"requestId"},
         BASE,
         true},
        {"LoadAppLobby", [=] { return Make<Vexlo::Zomblu::Net::LoadAppLobbyService>(G, "cheat"); },
         "/api/2.0/lotto/load-lobby", V2({}), BASE},
        {"LoadAppLobbyLayout", [=] { return Make<Vexlo::Zomblu::Net::LoadAppLobbyLayoutService>(G); },
         "/api/2.0/lotto/load-lobby-layout", V2({}), BASE},
        {"CheckLottoPath", [=] { return Make<Vexlo::Zomblu::Net::CheckLottoPathService>(G, 3); },
         "/api/2.0/lotto/check-lotto-path", V2({"pathGameScheduleId"}), With({102})},
        {"LoadLottoPath", [=] { return Make<LoadLottoPathService>(G, 3, 9); },
         "/api/2.0/lotto/load-lotto-path", V2({"device", "pathGameScheduleId", "pathGameSetItemId"}),
         With({102, 310})},
        {"AppLobbyTileLoadPath",
         [] { return Make<AppLobbyTileLoadPathService>(Tile()); },
         "/api/2.0/lotto/load-tile",
         V2({"device", "id"}),
         With({102, 310}),
         false,
         {{"id", "12"}}},
        {"LoadBonusScratchGame", [=] { return Make<LoadBonusScratchGameService>(G, true); },
         "/api/1.0/user/play-bonus-scratch-card", V2({"device", "bonusPlay"}), With({310, 309})},
        {"PlayLottoCard",
         [=] {
             // The vector types are spelled out because a braced list cannot be deduced as a
             // template argument. The empty second list is still expected as a blank
             // secondaryPicks, unlike in PlayTile.
             return Make<PlayLottoCardService>(G, "a@b.c", std::vector<int32_t>{1, 2}, 5,
                                               std::vector<int32_t>{});
         },
         "/api/2.0/lotto/play-lotto-card",
         V2({"lottoCardPicks", "pathGameSetItemId", "secondaryPicks"}),
         BASE,
         false,
         {{"lottoCardPicks", "1%2C2"}, {"secondaryPicks", ""}}},
        {"PlayLottoPathBonusGame",
         [=] { return Make<PlayLottoPathBonusGameService>("api/1.0/keno/play-bonus-game", G, "a@b.c", 5); },
         "/api/1.0/keno/play-bonus-game", V2({"pathGameSetItemId"}), BASE},
        {"PlayTile",
         [] {
             // The load date is passed as finished text, so the row only expects it
             // percent-encoded: slashes as %2F, the space as %20, colons as %3A.
             return Make<PlayTileService>(Tile(), 4, "06/15/2020 13:00:00", std::vector<int32_t>{3, 1},
                                          std::vector<int32_t>{9});
         },
         "/api/2.0/lotto/play-tile",
         V2({"tileId", "gameId", "loadDate", "lottoCardPicks", "secondaryPicks"}),
         BASE,
         false,
         {{"tileId", "12"},
          {"gameId", "4"},
          {"loadDate", "06%2F15%2F2020%2013%3A00%3A00"},
          {"lottoCardPicks", "3%2C1"},
          {"secondaryPicks", "9"}}},
        {"PlayTile without picks",
         [] { return Make<PlayTileService>(Tile(), 4, "d", std::vector<int32_t>{}, std::vector<int32_t>{}); },
         "/api/2.0/lotto/play-tile", V2({"tileId", "gameId", "loadDate"}), BASE},
        {"CheckVevazEdedeLottoResults",
         [=] { return Make<CheckVevazEdedeLottoResultsService>(G, day); },
         "/api/1.1/lotto/show-power-prize-lotto-results",
         V2({"resultDate"}),
         BASE,
         false,
         {{"resultDate", "6%2F15%2F2020"}}},
        {"CheckNonVevazEdedeLottoResults",
         [=] { return Make<CheckNonVevazEdedeLottoResultsService>(G, day); },
         "/api/1.1/lotto/show-non-power-prize-lotto-results", V2({"resultDate"}), BASE},
        {"CheckKenoPath", [=] { return Make<CheckKenoPathService>(G); }, "/api/1.0/keno/check-path", V2({}),
         With({310, 312, 104, 106, 100})},
        {"LoadKenoPath", [=] { return Make<LoadKenoPathService>(G, 2); }, "/api/1.0/keno/load-path",
         V2({"device", "pathGameScheduleId"}), With({310, 105, 312, 104, 106})},
        {"LoadKenoPath without schedule", [=] { return Make<LoadKenoPathService>(G, 0); },
         "/api/1.0/keno/load-path", V2({"device"}), With({310, 105, 312, 104, 106})},
        {"SubmitKenoCard",
         [=] {
             return Make<SubmitKenoCardService>(G, std::vector<int32_t>{4, 8}, 6);
         },
         "/api/1.0/keno/play-card",
         V2({"kenoCardPicks", "pathGameSetItemId"}),
         With({104, 312, 315, 106}),
         false,
         {{"kenoCardPicks", "4%2C8"}}},
        {"CompleteKenoMiniPath", [=] { return Make<CompleteKenoMiniPathService>(G, 6); },
         "/api/1.0/keno/complete-mini-path", V2({"pathGameSetItemId"}), With({104, 106})},
        {"LoadKenoDrawing",
         [=] {
             // This service takes a whole drawing instead of a date, so one is made with just the
             // field that the expected drawingDate comes from.
             auto draw = Make<Vexlo::Lotto::Data::KenoLiveDrawVO>();
             draw->DrawingDate = day;
             return Make<LoadKenoDrawingService>(G, draw);
         },
         "/api/1.0/keno/load-drawing",
         V2({"drawingDate"}),
         With({104}),
         false,
         {{"drawingDate", "06%2F15%2F2020%2013%3A00%3A00"}}},
        {"LoadKenoDidIWin", [=] { return Make<LoadKenoDidIWinService>(G, day); },
         "/api/1.0/keno/load-did-i-win", V2({"drawingDate"}), With({104})},
        {"LoadPreviousKenoDidIWins", [=] { return Make<LoadPreviousKenoDidIWinsService>(G); },
         "/api/1.0/keno/load-previous-did-i-wins", V2({}), With({104})},
        {"LoadPreviousKenoDrawings", [=] { return Make<LoadPreviousKenoDrawingsService>(G); },
         "/api/1.0/keno/load-previous-drawings", V2({}), With({104})},
        {"LoadKenoRecentWinners", [] { return Make<LoadKenoRecentWinnersService>(); },
         "/api/1.0/keno/get-winners", V2({}, false), With({104})},
        {"LoadKenoWeeklyEntries", [=] { return Make<LoadKenoWeeklyEntriesService>(G); },
         "/api/1.0/keno/get-weekly-entries", V2({}), With({104})},
        {"LoadKenoLeaderboard", [=] { return Make<LoadKenoLeaderboardService>(G, "a@b.c"); },
         "/api/1.0/keno/get-daily-leaderboad", V2({}), With({104})},
        {"GetSlotMachine", [=] { return Make<GetSlotMachineService>(G); }, "/api/1.0/slots/get-machine",
         V2({}), With({104, 312, 106})},
        {"SpinSlotMachine", [=] { return Make<SpinSlotMachineService>(G, "a@b.c", 7, 5, 20); },
         "/api/1.0/slots/spin-machine", V2({"machineId", "bet", "paylineCount"}), With({104, 312})},
        {"CompleteSlotMachine", [] { return Make<CompleteSlotMachineService>(7, 8); },
         "/api/1.0/slots/finish-machine", V2({"machineId", "pathGameSetItemId"}), With({104, 312, 106})},
        {"SlotMachineMoreCoins", [=] { return Make<SlotMachineMoreCoinsService>(7, G, "a@b.c"); },
         "/api/1.0/slots/get-coins", V2({"machineId"}), BASE},
        {"SubmitCasualSlotsScore", [] { return Make<SubmitCasualSlotsScoreService>(7); },
         "/api/1.0/slots/submit-machine", V2({"machineId"}), With({106})},
        {"SlotsPaytable",
         [=] { return Make<SlotsPaytableService>(G, 7); },
         "/api/1.0/paytable-data",
         V2({"machine-id"}),
         With({100}),
         false,
         {{"machine-id", "7"}}},
    };
}

// Gives these tests their own suite name; server, SignIn and CallAndWait come from the fixture.
class EndpointCatalogueTest : public Vexlo::Testing::GameServerFixture {};

// A failed EXPECT lets the remaining rows run; a failed ASSERT on the request count ends the whole
// test.
TEST_F(EndpointCatalogueTest, EveryEndpointCallsItsPathWithItsParametersInOrderAndAcceptsItsCodes) {
    for (const auto& c : Cases()) {
        // Adds the row's name to each failure message, as all rows share the same lines below.
        SCOPED_TRACE(c.name);
        // Without this the requests of earlier rows would stay in the record and break the count
        // of one.
        server->Http().ClearReceived();
        SignIn();  // the user loads replace the player
        // Built only now, so a constructor that reads the current player sees the one just signed
        // in.
        auto service = c.make();
        // The cast gives null for a 1.0 service and so skips the check.
        if (auto v2 = std::dynamic_pointer_cast<BaseLotto20Service>(service)) {
            // Compares whole sets, so a code too many fails just as a missing one does.
            EXPECT_EQ(v2->ValidErrorCodes(), c.codes);
        }
        auto outcome = CallAndWait(service);
        EXPECT_TRUE(outcome.succeeded);
        auto received = server->Http().Received();
        // Stops before received[0] would read past the end of an empty list, and also catches a
        // call sent twice.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, c.post ? "POST" : "GET");
        EXPECT_EQ(received[0].path, c.path);
        // Each call is expected to put cb ahead of all else, which is why the rows leave it out.
        Keys expected = {"cb"};
        expected.insert(expected.end(), c.query.begin(), c.query.end());
        EXPECT_EQ(received[0].QueryKeys(), expected);
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(received[0].Query(key), value) << key;
        // In the one POST row the player's ids are expected in the form instead of the query,
        // whose keys are just cb and requestId.
        if (c.post) {
            std::vector<std::string> fields;
            for (const auto& [k, v] : received[0].FormFields())
                fields.push_back(k);
            // The extra parentheses keep the preprocessor from splitting the macro argument at the
            // comma inside the braces.
            EXPECT_EQ(fields, (Keys{"gmt", "emh"}));
        }
        // Validity is a method on 2.0 services and a field on 1.0 ones, hence the two casts.
        if (auto v2 = std::dynamic_pointer_cast<BaseLotto20Service>(service)) {
            EXPECT_TRUE(v2->IsValidResponse());
        }
        if (auto v1 = std::dynamic_pointer_cast<BaseLottoService>(service)) {
            EXPECT_TRUE(v1->IsValidResponse);
        }
    }
}

TEST_F(EndpointCatalogueTest, DailyShareCreditsItsTokensToThePlayer) {
    // Held across the call, so the tokens and the collected flag must land on this same player
    // object.
    const auto user = Vexlo::Lotto::AppContent::Instance()->UserData();
    // The balance is compared with its value before the call, so the player's starting amount does
    // not matter.
    const uint64_t before = user->TokensBalance();
    EXPECT_TRUE(CallAndWait(Make<ClaimDailyShareService>()).succeeded);
    EXPECT_TRUE(user->HasCollectedDailyShare());
    EXPECT_EQ(user->TokensBalance(), before + 1000);
}

TEST_F(EndpointCatalogueTest, SecretsAreSentButNeverShown) {
    // The scripted 404 makes the load fail, so that OnFailure runs and the address and log are
    // read at that point.
    server->Http().ScriptNext("/api/1.0/auth/load-facebook-user", Vexlo::DevServer::Answer::Status(404));
    // The third argument is sent as fbBusinessId; its distinctive text is what the searches below
    // look for.
    auto load = Make<LoadFacebookUserDataService>("G-1", "a@b.c", "BT-SECRET", std::nullopt, std::nullopt,
                                                  std::nullopt, std::nullopt, false);
    std::string shownURL, shownLog;
    // Capturing by reference works since load and both strings outlive CallAndWait; it also keeps
    // the service from holding a pointer to itself.
    load->OnFailure.Add([&] {
        shownURL = load->CalledURL();
        shownLog = load->DebugLog();
    });
    EXPECT_TRUE(CallAndWait(load).failed);
    // The server must still get the real value, since only the shown texts hide it.
    EXPECT_EQ(server->Http().Received().at(0).Query("fbBusinessId"), "BT-SECRET");
    // Also proves that the handler ran: a shownURL left empty would pass the searches for the
    // secret but fails here.
    EXPECT_NE(shownURL.find("fbBusinessId="), std::string::npos);
    EXPECT_EQ(shownURL.find("BT-SECRET"), std::string::npos);
    EXPECT_EQ(shownLog.find("BT-SECRET"), std::string::npos);
    // Covers what the engine logged as well, not only the texts that the service returns.
    for (const auto& line : Engine::Log::Lines())
        EXPECT_EQ(line.text.find("BT-SECRET"), std::string::npos) << line.text;
}

}  // namespace
