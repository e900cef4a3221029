/*
 * Drives the whole prompt against the local game server: opening, switching tabs, choosing another
 * date, the info panels and failed calls. Opening fetches the non-power results and then the power
 * prize, and a newly chosen date repeats both. Tests script a reply before the prompt opens, then
 * compare the recorded requests with the cards, numbers and container heights on screen. The dates
 * expected follow from the pinned Thursday 15 March 2018 and the configured draw day.
 */
#include <gtest/gtest.h>

#include "results/lotto/tests/DidIWinTestSupport.h"

using namespace DidIWinTesting;

namespace {

TEST_F(DidIWinPromptTest, OpensBehindTheLoaderOnTheLottoTabWithYesterdaysCardsAndTheDrawDaysPowerPrize) {
    AppContent::Instance()->HandleAppMenuDidIWin();
    // A few frames are let pass and the loader is checked before waiting for the content, while it
    // still has something to cover.
    Frames(3);
    EXPECT_TRUE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader covers the preload";
    std::shared_ptr<DidIWinPromptController> prompt;
    WaitUntil([&] {
        prompt = std::dynamic_pointer_cast<DidIWinPromptController>(Active("UGUI PROMPT"));
        return prompt && prompt->Content();
    });
    ASSERT_TRUE(prompt && prompt->Content());
    const auto calls = server->Http().Received();
    std::vector<std::string> paths;
    // The server records other requests too, so only the results paths are kept; their order shows
    // that the non-power call goes out first.
    for (const auto& call : calls)
        if (call.path.find("lotto-results") != std::string::npos) paths.push_back(call.path);
    EXPECT_EQ(paths, (std::vector<std::string>{NON_POWER, POWER}));
    EXPECT_EQ(Dates(NON_POWER), (std::vector<std::string>{Yesterday()}));
    EXPECT_EQ(Dates(POWER), (std::vector<std::string>{DateTime::Now().ToShortDateString()}))
        << "the draw day";

    const auto& ui = *prompt->Content();
    EXPECT_EQ(prompt->CurrentCardType(), CardType::LOTTO_CARD);
    EXPECT_EQ(ui.DateLbl->text(), "2018 March 14");
    EXPECT_EQ(ui.HeaderLbl->text(), "Did I Win?");
    EXPECT_EQ(ui.DescriptionLbl->text(), "Check your numbers to find\nout if you're a Winner!");
    EXPECT_EQ(ui.VevazEdedeHeaderPowerNumberLbl->text(), "POWER NUMBER");
    EXPECT_TRUE(ui.LottoCardsBtn->IsActive());
    EXPECT_FALSE(ui.VevazEdedeCardsBtn->IsActive());
    ASSERT_EQ(prompt->LottoCards().size(), 2u) << "the daytime and twilight cards";
    EXPECT_EQ(prompt->VIPLottoCards().size(), 1u);
    EXPECT_FLOAT_EQ(Height(ui.LottoCardContainer), 824);
    // The scrolled height is the card container's plus 266 on this tab.
    EXPECT_FLOAT_EQ(Height(ui.ScrollViewContent), 824 + 266);
    EXPECT_TRUE(Shown(ui.LottoCardContainer));
    EXPECT_FALSE(Shown(ui.VevazEdedeDrawingNumbersContainer));
    EXPECT_FALSE(Shown(ui.CalendarPrompt));
    EXPECT_FALSE(Shown(ui.DropdownPrompt));
    EXPECT_FALSE(Shown(ui.LottoCardElement)) << "the templates are hidden";

    Advance(0.7);
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown()) << "play-in hides the loader";

    Tap(ui.VevazEdedeCardsBtn);
    EXPECT_EQ(prompt->CurrentCardType(), CardType::POWER_PRIZE);
    ASSERT_EQ(prompt->VevazEdedeLottoCards().size(), 3u);
    // Three cards at 655 each make 1965; on this tab the scrolled content adds 426 to that, giving
    // 2391.
    EXPECT_FLOAT_EQ(Height(ui.VevazEdedeCardContainer), 1965);
    EXPECT_FLOAT_EQ(Height(ui.ScrollViewContent), 2391);
    EXPECT_TRUE(Shown(ui.VevazEdedeDrawingNumbersContainer));
    EXPECT_EQ(prompt->DrawingNumbers().size(), 5u);
    EXPECT_EQ(prompt->DrawingNumbers()[0]->Number->text(), "3");
    EXPECT_EQ(ui.VevazEdedePowerNumberLbl->text(), "7");
    EXPECT_TRUE(ui.VevazEdedeBallImg->enabled());
    // The label follows the tab: the lotto tab showed 14 March, yesterday, and the power prize
    // shows its draw day.
    EXPECT_EQ(ui.DateLbl->text(), "2018 March 15");
}

