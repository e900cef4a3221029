/*
 * Checks the winners feature from the JSON reply up to the cells on screen. The first tests read
 * replies directly, with no screen. The fixture's tests mostly open the real screen against the
 * local game server, wait for its content and advance time past play-in before looking at tabs,
 * lists and cells. Later ones bypass the server's data, either filling the content by hand or
 * building a bare list on a grid, to pin down padding, the entrance and cell sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/SerializationUtil.h"
#include "results/winners/CallLottoWinnersServiceCommand.h"
#include "results/winners/LottoWinnerCell.h"
#include "results/winners/LottoWinnerDataVO.h"
#include "results/winners/LottoWinnerVO.h"
#include "results/winners/LottoWinnersConstants.h"
#include "results/winners/LottoWinnersInitData.h"
#include "results/winners/LottoWinnersList.h"
#include "results/winners/LottoWinnersServiceResponseVO.h"
#include "results/winners/ShowLottoWinnersCommand.h"
#include "results/winners/TabViewController.h"
#include "results/winners/ViewLottoWinnersContent.h"
#include "results/winners/ViewLottoWinnersConteroller.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using namespace Vexlo::Lotto::Winners;
using Vexlo::Lotto::Data::PrizeType;

namespace {

constexpr const char* WINNERS = "/api/2.0/lotto/get-winners";

std::shared_ptr<LottoWinnerVO> ReadWinner(const std::string& json) {
    return Tarsil::Data::SerializationUtil::DeserializeFromJSONString<LottoWinnerVO>(json);
}

TEST(LottoWinnerVOTest, ThePrizeTypeFollowsTheAppsOneRule) {
    // Letter case and further words do not matter: "MONETARY" and "cash prize" are both cash. A
    // fragment such as "ash" is not enough, and the empty text falls to tokens.
    const std::vector<std::pair<std::string, PrizeType>> cases = {
        {"Cash", PrizeType::Cash},       {"MONETARY", PrizeType::Cash}, {"cash monetary", PrizeType::Cash},
        {"cash prize", PrizeType::Cash}, {"Tokens", PrizeType::Tokens}, {"", PrizeType::Tokens},
        {"ash", PrizeType::Tokens}};
    for (const auto& [text, type] : cases) {
        EXPECT_EQ(LottoWinnerVO::GetPrizeType(text), type) << text;
        // The same text goes through JSON as well, so the static rule and the deserializer cannot
        // drift apart.
        EXPECT_EQ(ReadWinner(R"({"prizeType": ")" + text + R"("})")->PrizeType, type) << text;
    }
    const auto missing = ReadWinner(R"({"prizeDescription": "500 Tokens", "source": "Vorav Avevi"})");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->PrizeType, PrizeType::Tokens) << "no prizeType reads as tokens";
    EXPECT_EQ(missing->PrizeDescription, "500 Tokens");
}

TEST(LottoWinnersResponseTest, MissingListsAreEmptyAnErrorCodeEmptiesAllAndNonObjectsAreLeftOut) {
    using Tarsil::Data::SerializationUtil;
    // The bare 7 is no object and is dropped, so two winners remain and "K." moves from index 2 to
    // index 1. The lists absent from the reply must come out empty.
    auto reply = SerializationUtil::DeserializeFromJSONString<LottoWinnersServiceResponseVO>(
        R"({"errorCode": 0, "dailyWinners": [{"name": "J."}, 7, {"name": "K.", "prizeType": "cash"}]})");
    ASSERT_EQ(reply->DailyWinners.size(), 2u);
    EXPECT_EQ(reply->DailyWinners[1]->PrizeType, PrizeType::Cash);
    EXPECT_TRUE(reply->InstantWinnersTop.empty());
    EXPECT_TRUE(reply->LottoWinners.empty());

    // The reply does carry a winner, so an empty list here proves that the error code wins over
    // the data.
    auto failed = SerializationUtil::DeserializeFromJSONString<LottoWinnersServiceResponseVO>(
        R"({"errorCode": 500, "dailyWinners": [{"name": "J."}]})");
    EXPECT_EQ(failed->ErrorCode, 500);
    EXPECT_TRUE(failed->DailyWinners.empty());

    // Goes back to the first, good reply: the conversion keeps the number, the order and the prize
    // type.
    const auto data = CallLottoWinnersServiceCommand::GetWinnerData(reply->DailyWinners);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1]->Name, "K.");
    EXPECT_EQ(data[1]->PrizeType, PrizeType::Cash);
}

// Name and location are fixed; prize, type, platform and source are what the cell tests vary.
std::shared_ptr<LottoWinnerDataVO> Winner(const std::string& prize, PrizeType type,
                                          const std::string& platform,
                                          const std::string& source = "Vorav Avevi") {
    return Make<LottoWinnerDataVO>(prize, type, source, "J.", "TX", platform);
}

// The winners screen against the local game server, opened as the app menu's item opens it.
class LottoWinnersScreenTest : public ScreenTest {
protected:
    // Waits for the content as well as the screen, since the content is set only after the prefab
    // has loaded. The second of time that follows completes play-in, after which the lists are
    // filled.
    std::shared_ptr<ViewLottoWinnersConteroller> OpenAndPlayIn() {
        Make<ShowLottoWinnersCommand>()->Execute();
        std::shared_ptr<ViewLottoWinnersConteroller> screen;
        WaitUntil([&] {
            screen = std::dynamic_pointer_cast<ViewLottoWinnersConteroller>(Active("UGUI VIEW"));
            return screen && screen->Content();
        });
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure does not
        // stop here and the callers assert again.
        EXPECT_TRUE(screen && screen->Content());
        Advance(1.0);
        return screen;
    }
    static std::vector<std::shared_ptr<LottoWinnerCell>> Cells(const ViewLottoWinnersContent& ui) {
        return ui.m_List->Cells();
    }
    // A missing object counts as not shown, and an inactive parent hides its children.
    static bool Shown(const std::shared_ptr<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    // Null when no tab bears the name.
    static std::shared_ptr<TabView> TabOf(const ViewLottoWinnersContent& ui, const std::string& name) {
        for (const auto& view : ui.m_TabViewController->m_TabViews)
            if (view->TabName() == name) return view;
        return nullptr;
    }
};

TEST_F(LottoWinnersScreenTest, OpensBehindTheLoaderOnTheDailyTabWithTheServersWinners) {
    Make<ShowLottoWinnersCommand>()->Execute();
    Frames(3);
    // Looked at after a few frames, while the screen is still being opened; the same check after
    // play-in expects the loader gone.
    EXPECT_TRUE(AppContent::Instance()->IsViewLottoLoaderShown());
    std::shared_ptr<ViewLottoWinnersConteroller> screen;
    WaitUntil([&] {
        screen = std::dynamic_pointer_cast<ViewLottoWinnersConteroller>(Active("UGUI VIEW"));
        return screen && screen->Content();
    });
    ASSERT_TRUE(screen && screen->Content());
    const auto requests = server->Http().ReceivedOn(WINNERS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // Only the presence of the parameter is checked, not its value.
    bool requestId = false;
    for (const auto& [key, value] : requests[0].query)
        requestId = requestId || key == "requestId";
    EXPECT_TRUE(requestId);
    Advance(1.0);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());

    const auto& ui = *screen->Content();
    EXPECT_EQ(ui.m_TitleLabel->text(), "Our Winners");
    EXPECT_EQ(ui.m_BackButtonLabel->text(), "BACK");
    EXPECT_EQ(ui.m_TabInstantWinnersSubtitleTopLabel->text(), "TOP WINNERS");
    EXPECT_EQ(ui.m_TabInstantWinnersSubtitleRecentLabel->text(), "RECENT WINNERS");
    EXPECT_TRUE(ui.m_BackButton->Interactable());
    EXPECT_EQ(ui.m_TabViewController->ActiveTabName(), LottoWinnersConstants::CATEGORY_DAILY_WINNERS);
    EXPECT_TRUE(Shown(TabOf(ui, "daily")->Container()));
    EXPECT_FALSE(Shown(TabOf(ui, "instant")->Container()));

    const auto cells = Cells(ui);
    // An assertion and not an expectation, because the next line reads the first cell.
    ASSERT_EQ(cells.size(), 1u);
    const auto& cell = *cells[0];
    EXPECT_EQ(cell.m_PrizeDescriptionLabel->text(), "Won $5,000* Vorav Avevi");
    EXPECT_EQ(cell.m_WinnerNameLabel->text(), "J.");
    EXPECT_EQ(cell.m_WinnerLocationLabel->text(), "TX");
    EXPECT_TRUE(Shown(cell.m_IconApp));
    EXPECT_FALSE(Shown(cell.m_IconMobile));
    // With an icon on show the label begins at a quarter of the width; the tablet cell further
    // down has none and begins at 0.098.
    EXPECT_FLOAT_EQ(cell.m_LabelContainer->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(cell.m_LabelContainer->offsetMin().x, 0);

    // The instant tab: 2 top winners padded to the 5 recent ones.
    auto instant = TabOf(ui, "instant");
    // The tap makes the whole round: tab controller, content, screen controller, then SetCategory,
    // which switches the tabs and fills the list.
    Tap(instant->Button());
    // Longer than the entrance's 0.5 seconds, so the list has arrived.
    Advance(0.6);
    EXPECT_EQ(ui.m_TabViewController->ActiveTabName(), "instant");
    EXPECT_TRUE(Shown(instant->Container()));
    const auto all = Cells(ui);
    ASSERT_EQ(all.size(), 10u);
    std::vector<float> alphas;
    for (const auto& c : all)
        alphas.push_back(c->m_CellCanvasGroup->alpha());
    // Indexes 2 to 4 are the placeholders: their cells exist and hold their places in the list at
    // alpha 0, which leaves the first recent winner at index 5.
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(all[5]->m_PrizeDescriptionLabel->text(), "Won $25* 3 of 6") << "\"Monetary\" is cash";
    EXPECT_FALSE(Shown(all[8]->m_IconApp) || Shown(all[8]->m_IconMobile) || Shown(all[8]->m_IconDesktop))
        << "a tablet has no icon";
    EXPECT_FLOAT_EQ(all[8]->m_LabelContainer->anchorMin().x, 0.098f);

    // The selected tab again: nothing moves.
    Advance(1.0);
    // Counted after a second of rest, so earlier tweens have run out. A real switch would start an
    // entrance and raise the count.
    const size_t tweens = Engine::Tweening::Tweens::ActiveCount();
    Tap(instant->Button());
    EXPECT_EQ(Engine::Tweening::Tweens::ActiveCount(), tweens);
    EXPECT_EQ(Cells(ui).size(), 10u);
}

TEST_F(LottoWinnersScreenTest, AFailedCallAndAnErrorCodeBothOpenTheScreenWithEveryTabEmpty) {
    // Both cases run in one test, so each round has to clear its screen at the end; otherwise the
    // next wait could find the old one still active.
    for (const char* which : {"failure", "error-code"}) {
        server->SetCase(WINNERS, which);
        auto screen = OpenAndPlayIn();
        ASSERT_TRUE(screen && screen->Content()) << which;
        const auto& ui = *screen->Content();
        for (const auto& [category, list] : ui.DataLookup())
            EXPECT_TRUE(list.empty()) << which << " " << category;
        EXPECT_TRUE(Cells(ui).empty());
        // The template that cells are made from must stay hidden too, or an empty tab would seem
        // to hold a winner.
        EXPECT_FALSE(Shown(ui.m_List->m_CellTemplate->SceneObject())) << which;
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
        Manager()->GetContentGroup("UGUI VIEW")->Clear();
        Advance(1.0);
    }
}

TEST_F(LottoWinnersScreenTest, AForcedLogoutAnswerShowsTheLogoutDialogAndNoWinners) {
    // Scripted before opening, because opening the screen sends the request. The answer includes a
    // winner, so empty lists show that none gets past the error code.
    server->Http().ScriptNext(
        WINNERS, Vexlo::DevServer::Answer::Json(
                     R"({"errorCode": 207, "dailyWinners": [{"name": "J.", "prizeType": "Cash"}]})"));
    auto screen = OpenAndPlayIn();
    ASSERT_TRUE(screen && screen->Content());
    const auto& requests = AppContent::Instance()->DialogRequests();
    // Has to stop the test on failure: back() on an empty container is undefined.
    ASSERT_FALSE(requests.empty()) << "the forced logout";
    EXPECT_EQ(requests.back().kind, AppContent::DialogRequest::Kind::Generic);
    for (const auto& [category, list] : screen->Content()->DataLookup())
        EXPECT_TRUE(list.empty()) << category;
}

// The list and cells on the screen's layout, filled by hand.
TEST_F(LottoWinnersScreenTest, CellsPadSizeAndFadeInAsTheListAsks) {
    auto screen = OpenAndPlayIn();
    ASSERT_TRUE(screen && screen->Content());
    auto& ui = *screen->Content();
    using List = ViewLottoWinnersContent::WinnerList;
    // Five top winners against two recent ones: the longer length is 5, nothing is padded, and 5 +
    // 2 gives 7 cells with the recent ones at 5 and 6.
    List top, recent;
    for (int i = 0; i < 5; ++i)
        top.push_back(Winner("500 Tokens", PrizeType::Tokens, "mobile"));
    // The second winner carries markup in both the prize and the source, and neither tag may reach
    // the label as written.
    recent = {Winner("500 Tokens", PrizeType::Tokens, "App"),
              Winner("<b>$1</b>", PrizeType::Cash, "tablet", "<i>")};
    ui.SetData({}, {}, recent, top);
    // Called directly, without a tap, so the entrance starts at this point and the checks below
    // can follow it from its first moment.
    ui.SetCategory("instant");
    const auto cells = Cells(ui);
    ASSERT_EQ(cells.size(), 7u) << "no placeholder when the top list is the longer";
    EXPECT_EQ(cells[5]->m_PrizeDescriptionLabel->text(), "Won 500 Tokens Vorav Avevi");
    EXPECT_TRUE(Shown(cells[5]->m_IconApp));
    EXPECT_EQ(cells[6]->m_PrizeDescriptionLabel->text().find("<b>"), std::string::npos)
        << "server texts open no markup: " << cells[6]->m_PrizeDescriptionLabel->text();
    EXPECT_EQ(cells[6]->m_PrizeDescriptionLabel->text().find("<i>"), std::string::npos);

    // The entrance: from alpha 0 and world y -20, over half a second.
    auto group = ui.m_List->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(ui.m_List->transform()->position().y, -20);
    Advance(0.25);
    // Halfway through, only the bounds are checked, which hold whatever easing the fade has.
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    // 0.25 + 0.3 is 0.55 seconds, just past the entrance's end.
    Advance(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // The resting height depends on the layout, so the test asks only that the list has left its
    // starting point.
    EXPECT_NE(ui.m_List->transform()->position().y, -20);

    // Goes from seven cells to none, so this also shows that the old cells are taken away.
    ui.SetCategory("lotto");
    EXPECT_TRUE(Cells(ui).empty()) << "an empty tab shows no cell";
    EXPECT_FALSE(Shown(ui.m_List->m_CellTemplate->SceneObject()));
}

// A list on a grid of 2 columns, 1000 wide, 20 apart, whose cell was laid out 400 x 100.
TEST_F(LottoWinnersScreenTest, CellsFillTheGridsWidthAndTheirHeightFollowsTheLaidOutCell) {
    auto root = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("List");
    auto list = root->AddComponent<LottoWinnersList>();
    auto gridObject =
        Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Grid", root->transform());
    std::dynamic_pointer_cast<Engine::UI::RectTransform>(gridObject->transform())->SetSizeDelta({1000, 0});
    auto grid = gridObject->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->SetSpacing({20, 20});
    grid->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetCellSize({400, 100});
    Frames(1);
    // An empty list is enough: the cell size is worked out even when there is no winner to show.
    list->SetData({});
    // One gap lies between two columns: (1000 - 20) / 2 = 490.
    EXPECT_FLOAT_EQ(grid->cellSize().x, 490);
    EXPECT_FLOAT_EQ(grid->cellSize().y, 50);
    // This tree belongs to no screen, so the test removes it itself.
    root->Destroy();
    Frames(1);
}

}  // namespace
