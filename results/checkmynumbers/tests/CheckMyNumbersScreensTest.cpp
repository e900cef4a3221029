/*
 * Opens the number-checking screens on a stepped clock with a local server and inspects the
 * widgets they build. Most tests script one drawing, open the results screen for a made-up game,
 * wait until the answer has arrived and then read rows, labels and colours from the scene. Others
 * go on from there by tapping through to the menu, the match key or the help screen, or by
 * creating single cells under the open screen. The fixture supplies the lobby jackpot and the
 * payout tables on which the expected amounts rest. Scripting must come before opening, because
 * the first drawing is requested as the screen opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "games/lotto/records/LottoModeGamePlayVO.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemView.h"
#include "results/checkmynumbers/CheckMyNumbersPowerNumberBallObject.h"
#include "results/checkmynumbers/CheckMyNumbersResultsBar.h"
#include "results/checkmynumbers/CheckMyNumbersResultsCellContainer.h"
#include "results/checkmynumbers/CheckMyNumbersResultsInitData.h"
#include "results/checkmynumbers/CheckMyNumbersResultsNumberObject.h"
#include "results/checkmynumbers/CheckMyNumbersResultsSpacerObject.h"
#include "results/checkmynumbers/CheckMyNumbersScrollerController.h"
#include "results/checkmynumbers/MatchKeyColumnLayout.h"
#include "results/checkmynumbers/MatchKeyElement.h"
#include "results/checkmynumbers/MultiplierMatchKeyContentCell.h"
#include "results/checkmynumbers/MultiplierResultsCashCell.h"
#include "results/checkmynumbers/MultiplierResultsHeaderCell.h"
#include "results/checkmynumbers/PowerNumberResultsCashAndTokensCell.h"
#include "results/checkmynumbers/PowerNumberResultsHeaderCell.h"
#include "results/checkmynumbers/StandardMatchKeyContentCell.h"
#include "results/checkmynumbers/StandardMatchKeyHeader.h"
#include "results/checkmynumbers/StandardResultsCashAndTokensCell.h"
#include "results/checkmynumbers/StandardResultsHeaderCell.h"
#include "results/checkmynumbers/StandardResultsNoEntryCell.h"
#include "results/checkmynumbers/StandardResultsTokensCell.h"
#include "results/checkmynumbers/VIPPickedNumberCashAndTokensCell.h"
#include "results/checkmynumbers/VIPPickedNumberTokensCell.h"
#include "results/checkmynumbers/ViewCheckMyNumbersHelpContent.h"
#include "results/checkmynumbers/ViewCheckMyNumbersHelpController.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyContent.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyController.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMenuContent.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMenuController.h"
#include "results/checkmynumbers/ViewCheckMyNumbersResultsContent.h"
#include "results/checkmynumbers/ViewCheckMyNumbersResultsController.h"
#include "server/data/AppDataVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/appmenu/AppMenuActions.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Tarsil::System::DateTime;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using namespace Vexlo::Lotto::CheckMyNumbers;

constexpr char TILE_PATH[] = "/api/2.0/lotto/check-my-numbers-tile";

// Holds the set-up shared by the tests, the helpers that open screens, and the builders for the
// JSON of a drawing.
class CheckMyNumbersScreensTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->Init();
        SignIn();
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_LottoCards", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_THIRTY_DAYS(), false);
        // The single lobby tile with a jackpot. It makes tile 2001 the marked game in the menu,
        // and its 1250000 is the amount shown there as $1,250,000.00.
        auto tile = Make<Vexlo::Lotto::Data::AppLobbyTileDataVO>();
        tile->TileID = 2001;
        tile->JackpotAmount = 1250000;
        AppContent::Instance()->StoreTileData({tile});
        // The configuration's payout tables, as the local server's configuration has them.
        auto app = AppContent::Instance();
        // Made only when absent, but the lotto-mode record below is replaced in any case, so the
        // tables hold exactly the four keys added here.
        if (!app->AppData) app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->GamePlayLottoMode = Make<Vexlo::Lotto::Data::LottoModeGamePlayVO>();
        auto& payouts = app->AppData->GamePlayLottoMode->PartialWinPayouts;
        // The position in these two tables is the number of matches. Three matches pay 20 tokens
        // and no cash; six pay 100 tokens in the first table would be wrong by one, so count from
        // 0: index 6 holds 500 tokens and 5 cash. The -1 at index 8 marks the jackpot.
        payouts.Add("Pick8", {0, 0, 10, 20, 50, 100, 500, 1000, 5000});
        payouts.Add("Pick8Cash", {0, 0, 0, 0, 0, 0, 5, 100, -1});
        // These two lists belong together by position: multiplier 2 pays 1000, 4 pays 2000, 5 pays
        // 2500 and 10 pays 5000. They must keep the same length and order.
        payouts.Add("Pick8MultiplierMultiplier", {2, 4, 5, 10});
        payouts.Add("Pick8MultiplierCash", {1000, 2000, 2500, 5000});
    }
    void TearDown() override {
        // The modal group is cleared before the view group, since a match key or help screen lies
        // over the results screen that opened it.
        for (const char* group : {"UGUI MODAL", "UGUI VIEW"})
            if (auto screen = Active(group)) screen->ClearSelf();
        // Gives the cleared screens time to finish closing before the base fixture is torn down.
        Advance(2);
        ScreenTest::TearDown();
    }

    static void RunTimedUntil(const std::function<bool()>& predicate, int frames = 1200) {
        // Stops after 1200 frames, or 20 seconds of stepped time. The short network wait in each
        // round gives the server a chance to answer before the next frame.
        for (int i = 0; i < frames && !predicate(); ++i) {
            Engine::WebRequest::WaitForNetwork(0.005);
            Engine::Runtime::Step(1.0 / 60.0);
        }
        // A failed assertion here leaves only this helper, not the calling test, so callers still
        // check a pointer before they rely on it where a crash could follow.
        ASSERT_TRUE(predicate());
    }

    // The menu as the app menu item opens it, laid out.
    std::shared_ptr<ViewCheckMyNumbersMenuController> OpenMenu() {
        Vexlo::Lotto::AppMenu::AppMenuActions::Run(
            Vexlo::Lotto::AppMenu::AppMenuActions::LOTTO_CHECK_MY_NUMBERS);
        std::shared_ptr<ViewCheckMyNumbersMenuController> menu;
        // The pointer is looked up afresh on each frame, because the menu becomes active only
        // after its own call has been answered, and its content appears later still.
        RunTimedUntil([&menu] {
            menu = std::dynamic_pointer_cast<ViewCheckMyNumbersMenuController>(Active("UGUI VIEW"));
            return menu && menu->Content();
        });
        return menu;
    }

    // The drawing date is 20 March and the earliest is 10 March, both at 19:00. A daily game
    // therefore offers 11 dates, both ends counted, which the dropdown test expects. The template
    // is a parameter because it is what selects the layout.
    static std::shared_ptr<CheckMyNumbersResultsInitData> Game(int32_t tileId,
                                                               const std::string& templateName,
                                                               const std::string& frequency = "daily") {
        return Make<CheckMyNumbersResultsInitData>(
            tileId, "Game", DateTime(2024, 3, 20, 19, 0, 0), DateTime(2024, 3, 10, 19, 0, 0), frequency,
            std::vector<int32_t>{1, 2}, std::vector<int32_t>{}, "", std::vector<std::string>{"Pick8"},
            std::vector<std::string>{"Pick8Cash"}, std::vector<std::string>{"Pick8MultiplierMultiplier"},
            std::optional<std::string>(templateName));
    }

    // A results screen for the game, shown and with its first drawing laid out.
    std::shared_ptr<ViewCheckMyNumbersResultsController> OpenResults(
        const std::shared_ptr<CheckMyNumbersResultsInitData>& game) {
        auto results = Manager()->Show(Make<ViewCheckMyNumbersResultsController>(game));
        // Content alone is not enough: it exists as soon as the prefab has loaded, while the
        // response data waits for the server's answer.
        RunTimedUntil([&results] { return results->Content() && results->Content()->ResponseData(); });
        // Half a second is longer than the 0.3 of the content's fade time, so the overlay has
        // finished fading before alpha is checked.
        Advance(0.5);
        return results;
    }

    // The components of a kind on screen in the row area and among the bar's balls, in order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> Rows(const ViewCheckMyNumbersResultsContent& content) {
        // Searches the row area first and the ball container second, which fixes the order of the
        // result. Components of derived classes are found as well, so asking for a token row also
        // returns cash-and-tokens rows.
        std::vector<std::shared_ptr<T>> out;
        for (const auto& area :
             {content.m_CellContainer->ScrollArea, content.m_ResultsBar->StandardNumberBallContainer})
            for (const auto& c : area->sceneObject()->template GetComponentsInChildren<T>())
                if (!c->IsDisposed() && !c->SceneObject()->IsDestroyed()) out.push_back(c);
        return out;
    }

    // The number lists are pasted in as written, so they must already be comma-separated, and an
    // empty one gives an empty JSON array. The played time is in milliseconds since the epoch.
    static std::string Entry(const std::string& numbers, const std::string& secondary, int64_t played,
                             int tokens, int cash, const std::string& multiplier = "") {
        return "{\"userNumbers\":[" + numbers + "],\"userSecondaryNumbers\":[" + secondary +
               "],\"datePlayed\":" + std::to_string(played) + ",\"tokenAward\":" + std::to_string(tokens) +
               ",\"cashAward\":" + std::to_string(cash) + ",\"multiplier\":\"" + multiplier + "\"}";
    }
    // Produces a full answer with eight fixed winning numbers and the drawing date of 20 March
    // 2024, 23:00 UTC. The token keys come with their own quotes because they go straight into the
    // JSON.
    static std::string Drawing(const std::string& templateName, const std::string& secondary,
                               const std::vector<std::string>& entries,
                               const std::string& tokenKeys = "\"Pick8\"") {
        std::string list;
        // The comma is put in front of an entry once the list has text, so there is none at the
        // start or the end and no entries leave a valid empty array.
        for (const auto& e : entries)
            list += (list.empty() ? "" : ",") + e;
        return R"({"tile":{"tileId":5,"template":")" + templateName +
               R"(","drawingDate":1710975600000,"winningNumbers":[1,2,3,4,5,6,7,8],"secondaryWinningNumbers":[)" +
               secondary + "],\"tokenPayoutKeys\":[" + tokenKeys +
               "],\"cashPayoutKeys\":[\"Pick8Cash\"],\"entries\":[" + list + "]}}";
    }
};

// Eastern 2024-03-12 10:00 and 14:00 (both EDT), and 2024-03-13 10:00.
constexpr int64_t DAY_A_MORNING = 1710252000000;
constexpr int64_t DAY_A_AFTERNOON = 1710266400000;
constexpr int64_t DAY_B_MORNING = 1710338400000;

// Goes in through the app menu action and not through the command, so the route a player takes is
// covered too. No answer is scripted, so the three games are those of the local server, the first
// of them being the tile with the stored jackpot.
TEST_F(CheckMyNumbersScreensTest, TheAppMenuItemOpensTheMenuWithEveryGameAndThePowerPrizeJackpot) {
    auto menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const auto& content = *menu->Content();
    EXPECT_EQ(content.m_TitleLabel->text(), "Check My Numbers");
    EXPECT_EQ(content.m_InstructionLabel->text(), "Tap on a tile to Check Your Numbers and see if You Won!");
    EXPECT_EQ(content.m_LobbyButtonLabel->text(), "LOBBY");
    EXPECT_TRUE(content.m_ParticleGrid->activeSelf());
    const auto& scroller = *content.m_ScrollerController;
    ASSERT_EQ(scroller.Cells().size(), 3u);
    // Checked before any further time passes: the textures must already be there when the cells
    // are laid out, not arrive afterwards.
    EXPECT_NE(scroller.Cells()[0]->m_Background->texture(), nullptr) << "images fetched before the layout";
    EXPECT_TRUE(scroller.Cells()[0]->m_VevazEdedeTotal->sceneObject()->activeSelf());
    EXPECT_EQ(scroller.Cells()[0]->m_VevazEdedeTotal->text(), "$1,250,000.00");
    EXPECT_FALSE(scroller.Cells()[1]->m_VevazEdedeTotal->sceneObject()->activeSelf());
    // The scroller fades in over the loading message, so the two alpha values are read only after
    // this pause.
    Advance(0.4);
    EXPECT_FLOAT_EQ(scroller.m_ScrollingGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(scroller.m_LoadingMessage->alpha(), 0);
    // The expected position depends on the width of the view, so it is worked out and not fixed: a
    // view 1000 wide gives 200.
    const float view = scroller.m_ScrollerController->viewport()->rect().width;
    EXPECT_FLOAT_EQ(scroller.m_ScrollerController->content()->anchoredPosition().x, view * 0.5f - 300)
        << "the first game stands centred";
    EXPECT_EQ(scroller.Settings().Spacing, 10);
    EXPECT_TRUE(scroller.Settings().Loop);
}

// Follows the round trip from menu to results and back. The greeting uses only the first word of
// the full name set here. The menu controller that comes back must be a new one, as the first was
// disposed when the results took its place.
TEST_F(CheckMyNumbersScreensTest, TappingATileOpensItsResultsInPlaceOfTheMenuAndBackBuildsTheMenuAgain) {
    AppContent::Instance()->PendingLocalLoadUserData->SetFullName(std::string("Ada Lovelace"));
    auto menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Content()->m_GreetingLabel->text(), "Hi, Ada!");
    Advance(1);
    // A copy of the list, so the second cell can still be reached by index while the tap starts to
    // take the menu down.
    const auto cells = menu->Content()->m_ScrollerController->Cells();
    ASSERT_EQ(cells.size(), 3u);
    Tap(cells[1]->m_Button);
    std::shared_ptr<ViewCheckMyNumbersResultsController> results;
    RunTimedUntil([&results] {
        results = std::dynamic_pointer_cast<ViewCheckMyNumbersResultsController>(Active("UGUI VIEW"));
        return results && results->Content() && results->Content()->ResponseData();
    });
    EXPECT_TRUE(menu->IsDisposed()) << "the results replace the menu";
    EXPECT_EQ(results->MenuData()->TileId, 2002);
    EXPECT_EQ(results->MenuData()->Name, "Lucky Lines");
    Advance(0.5);
    Tap(results->Content()->m_BackButton);
    std::shared_ptr<ViewCheckMyNumbersMenuController> again;
    RunTimedUntil([&again] {
        again = std::dynamic_pointer_cast<ViewCheckMyNumbersMenuController>(Active("UGUI VIEW"));
        return again && again->Content();
    });
    // The old pointer is still held by this test, so its address cannot be reused and the
    // comparison really proves a new object.
    EXPECT_NE(again, menu);
}

// Works on the date calculation alone, with no screen. Both ends count: daily with 10 days back
// gives 11 dates, and 0 days back gives 1. Weekly with 20 days back gives days 0, 7 and 14,
// because 21 would pass the earliest date. An earliest date after the drawing, or a frequency that
// is not known, gives none.
TEST_F(CheckMyNumbersScreensTest, DrawingDatesRunFromTheNewestBackToTheEarliestAtMostThirtyOne) {
    struct Case {
        const char* frequency;
        int earliestDaysBack;
        size_t count;
        int lastDaysBack;
    };
    // The capital letter in "Weekly" is deliberate input: it must be accepted like the lower-case
    // form.
    const Case cases[] = {{"daily", 40, 31, 30}, {"daily", 10, 11, 10}, {"Weekly", 0, 1, 0},
                          {"weekly", 20, 3, 14}, {"daily", -1, 0, 0},   {"monthly", 30, 0, 0},
                          {"", 30, 0, 0}};
    const DateTime drawing(2024, 3, 20, 19, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " " + std::to_string(c.earliestDaysBack));
        CheckMyNumbersMenuItemData item;
        item.DrawingFrequency = c.frequency;
        item.DrawingDate = drawing;
        item.EarliestDrawingDate = drawing.AddDays(-c.earliestDaysBack);
        const auto dates = ViewCheckMyNumbersResultsContent::DrawingDates(item);
        ASSERT_EQ(dates.size(), c.count);
        // front() and back() may not be called on an empty vector, and such cases have nothing
        // more to compare.
        if (dates.empty()) continue;
        EXPECT_EQ(dates.front(), drawing);
        EXPECT_EQ(dates.back(), drawing.AddDays(-c.lastDaysBack));
    }
}

// The four entries take the award cases in turn. Cash of -1 is the jackpot and hides the 5000
// tokens; 500 tokens with 100 cash needs the two-part row; 1250 tokens alone uses the plain row;
// and the last has no picked numbers. Entry order must be kept, as the checks go by index.
TEST_F(CheckMyNumbersScreensTest, AStandardDrawingShowsItsBallsAndOneRowPerEntryByItsAward) {
    server->Http().ScriptNext(
        TILE_PATH,
        Answer::Json(Drawing("standard", "",
                             {Entry("1,2,3,4,5,6,7,8", "", DAY_A_MORNING, 5000, -1),
                              Entry("3,17,22", "", DAY_A_MORNING, 500, 100),
                              Entry("9", "", DAY_A_MORNING, 1250, 0), Entry("", "", DAY_A_MORNING, 10, 0)})));
    auto results = OpenResults(Game(5, "standard"));
    ASSERT_NE(results, nullptr);
    const auto& content = *results->Content();
    EXPECT_EQ(content.m_DrawDateDropDown->options().size(), 11u);
    EXPECT_EQ(content.m_DrawDateDropDown->options()[0].text, "March 20, 2024");
    EXPECT_TRUE(content.m_DrawDateDropDown->enabled());
    EXPECT_FALSE(content.m_NoDrawing->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(content.m_LoadingOverlay->alpha(), 0);
    // Counts the drawn balls in the results bar, which is why the helper searches that container
    // too. The drawing has eight winning numbers.
    EXPECT_EQ(Rows<CheckMyNumbersPowerNumberBallObject>(content).size(), 8u);
    EXPECT_FALSE(content.m_ResultsBar->PowerNumberBall->SceneObject()->activeSelf()) << "no power number";
    EXPECT_EQ(content.m_ResultsBar->m_DrawnDateLabel->text(), "DRAWN ON: 3/20/2024");

    // All four entries were played on the same day, and one header stands above them.
    const auto headers = Rows<StandardResultsHeaderCell>(content);
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0]->m_DateLabel->text(), "3/20/2024 - PICKED NUMBERS");
    const auto singles = Rows<StandardResultsTokensCell>(content);
    // The cash-and-tokens row is a single-award row too; four entry rows in all.
    ASSERT_EQ(singles.size(), 4u);
    // The first entry in the JSON is the first row. Its label replaces the whole award, so both
    // the amount and its caption must be inactive, not just empty.
    const auto& jackpot = *singles[0];
    EXPECT_TRUE(jackpot.m_JackpotLabel->sceneObject()->activeSelf());
    EXPECT_FALSE(jackpot.m_TokenAmount->sceneObject()->activeSelf()) << "a jackpot row shows only its label";
    EXPECT_FALSE(jackpot.m_TokensLabel->sceneObject()->activeSelf());
    // The cast tells the two row kinds apart: it fails if the second entry was given the plain
    // row.
    auto both = std::dynamic_pointer_cast<StandardResultsCashAndTokensCell>(singles[1]);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->m_TokenAmount->text(), "500");
    EXPECT_EQ(both->m_CashAmount->text(), "$100*");
    EXPECT_EQ(both->m_CashLabel->text(), "CASH");
    // Winning cash changes the look of the row as well as its text, including the colour of the
    // picked numbers checked further down.
    EXPECT_EQ(both->m_AwardCellBackground->color(), BaseResultsCell::m_CashBGGreen);
    EXPECT_EQ(both->m_TokenAmount->color(), BaseResultsCell::m_CashTextGreen);
    EXPECT_FALSE(both->m_JackpotLabel->sceneObject()->activeSelf());
    EXPECT_EQ(singles[2]->m_TokenAmount->text(), "1,250");
    EXPECT_EQ(singles[2]->m_TokensLabel->text(), "TOKENS");
    EXPECT_EQ(singles[2]->m_AwardCellBackground->color(), BaseResultsCell::m_TokenBGGrey);
    // Numbers with separators between them: n numbers, n - 1 separators.
    const std::pair<size_t, size_t> counts[] = {{8, 7}, {3, 2}, {1, 0}, {0, 0}};
    // The last pair guards the lower edge: no numbers must give 0 separators, where a plain n - 1
    // would go below zero.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(singles[i]->PickedNumbers().size(), counts[i].first) << i;
        EXPECT_EQ(singles[i]->Spacers().size(), counts[i].second) << i;
    }
    EXPECT_EQ(singles[1]->PickedNumbers()[1]->m_NumberLabel->text(), "17");
    EXPECT_EQ(singles[1]->PickedNumbers()[1]->m_NumberLabel->color(), BaseResultsCell::m_CashTextGreen);
}

// The second entry carries 40 tokens, yet its award labels must stay as empty as those of the
// first. In such a game the single award is the cash, and neither entry won any.
TEST_F(CheckMyNumbersScreensTest, ACashOnlyGameShowsItsCashInTheSingleAwardRow) {
    server->Http().ScriptNext(
        TILE_PATH, Answer::Json(Drawing(
                       "standard", "",
                       {Entry("1", "", DAY_A_MORNING, 0, 0), Entry("2", "", DAY_A_MORNING, 40, 0)}, "")));
    auto results = OpenResults(Game(5, "standard"));
    const auto singles = Rows<StandardResultsTokensCell>(*results->Content());
    ASSERT_EQ(singles.size(), 2u);
    for (const auto& row : singles) {
        EXPECT_EQ(row->m_TokenAmount->text(), "") << "no cash won: empty award labels";
        EXPECT_EQ(row->m_TokensLabel->text(), "");
    }
    // The same row with cash shows it in the currency form.
    singles[0]->SetCash(250);
    EXPECT_EQ(singles[0]->m_TokenAmount->text(), "$250*");
    EXPECT_EQ(singles[0]->m_TokensLabel->text(), "CASH");
}

// Entries 1 and 2 fall on day A, entry 3 on day B and entry 4 on day A again. A header follows
// each change between neighbours, so the late return to day A gets its own and rows are not sorted
// by day. An entry without a power number repeats the last one seen: 7, 7, 3, 3.
TEST_F(CheckMyNumbersScreensTest, APowerPrizeDrawingGroupsRowsByPlayDayAndCarriesThePowerNumberDown) {
    server->Http().ScriptNext(
        TILE_PATH, Answer::Json(Drawing(
                       "vevazEdede", "7",
                       {Entry("1,2", "7", DAY_A_MORNING, 100, 0), Entry("3,4", "", DAY_A_AFTERNOON, 20, 50),
                        Entry("5,6", "3", DAY_B_MORNING, 10, 0), Entry("7,8", "", DAY_A_MORNING, 5, 0)})));
    auto results = OpenResults(Game(5, "vevazEdede", "weekly"));
    const auto& content = *results->Content();
    EXPECT_TRUE(content.m_ResultsBar->PowerNumberBall->SceneObject()->activeSelf());
    EXPECT_EQ(content.m_ResultsBar->PowerNumberBall->m_NumberLabel->text(), "7");
    EXPECT_TRUE(content.m_ResultsBar->m_PowerNumberLabel->sceneObject()->activeSelf());
    EXPECT_EQ(Rows<PowerNumberResultsHeaderCell>(content).size(), 3u) << "days A, A, B, A give three headers";
    // Sees both row kinds, since the cash-and-tokens row is also found as a token row. That keeps
    // the index equal to the entry's position.
    const auto rows = Rows<PowerNumberResultsTokensCell>(content);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> powers;
    for (const auto& row : rows)
        powers.push_back(row->m_PowerNumberLabel->text());
    EXPECT_EQ(powers, (std::vector<std::string>{"7", "7", "3", "3"}));
    // The second entry won 50 cash and is the one that needs the two-part row; a null result means
    // the plain row was used.
    auto cash = std::dynamic_pointer_cast<PowerNumberResultsCashAndTokensCell>(rows[1]);
    ASSERT_NE(cash, nullptr) << "cash won gives the cash-and-tokens row";
    EXPECT_EQ(cash->m_CashAmount->text(), "$50*");
    EXPECT_EQ(cash->m_TokenAmount->text(), "20");
}

// The multiplier travels as the text "5" and is shown as 5X. The cash of 2500 appears in the label
// named for tokens, with the caption below it saying CASH.
TEST_F(CheckMyNumbersScreensTest, AMultiplierDrawingShowsEachEntrysMultiplier) {
    server->Http().ScriptNext(
        TILE_PATH, Answer::Json(Drawing("multiplier", "", {Entry("1,2", "", DAY_A_MORNING, 0, 2500, "5")})));
    auto results = OpenResults(Game(5, "multiplier"));
    const auto rows = Rows<MultiplierResultsCashCell>(*results->Content());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_MultiplierLabel->text(), "5X");
    EXPECT_EQ(rows[0]->m_TokenAmount->text(), "$2,500*");
    EXPECT_EQ(rows[0]->m_TokensLabel->text(), "CASH");
    EXPECT_EQ(Rows<MultiplierResultsHeaderCell>(*results->Content()).size(), 1u);
}

// Both answers lead to the same picture, because a failed call is turned into a drawing with no
// entries. The dropdown must be usable afterwards, so the player can still choose another date.
TEST_F(CheckMyNumbersScreensTest, ADrawingWithoutEntriesOrAFailedCallShowsDidNotPlay) {
    const Answer answers[] = {Answer::Json(Drawing("standard", "", {})), Answer::Status(500, "down")};
    for (const auto& answer : answers) {
        server->Http().ScriptNext(TILE_PATH, answer);
        auto results = OpenResults(Game(5, "standard"));
        const auto& content = *results->Content();
        const auto rows = Rows<StandardResultsNoEntryCell>(content);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->m_Textlbl->text(), "DID NOT PLAY!");
        EXPECT_TRUE(content.m_DrawDateDropDown->enabled());
        // The screen is cleared within the loop, so the second round opens a new one and cannot
        // count the row left by the first.
        results->ClearSelf();
        Advance(1);
    }
}

// Guards against a slow answer overwriting a newer choice. The first drawing has one row, and so
// does the answer for the abandoned date, while the last choice has three: a final count of 3
// shows which answer was laid out.
TEST_F(CheckMyNumbersScreensTest, OnlyTheLatestDateRequestFillsTheScreen) {
    server->Http().ScriptNext(TILE_PATH,
                              Answer::Json(Drawing("standard", "", {Entry("1", "", DAY_A_MORNING, 1, 0)})));
    auto results = OpenResults(Game(5, "standard"));
    auto& content = *results->Content();
    ASSERT_EQ(Rows<StandardResultsTokensCell>(content).size(), 1u);
    // Two dates chosen one after the other: the first answer arrives after the second was asked.
    server->Http().ScriptNext(TILE_PATH,
                              Answer::Json(Drawing("standard", "", {Entry("1", "", DAY_A_MORNING, 1, 0)})));
    server->Http().ScriptNext(TILE_PATH, Answer::Json(Drawing("standard", "",
                                                              {Entry("1", "", DAY_A_MORNING, 1, 0),
                                                               Entry("2", "", DAY_A_MORNING, 2, 0),
                                                               Entry("3", "", DAY_A_MORNING, 3, 0)})));
    // Taken after the first drawing is complete, so only lines caused by the two date changes are
    // compared.
    const int errorsBefore = ErrorLines();
    // Setting the value starts the request inside the call, so the current request can be read on
    // the next line.
    content.m_DrawDateDropDown->SetValue(1);
    // Keeping the first command alive means the second cannot take over its address, so the
    // inequality below is reliable.
    const auto first = content.CurrentRequest();
    content.m_DrawDateDropDown->SetValue(2);
    EXPECT_NE(content.CurrentRequest(), first);
    EXPECT_TRUE(content.SpawnedObjects().empty()) << "the old rows go at once";
    RunTimedUntil([&content] { return !content.SpawnedObjects().empty(); });
    // Extra time in which an answer to the abandoned request could still arrive and add or replace
    // rows, before they are counted.
    Advance(1);
    EXPECT_EQ(Rows<StandardResultsTokensCell>(content).size(), 3u);
    EXPECT_EQ(ErrorLines(), errorsBefore) << "the abandoned date's answer reaches nobody";
}

// Token rows run from 1 to 8 matches and take their amounts from index 1 onwards of the token
// table, so index 0 is not shown. Cash rows appear only for 6, 7 and 8, where the cash table is
// not zero. That gives 8 + 3 = 11 rows.
TEST_F(CheckMyNumbersScreensTest, TheMatchKeyOfAStandardGameListsTokenRowsThenTheCashRowsThatPay) {
    auto results = OpenResults(Game(5, "standard"));
    Tap(results->Content()->m_MatchKeyButton);
    std::shared_ptr<ViewCheckMyNumbersMatchKeyController> key;
    // The table is built after the content appears, so the wait also asks for more than four
    // children under the visuals.
    RunTimedUntil([&key] {
        key = std::dynamic_pointer_cast<ViewCheckMyNumbersMatchKeyController>(Active("UGUI MODAL"));
        return key && key->Content() && key->Content()->m_Visuals->childCount() > 4;
    });
    const auto& visuals = key->Content()->m_Visuals;
    auto header = visuals->sceneObject()->GetComponentInChildren<StandardMatchKeyHeader>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->m_PickHeaderLabel->text(), "PICK 8");
    EXPECT_TRUE(header->m_TokensIcon->sceneObject()->activeSelf());
    EXPECT_FALSE(header->m_CashIcon->sceneObject()->activeSelf());
    std::vector<std::string> ids, awards;
    std::vector<bool> tinted, jackpots;
    for (const auto& row : visuals->sceneObject()->GetComponentsInChildren<StandardMatchKeyContentCell>()) {
        ids.push_back(row->m_ContentID->text());
        awards.push_back(row->m_AwardLabel->text());
        // Rows are told apart by background: the expected list is dark for 2, 4, 6 and 8 in the
        // token part and again for 6 and 8 in the cash part.
        tinted.push_back(row->m_Background->color() == ViewCheckMyNumbersMatchKeyContent::m_DarkGrey);
        jackpots.push_back(row->m_JackpotImage->sceneObject()->activeSelf());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "6", "7", "8"}));
    ASSERT_EQ(awards.size(), 11u);
    // The last award belongs to the -1 in the cash table, whose label text carries no meaning
    // here, so it is dropped and ten awards are compared.
    awards.pop_back();  // the jackpot row shows its icon instead
    EXPECT_EQ(awards, (std::vector<std::string>{"0", "10", "20", "50", "100", "500", "1,000", "5,000", "$5*",
                                                "$100*"}));
    EXPECT_EQ(tinted,
              (std::vector<bool>{false, true, false, true, false, true, false, true, true, false, true}));
    EXPECT_EQ(jackpots, (std::vector<bool>{false, false, false, false, false, false, false, false, false,
                                           false, true}));
    EXPECT_EQ(key->Content()->m_SubtitleLabel->text(),
              "Find out if you Won Cash or Scored Tokens by checking the Match Key below!");
    Tap(key->Content()->m_BackButton);
    Advance(1);
    EXPECT_EQ(Active("UGUI MODAL"), nullptr) << "back clears the match key";
}

// Pairs the two multiplier tables by position. The tint goes by the multiplier's value and not by
// the row's place: 2, 4 and 10 are even and dark, 5 is odd and plain.
TEST_F(CheckMyNumbersScreensTest, TheMatchKeyOfAMultiplierGameListsEachMultiplierWithItsPayout) {
    auto results = OpenResults(Game(5, "multiplier"));
    // The multiplier game's keys.
    results->MenuData()->CashPayoutKeys = {"Pick8MultiplierCash"};
    // The cash key has to be changed before the tap, because the controller copies the keys into
    // the match key's data when the button is pressed.
    Tap(results->Content()->m_MatchKeyButton);
    std::shared_ptr<ViewCheckMyNumbersMatchKeyController> key;
    RunTimedUntil([&key] {
        key = std::dynamic_pointer_cast<ViewCheckMyNumbersMatchKeyController>(Active("UGUI MODAL"));
        return key && key->Content() && key->Content()->m_Visuals->childCount() > 4;
    });
    std::vector<std::string> rows;
    std::vector<bool> tinted;
    for (const auto& row :
         key->Content()->m_Visuals->sceneObject()->GetComponentsInChildren<MultiplierMatchKeyContentCell>()) {
        rows.push_back(row->m_ContentID->text() + " " + row->m_AwardLabel->text());
        tinted.push_back(row->m_Background->color() == ViewCheckMyNumbersMatchKeyContent::m_DarkGrey);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"2X $1,000*", "4X $2,000*", "5X $2,500*", "10X $5,000*"}));
    EXPECT_EQ(tinted, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(key->Content()->m_SubtitleLabel->text(),
              "Find out how much you could win if you match all 8 numbers by checking the multiplier Match "
              "Key below!");
}

// "Standard" with a capital is not the template "standard", so no table is built. The title must
// be set all the same, which shows that an unknown template does not stop the rest of the screen.
TEST_F(CheckMyNumbersScreensTest, AnUnknownTemplateBuildsNoTableButStillSetsTheTitle) {
    const int before = ErrorLines();
    auto results = OpenResults(Game(5, "Standard"));
    Tap(results->Content()->m_MatchKeyButton);
    std::shared_ptr<ViewCheckMyNumbersMatchKeyController> key;
    // Waits for the title, because no rows will ever appear that could show that the screen is
    // ready.
    RunTimedUntil([&key] {
        key = std::dynamic_pointer_cast<ViewCheckMyNumbersMatchKeyController>(Active("UGUI MODAL"));
        return key && key->Content() && key->Content()->m_TitleLabel->text() == "Match Number Key";
    });
    EXPECT_EQ(key->Content()
                  ->m_Visuals->sceneObject()
                  ->GetComponentsInChildren<StandardMatchKeyContentCell>()
                  .size(),
              0u);
    // The count starts before the results screen opens, and that screen gets the same game, so
    // more than one line is allowed.
    EXPECT_GE(ErrorLines() - before, 1) << "Unknown Card Type";
}

// The results controller already listens for this exit and closes the screen in its handler. The
// test adds a second listener and must hear exactly one event, so closing the screen must not
// raise the exit again.
TEST_F(CheckMyNumbersScreensTest, TheHelpScreenClosesOnItsBackButtonOnce) {
    auto results = OpenResults(Game(5, "standard"));
    Tap(results->Content()->m_HelpButton);
    std::shared_ptr<ViewCheckMyNumbersHelpController> help;
    RunTimedUntil([&help] {
        help = std::dynamic_pointer_cast<ViewCheckMyNumbersHelpController>(Active("UGUI MODAL"));
        return help && help->Content();
    });
    int exits = 0;
    help->OnExit.Add([&exits] { ++exits; });
    Advance(0.5);
    Tap(help->Content()->m_BackButton);
    // Leaves time for the closing to finish; the test's own pointer keeps the controller alive so
    // that its disposed state can still be read.
    Advance(1);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(help->IsDisposed());
    EXPECT_EQ(Active("UGUI MODAL"), nullptr);
}

}  // namespace

namespace {

// Builds the column on its own, outside the match key screen. A list of eight amounts is padded to
// nine, while seven or nine stay as they are. Zero amounts show as dashes. Cash is read from index
// 6 on, so three cash cells appear even when the list ends at index 7, the last one then showing
// dashes.
TEST_F(CheckMyNumbersScreensTest, AMatchKeyColumnPadsEightAmountsAndShowsCashFromSixMatchesOn) {
    auto results = OpenResults(Game(5, "standard"));
    const auto parent = results->Content()->m_Visuals;
    struct Case {
        std::vector<int32_t> tokens, cash;
        // Chooses between the two looks of a column: when set, amounts get a leading plus and the
        // other jackpot icon is used.
        bool pp;
        std::vector<std::string> tokenTexts, cashTexts;
        std::vector<bool> cashJackpot;
    };
    const Case cases[] = {
        {{0, 0, 10, 20, 50, 100, 500, 12345},
         {0, 0, 0, 0, 0, 0, 5, 100, -1},
         false,
         {"- - - -", "- - - -", "10", "20", "50", "100", "500", "12,345", "- - - -"},
         {"$5", "$100", ""},
         {false, false, true}},
        {{0, 0, 10, 20, 50, 100, 500, 12345, 7},
         {0, 0, 0, 0, 0, 0, 5, 100, -1},
         true,
         {"- - - -", "- - - -", "+ 10", "+ 20", "+ 50", "+ 100", "+ 500", "+ 12,345", "+ 7"},
         {"+ $5", "+ $100", ""},
         {false, false, true}},
        {{1, 2, 3, 4, 5, 6, 7},
         {0, 0, 0, 0, 0, 0, 9, 8},
         false,
         {"1", "2", "3", "4", "5", "6", "7"},
         {"$9", "$8", "- - - -"},
         {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens.size());
        auto column = Tarsil::AssetManagement::AssetManager::Instance()
                          ->CreateUnmanagedComponent<Vexlo::Lotto::UI::MatchKeyColumnLayout>(
                              "MatchKeyColumnElement_TProc.prefab");
        ASSERT_NE(column, nullptr);
        // Init takes the lists by reference and may extend them, so it is given copies and the
        // case data stays as it was for the size check below.
        auto tokens = c.tokens;
        auto cash = c.cash;
        column->Init(tokens, cash, parent, "TOKENS", "CASH", c.pp);
        EXPECT_EQ(tokens.size(), c.tokens.size() == 8 ? 9u : c.tokens.size()) << "the given list is extended";
        EXPECT_EQ(column->TokenHeaderLbl->text(), "TOKENS");
        std::vector<std::string> tokenTexts, cashTexts;
        std::vector<bool> cashJackpot;
        for (const auto& e : column->Elements()) {
            // Cash and token cells come in one list; the parent they hang under is what separates
            // them.
            const bool isCash = e->transform()->parent() == column->CashElementsParent;
            const bool jackpot = (c.pp ? e->PPJackpot : e->Jackpot)->activeSelf();
            EXPECT_FALSE((c.pp ? e->Jackpot : e->PPJackpot)->activeSelf())
                << "only the column's own jackpot icon";
            // A jackpot cell hides its amount label. It is read as empty text so that it can be
            // told from a cell showing dashes.
            const std::string text = e->AmountLbl->sceneObject()->activeSelf() ? e->AmountLbl->text() : "";
            (isCash ? cashTexts : tokenTexts).push_back(text);
            if (isCash) cashJackpot.push_back(jackpot);
        }
        EXPECT_EQ(tokenTexts, c.tokenTexts);
        EXPECT_EQ(cashTexts, c.cashTexts);
        EXPECT_EQ(cashJackpot, c.cashJackpot);
        // The column was created as an unmanaged component, so the test disposes of it before the
        // next case adds another.
        column->Dispose();
    }
}

// These cells bring their own sample content: Init alone writes the labels, the dates and eight
// drawn balls numbered 0 to 7. Picked numbers are the exception and need their own call. The
// second cell is expected in the green cash colours even though its cash ends at 0.
TEST_F(CheckMyNumbersScreensTest, TheVipSampleRowsFillThemselvesInBlackAndGold) {
    auto results = OpenResults(Game(5, "standard"));
    const auto parent = results->Content()->m_Visuals;
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    const std::string today = DateTime::Now().ToString();
    // The date is written at Init; a minute's turn between the two reads is not a fault.
    auto tokens =
        assets->CreateUnmanagedComponent<VIPPickedNumberTokensCell>("VIPPickedNumberTokensCell_TProc.prefab");
    ASSERT_NE(tokens, nullptr);
    // The cell is placed under a live screen before Init, so that it is set up within a real
    // layout.
    tokens->transform()->SetParent(parent, false);
    tokens->Init();
    EXPECT_EQ(tokens->m_LottoCardLabel->text(), "LOTTO CARD");
    EXPECT_EQ(tokens->m_LottoCardTotalLabel->text(), "$88,888");
    EXPECT_EQ(tokens->m_AwardLabel->text(), "AWARD");
    EXPECT_EQ(tokens->m_UserPickedDateHeaderLabel->text(), today + " - PICKED NUMBERS");
    EXPECT_EQ(tokens->m_DrawnDateLabel->text(), "DRAWN ON: " + today);
    EXPECT_EQ(tokens->m_TokensLabel->text(), "TOKENS");
    EXPECT_EQ(tokens->CashAmount, 888888);
    ASSERT_EQ(tokens->DrawnBalls().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tokens->DrawnBalls()[i]->CellNumber, i);
        EXPECT_EQ(tokens->DrawnBalls()[i]->m_NumberLabel->text(), std::to_string(i));
        EXPECT_TRUE(tokens->DrawnBalls()[i]->m_Ball->activeSelf());
        EXPECT_EQ(tokens->DrawnBalls()[i]->transform()->parent(), tokens->m_DrawnBallContainer);
    }
    EXPECT_EQ(tokens->m_AwardCellBackground->color(), VIPPickedNumberTokensCell::m_VIPBGBlack);
    // Written as fractions of 255 because colour channels run from 0 to 1.
    EXPECT_EQ(tokens->m_TokenAmount->color(), (Engine::Color{1, 212 / 255.0f, 93 / 255.0f, 1}));
    EXPECT_EQ(tokens->m_TokensLabel->color(), VIPPickedNumberTokensCell::m_VIPGold);
    EXPECT_TRUE(tokens->PickedNumbers().empty()) << "Init spawns no picked numbers";
    // Two numbers need one separator between them, the same rule as in the ordinary result rows.
    tokens->InitPickedNumbers({4, 9});
    ASSERT_EQ(tokens->PickedNumbers().size(), 2u);
    EXPECT_EQ(tokens->Spacers().size(), 1u);

    auto both = assets->CreateUnmanagedComponent<VIPPickedNumberCashAndTokensCell>(
        "VIPPickedNumberCashAndTokensCell_TProc.prefab");
    ASSERT_NE(both, nullptr);
    both->transform()->SetParent(parent, false);
    both->Init();
    EXPECT_EQ(both->m_CashLabel->text(), "CASH");
    EXPECT_EQ(both->m_CashAmount->text(), "$0*") << "it ends with no cash";
    EXPECT_EQ(both->CashAmount, 0);
    EXPECT_EQ(both->m_AwardCellBackground->color(), BaseResultsCell::m_CashBGGreen);
    EXPECT_EQ(both->m_CashAmount->color(), BaseResultsCell::m_CashTextGreen);
    EXPECT_EQ(both->DrawnBalls().size(), 8u);
    // The count is taken after Init, so a call with 0 is shown neither to add balls nor to remove
    // the eight already there.
    const size_t before = both->DrawnBalls().size();
    both->SpawnDrawnNumbers(0);
    EXPECT_EQ(both->DrawnBalls().size(), before) << "a count of 0 makes no ball";
    // The list is typed by the shared base class, so both cells can be disposed of in one loop.
    for (const auto& row : std::vector<std::shared_ptr<BaseResultsCell>>{tokens, both})
        row->Dispose();
}

}  // namespace