TEST_F(DidIWinPromptTest, ThePowerPrizeOpensOnTheNextDrawDayAndAWeekdayOutsideTheWeekIsSunday) {
    const DateTime today = DateTime::Now();
    ASSERT_EQ(static_cast<int>(today.DayOfWeek()), 4) << "the pinned clock is a Thursday";
    // Pairs of draw day, with 0 for Sunday, and days to wait from Thursday. Wednesday, 3, has just
    // gone by, so it is 6 days off; Sunday is 3 days off, and so are 9 and -1, which fall back to
    // it.
    const std::vector<std::pair<int, int>> cases = {{4, 0}, {3, 6}, {0, 3}, {9, 3}, {-1, 3}};
    for (const auto& [drawDay, days] : cases) {
        SetDrawDay(drawDay);
        EXPECT_EQ(DidIWinDropdownPrompt::NextDrawDay(today).Day(), today.AddDays(days).Day()) << drawDay;
    }
    // Set before opening, because the prompt picks its first power-prize date from the draw day:
    // 15 March plus 6 days is 21 March.
    SetDrawDay(3);
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt && prompt->Content());
    EXPECT_EQ(prompt->SelectedVevazEdedeDay().Day(), today.AddDays(6).Day()) << "the day after the draw day";
    EXPECT_EQ(Dates(POWER), (std::vector<std::string>{today.AddDays(6).ToShortDateString()}));

    // Looking back for the week applies the same Sunday fallback, and the rejected value is
    // logged.
    SetDrawDay(12);
    EXPECT_EQ(DidIWinDropdownPrompt::GetVevazEdedeWeek(today).DayOfWeek(), Tarsil::System::DayOfWeek::Sunday);
    EXPECT_TRUE(Engine::Log::Contains("power.prize.day 12"));
}

// A power-prize card needs both a daytime and a twilight entry. With three daytime and two
// twilight cards no card is made at all, though the drawing numbers still appear.
TEST_F(DidIWinPromptTest, PowerPrizeNumbersPendingAndMissingGroupsShowTheNoCardPanel) {
    struct Case {
        const char* name;
        std::string reply;
        size_t cards;
        size_t balls;
        bool pending;
        bool ball;
    };
    // The first case shows that the numbers come from the daytime group: its two balls and missing
    // power number win over the twilight group's five and 7. In the second the drawn numbers are
    // empty but the power number is there, so the ball stays on beside the pending text.
    const std::vector<Case> cases = {
        {"no power number",
         Reply({Group("daytimeVevazEdede", 1, "[3, 8]", "[]"), Group("twilightVevazEdede", 1)}), 1, 2, false,
         false},
        {"not drawn yet", Reply({Group("daytimeVevazEdede", 2, "[]"), Group("twilightVevazEdede", 2)}), 2, 0,
         true, true},
        {"no daytime group", Reply({Group("twilightVevazEdede", 2)}), 0, 0, false, false},
        {"empty daytime group", Reply({Group("daytimeVevazEdede", 0), Group("twilightVevazEdede", 2)}), 0, 0,
         false, false},
        {"fewer twilight cards", Reply({Group("daytimeVevazEdede", 3), Group("twilightVevazEdede", 2)}), 0, 5,
         false, true},
        {"no record", R"({"errorCode": 999, "errorDescription": "no"})", 0, 0, false, false}};
    for (const auto& c : cases) {
        // Queued before the prompt opens, so that its power-prize call gets this reply; the
        // non-power call keeps the server's own answer.
        server->Http().ScriptNext(POWER, Answer::Json(c.reply));
        auto prompt = OpenAndPlayIn();
        ASSERT_TRUE(prompt && prompt->Content()) << c.name;
        const auto& ui = *prompt->Content();
        // Pressed through the handler: after a failed call the fatal error covers the prompt.
        prompt->HandleVevazEdedeCardsBtnOnClick();
        EXPECT_EQ(prompt->VevazEdedeLottoCards().size(), c.cards) << c.name;
        EXPECT_EQ(prompt->DrawingNumbers().size(), c.balls) << c.name;
        EXPECT_EQ(Shown(ui.NumbersPendingLbl), c.pending) << c.name;
        EXPECT_EQ(ui.VevazEdedeBallImg->enabled(), c.ball) << c.name;
        // The text is checked only where the ball is hidden, to show that no number is left behind
        // without it.
        if (!c.ball) {
            EXPECT_EQ(ui.VevazEdedePowerNumberLbl->text(), "") << c.name;
        }
        if (c.pending) {
            EXPECT_EQ(ui.NumbersPendingLbl->text(), "Drawing Numbers Pending...");
        }
        EXPECT_EQ(Shown(ui.NoCardDataContainer), c.cards == 0) << c.name;
        EXPECT_EQ(Shown(ui.VevazEdedeCardContainer), c.cards > 0) << c.name;
        // Each card adds 655, so a case without cards has a container of height zero.
        EXPECT_FLOAT_EQ(Height(ui.VevazEdedeCardContainer), c.cards * 655.0f) << c.name;
        // Both groups are emptied before the next case: Open waits for a prompt with content in
        // this group, and one left over would end that wait at once. The error group is cleared
        // for the last case, whose failed call raises a dialog.
        Manager()->GetContentGroup("UGUI PROMPT")->Clear();
        Manager()->GetContentGroup("UGUI ERROR")->Clear();
        Advance(1.0);
    }
}

// A successful reply with an empty list is not an error: the no-card panel shows and the scrolled
// height falls to the fixed 266.
TEST_F(DidIWinPromptTest, AnEmptyLottoTabIsZeroHighWithItsFixedContent) {
    server->Http().ScriptNext(NON_POWER, Answer::Json(R"({"errorCode": 0, "data": []})"));
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt && prompt->Content());
    const auto& ui = *prompt->Content();
    EXPECT_TRUE(prompt->LottoCards().empty());
    EXPECT_FLOAT_EQ(Height(ui.LottoCardContainer), 0);
    EXPECT_FLOAT_EQ(Height(ui.ScrollViewContent), 266);
    EXPECT_TRUE(Shown(ui.NoCardDataContainer));
}

// The starting tab decides where a reload ends: from VIP it returns to the lotto tab, from the
// power prize it stays there. The date button also depends on the tab, opening the calendar on one
// side and the week list on the other.
TEST_F(DidIWinPromptTest, ADayChosenOnTheVipTabFetchesBothSetsAgainAndEndsOnTheLottoTab) {
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt && prompt->Content());
    const auto& ui = *prompt->Content();
    Tap(ui.VIPLottoCardsBtn);
    EXPECT_EQ(prompt->CurrentCardType(), CardType::VIP);
    Tap(ui.DateDropdownBtn);
    EXPECT_TRUE(Shown(ui.CalendarPrompt)) << "the calendar off the power-prize tab";
    EXPECT_FALSE(Shown(ui.DropdownPrompt));
    std::shared_ptr<DidIWinCalendarDayElement> tenth;
    // The calendar shows March here, so the cell labelled 10 is 10 March, inside the thirty days
    // on offer.
    for (const auto& cell : ui.CalendarPrompt->DayElements())
        if (cell->DayLbl->text() == "10") tenth = cell;
    ASSERT_TRUE(tenth && tenth->IsInteractable());
    Tap(tenth->DayButton);
    EXPECT_TRUE(prompt->IsFetching());
    EXPECT_TRUE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader covers the reload";
    Reloaded(prompt);
    // One request from opening and one from the reload, with the chosen day in the latest.
    EXPECT_EQ(Dates(NON_POWER).size(), 2u);
    EXPECT_EQ(Dates(NON_POWER).back(), DateTime(2018, 3, 10).ToShortDateString());
    EXPECT_EQ(Dates(POWER).size(), 2u) << "both sets, always";
    EXPECT_EQ(prompt->CurrentCardType(), CardType::LOTTO_CARD);
    EXPECT_EQ(ui.DateLbl->text(), "2018 March 10");
    EXPECT_FALSE(Shown(ui.CalendarPrompt));
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());

    // The power-prize tab's date button opens the week list; a week there reloads the power prize.
    Tap(ui.VevazEdedeCardsBtn);
    Tap(ui.DateDropdownBtn);
    EXPECT_TRUE(Shown(ui.DropdownPrompt));
    EXPECT_FALSE(Shown(ui.CalendarPrompt));
    // With Thursday as the draw day the rows are 15, 8 and 1 March and 22 February, so weeks[2]
    // below is 1 March.
    const auto& weeks = ui.DropdownPrompt->WeekElements();
    ASSERT_EQ(weeks.size(), 4u);
    EXPECT_TRUE(weeks[0]->IsSelected());
    Frames(1);
    Tap(weeks[0]->WeekBtn);
    EXPECT_FALSE(Shown(ui.DropdownPrompt)) << "the selected week only closes the list";
    EXPECT_FALSE(prompt->IsFetching());
    Tap(ui.DateDropdownBtn);
    Frames(1);
    Tap(weeks[2]->WeekBtn);
    Reloaded(prompt);
    EXPECT_EQ(Dates(POWER).back(), DateTime(2018, 3, 1).ToShortDateString());
    EXPECT_EQ(prompt->CurrentCardType(), CardType::POWER_PRIZE)
        << "a reload from the power prize stays there";
    // The day is padded to two digits in the label.
    EXPECT_EQ(ui.DateLbl->text(), "2018 March 01");
    EXPECT_TRUE(weeks[2]->IsSelected());
    EXPECT_FALSE(weeks[0]->IsSelected());
}

// Each button toggles its own panel and closes the other's, and the info button's highlight goes
// with its panel. A second press on the same button leaves both closed.
TEST_F(DidIWinPromptTest, TheTwoInfoPanelsExcludeEachOther) {
    auto prompt = OpenAndPlayIn();
    ASSERT_TRUE(prompt && prompt->Content());
    const auto& ui = *prompt->Content();
    Tap(ui.InfoBtn);
    EXPECT_TRUE(Shown(ui.HowItWorksPrompt));
    EXPECT_TRUE(ui.InfoSelectedImg->enabled());
    EXPECT_EQ(ui.InfoImg->color(), ui.SelectionColor);
    Tap(ui.MatchKeyBtn);
    EXPECT_TRUE(Shown(ui.MatchKeyPrompt));
    EXPECT_FALSE(Shown(ui.HowItWorksPrompt));
    EXPECT_FALSE(ui.InfoSelectedImg->enabled());
    EXPECT_EQ(ui.InfoImg->color(), ui.DeselectedColor);
    Tap(ui.InfoBtn);
    EXPECT_TRUE(Shown(ui.HowItWorksPrompt));
    EXPECT_FALSE(Shown(ui.MatchKeyPrompt));
    Tap(ui.InfoBtn);
    EXPECT_FALSE(Shown(ui.HowItWorksPrompt));
    EXPECT_FALSE(prompt->IsHowItWorksPromptOpen() || prompt->IsMatchKeyPromptOpen());

    Tap(ui.CloseBtn);
    // Closing plays the prompt out first, so it is disposed only after this time has passed.
    Advance(0.7);
    EXPECT_TRUE(prompt->IsDisposed());
}

// The calls run one after the other and the power prize waits for the first to succeed, so a
// failure here leaves its path without a request.
TEST_F(DidIWinPromptTest, AFailingFirstCallShowsTheFatalErrorAndSkipsTheSecond) {
    server->Http().ScriptNext(NON_POWER, Answer::Json(R"({"errorCode":999,"errorDescription":"no"})"));
    auto prompt = Open();
    ASSERT_TRUE(prompt && prompt->Content()) << "the prompt still opens, empty";
    EXPECT_EQ(server->Http().CountOn(POWER), 0u);
    const auto& requests = AppContent::Instance()->DialogRequests();
    ASSERT_FALSE(requests.empty());
    // The latest request is the one raised by the failed call; its context names the handler that
    // reported it.
    const auto& dialog = requests.back();
    EXPECT_EQ(dialog.kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(dialog.errorContext, "HandleNonVevazEdedeFailure");
    EXPECT_EQ(dialog.vo->HeaderKey, "ERROR");
    EXPECT_EQ(dialog.vo->MessageKey, "Out of sync with server");
    EXPECT_TRUE(prompt->LottoCards().empty());
    EXPECT_TRUE(Shown(prompt->Content()->NoCardDataContainer));
}

}  // namespace
