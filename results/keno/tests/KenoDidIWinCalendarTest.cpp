#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "results/keno/KenoDidIWinCalendarDayElement.h"
#include "results/keno/KenoDidIWinCalendarPrompt.h"
#include "results/keno/KenoDidIWinCalendarTimeElement.h"
#include "results/keno/tests/KenoDidIWinTestSupport.h"

using namespace KenoDidIWinTesting;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::UI::KenoDidIWinCalendarDayElement;

namespace {

// Milliseconds since the Unix epoch for a UTC time. Utc(2021, 2, 6, 3) is 03:00 UTC on 6 February,
// which is still 5 February, 22:00, in Eastern time.
int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc).ToUnixTimeMilliseconds();
}

// One drawing a day at noon Eastern (17:00 UTC in winter), from the last day back to the first.
std::vector<std::pair<int64_t, bool>> Daily(int year, int month, int lastDay, int days, bool played = true) {
    // Newest first: Daily(2021, 2, 7, 14) starts at 7 February, reaches 1 February at i = 6 and
    // ends at 25 January at i = 13.
    std::vector<std::pair<int64_t, bool>> list;
    const auto last = DateTime(year, month, lastDay, 17, 0, 0, DateTimeKind::Utc);
    for (int i = 0; i < days; ++i)
        list.push_back({last.AddDays(-i).ToUnixTimeMilliseconds(), played});
    return list;
}

class KenoDidIWinCalendarTest : public KenoDidIWinTest {
protected:
    std::shared_ptr<KenoDidIWinPromptController> OpenWith(
        const std::vector<std::pair<int64_t, bool>>& drawings) {
        // The answer has to be queued before the prompt opens, since opening sends the request.
        // The EXPECT below does not stop the caller, so the tests assert the content again before
        // they use it.
        server->Http().ScriptNext(PREVIOUS, Answer::Json(Drawings(drawings)));
        auto prompt = OpenAndPlayIn();
        EXPECT_TRUE(prompt->Content());
        return prompt;
    }
    static const Vexlo::Lotto::UI::KenoDidIWinCalendarPrompt& Calendar(
        const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        // Dereferences the content unchecked, so a prompt that failed to load must be caught
        // before this is called.
        return *prompt->Content()->KenoDidIWinCalendarPrompt;
    }
    // The cell that shows the day of month, or none.
    static std::shared_ptr<KenoDidIWinCalendarDayElement> Day(
        const std::shared_ptr<KenoDidIWinPromptController>& prompt, int day) {
        // Compares the label's text, so blank cells do not match. A day that the grid lacks gives
        // null, and callers that go straight on to its members rely on the day being there.
        for (const auto& cell : Calendar(prompt).DayElements())
            if (cell->DayLbl->text() == std::to_string(day)) return cell;
        return nullptr;
    }
    // Day numbers of the cells that take a pick, in grid order.
    static std::vector<int> Pickable(const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        std::vector<int> days;
        // std::stoi throws on an empty text, so a blank cell that took a pick would fail the test
        // here.
        for (const auto& cell : Calendar(prompt).DayElements())
            if (cell->IsInteractable()) days.push_back(std::stoi(cell->DayLbl->text()));
        return days;
    }
    static int LeadingBlanks(const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        int blanks = 0;
        // Stops at the first numbered cell, so blanks after the month's last day are not counted.
        for (const auto& cell : Calendar(prompt).DayElements()) {
            if (!cell->DayLbl->text().empty()) break;
            ++blanks;
        }
        return blanks;
    }
    void OpenCalendar(const std::shared_ptr<KenoDidIWinPromptController>& prompt) {
        Tap(prompt->Content()->ChooseTimeBtn);
        // Lets the calendar finish coming in before a test taps inside it.
        Advance(0.6);
    }
};

TEST_F(KenoDidIWinCalendarTest, AHistoryAcrossTwoMonthsShowsEachMonthsOwnDays) {
    // 25 January to 7 February 2021, opened on 7 February.
    auto prompt = OpenWith(Daily(2021, 2, 7, 14));
    ASSERT_TRUE(prompt->Content());
    OpenCalendar(prompt);
    const auto& calendar = Calendar(prompt);
    const auto& ui = *prompt->Content();
    EXPECT_TRUE(Shown(ui.PromptBlocker));
    EXPECT_EQ(calendar.MonthLbl->text(), "FEBRUARY 2021");
    EXPECT_EQ(Pickable(prompt), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // The loop ends at 28 because February 2021 has no later day. These four numbers are on show
    // in February but have drawings only in January, so a mix-up of the months would make them
    // pickable.
    for (int day : {25, 26, 27, 28}) {
        SCOPED_TRACE(day);
        const auto cell = Day(prompt, day);
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->IsInteractable());
        EXPECT_EQ(cell->Background->color(), cell->InactiveDayColor) << "January's day numbers";
    }
    EXPECT_EQ(Day(prompt, 7)->Background->color(), Day(prompt, 7)->SelectedDayColor);
    // February accounts for 7 of the 14 days with drawings, so older ones remain and the left
    // arrow stays. Nothing is newer than 7 February, which hides the right one.
    EXPECT_TRUE(Shown(calendar.LeftArrowBtn)) << "7 < 14";
    EXPECT_FALSE(Shown(calendar.RightArrowBtn));

    Tap(calendar.LeftArrowBtn);
    EXPECT_EQ(calendar.MonthLbl->text(), "JANUARY 2021");
    EXPECT_EQ(Pickable(prompt), (std::vector<int>{25, 26, 27, 28, 29, 30, 31}));
    // The same check the other way round: 1 to 7 have drawings in February and must not carry over
    // into January.
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(Day(prompt, day)->IsInteractable()) << day;
    EXPECT_FALSE(Shown(calendar.LeftArrowBtn));
    EXPECT_TRUE(Shown(calendar.RightArrowBtn));
    // Weeks start on Sunday, so Sunday to Thursday make five blanks before a Friday.
    EXPECT_EQ(LeadingBlanks(prompt), 5) << "1 January 2021 was a Friday";
    EXPECT_EQ(calendar.SelectedDay(), prompt->SelectedDay()) << "the arrows change only the month on show";

    Tap(calendar.RightArrowBtn);
    EXPECT_EQ(calendar.MonthLbl->text(), "FEBRUARY 2021");
}

TEST_F(KenoDidIWinCalendarTest, TheLeadingBlanksFollowTheWeekdayOfTheFirst) {
    struct Case {
        int month;
        int blanks;
    };
    // 1 August 2021 was a Sunday, 1 May 2021 a Saturday.
    for (const auto& c : {Case{8, 0}, Case{5, 6}}) {
        SCOPED_TRACE(c.month);
        auto prompt = OpenWith(Daily(2021, c.month, 3, 3));
        ASSERT_TRUE(prompt->Content());
        EXPECT_EQ(LeadingBlanks(prompt), c.blanks);
        // With n blanks the cell at index n is the first of the month.
        EXPECT_EQ(Calendar(prompt).DayElements()[static_cast<size_t>(c.blanks)]->DayLbl->text(), "1");
        // Closed and given time to go, so that the next case opens a prompt of its own.
        prompt->ClearSelf();
        Advance(0.6);
    }
}

TEST_F(KenoDidIWinCalendarTest, DaysCountByTheirEasternDateAndAPlayedDrawingColoursItsDay) {
    // 6 February 03:00 UTC is 5 February 22:00 Eastern; on 4 February only the second drawing was played.
    auto prompt = OpenWith({{Utc(2021, 2, 7, 17), true},
                            {Utc(2021, 2, 6, 3), true},
                            {Utc(2021, 2, 4, 18), false},
                            {Utc(2021, 2, 4, 17), true},
                            {Utc(2021, 2, 3, 17), false}});
    ASSERT_TRUE(prompt->Content());
    const auto& calendar = Calendar(prompt);
    // Day 5 is pickable and day 6 is not, because the drawing at 03:00 UTC on the 6th counts for
    // the evening before.
    EXPECT_EQ(Pickable(prompt), (std::vector<int>{3, 4, 5, 7}));
    // One played drawing out of two is enough for the played colour; day 3, with a single unplayed
    // one, keeps the plain active colour.
    EXPECT_EQ(Day(prompt, 4)->Background->color(), Day(prompt, 4)->PlayedDayColor);
    EXPECT_EQ(Day(prompt, 3)->Background->color(), Day(prompt, 3)->ActiveDayColor);
    EXPECT_FALSE(Day(prompt, 6)->IsInteractable());

    OpenCalendar(prompt);
    Tap(Day(prompt, 5)->DayButton);
    EXPECT_EQ(Day(prompt, 5)->Background->color(), Day(prompt, 5)->SelectedDayColor);
    // Day 7 was the opening selection. Once day 5 is picked it falls back to its played colour.
    EXPECT_EQ(Day(prompt, 7)->Background->color(), Day(prompt, 7)->PlayedDayColor);
    const auto& times = calendar.TimeElements();
    // The 72 cells are there whatever the day holds; those beyond the day's drawings are hidden,
    // here from index 1 on.
    ASSERT_EQ(times.size(), 72u);
    EXPECT_TRUE(Shown(times[0]->SceneObject()));
    EXPECT_EQ(times[0]->TimeLbl->text(), "10:00 PM ET");
    EXPECT_FALSE(Shown(times[1]->SceneObject()));

    // Day 4 lists its times earliest first, each in its played colour.
    Tap(Day(prompt, 4)->DayButton);
    // The scripted list has 18:00 UTC before 17:00 UTC, so the calendar has to turn the order
    // round: noon first, then 1 PM.
    EXPECT_EQ(times[0]->TimeLbl->text(), "12:00 PM ET");
    EXPECT_EQ(times[0]->TimeLbl->color(), times[0]->PlayedColor);
    EXPECT_EQ(times[1]->TimeLbl->text(), "1:00 PM ET");
    EXPECT_EQ(times[1]->TimeLbl->color(), times[1]->DidNotPlayColor);
}

TEST_F(KenoDidIWinCalendarTest, TheCellsAreNamedInOrderAndTheTemplatesHidden) {
    auto prompt = OpenWith(Daily(2021, 2, 7, 3));
    ASSERT_TRUE(prompt->Content());
    const auto& calendar = Calendar(prompt);
    // A month of 31 days that starts on a Saturday needs 6 + 31 = 37 cells, so 42 leave room for
    // it. The names count from 000, which makes 041 the last.
    ASSERT_EQ(calendar.DayElements().size(), 42u);
    ASSERT_EQ(calendar.TimeElements().size(), 72u);
    EXPECT_EQ(calendar.DayElements().front()->SceneObject()->name(), "KenoDidIWinCalendarDayElement_000");
    EXPECT_EQ(calendar.DayElements().back()->SceneObject()->name(), "KenoDidIWinCalendarDayElement_041");
    EXPECT_EQ(calendar.TimeElements().front()->SceneObject()->name(), "KenoDidIWinCalendarTimeElement_000");
    EXPECT_EQ(calendar.TimeElements().back()->SceneObject()->name(), "KenoDidIWinCalendarTimeElement_071");
    EXPECT_EQ(calendar.DayElements()[20]->transform()->parent(), calendar.DayElementParent);
    EXPECT_FALSE(calendar.DayElement->SceneObject()->activeSelf());
    EXPECT_FALSE(calendar.TimeElement->SceneObject()->activeSelf());
    EXPECT_FALSE(Shown(prompt->Content()->KenoDidIWinCalendarPrompt)) << "parked until asked for";
}

TEST_F(KenoDidIWinCalendarTest, APickedTimeFetchesThatDrawingAndClosesTheCalendar) {
    auto prompt = OpenWith(Daily(2021, 2, 7, 5));
    ASSERT_TRUE(prompt->Content());
    const auto& ui = *prompt->Content();
    // Towards an older drawing first, so that the pick slides in from the left as well.
    Tap(ui.LeftArrowBtn);
    WaitForPage(prompt);
    OpenCalendar(prompt);
    const auto& calendar = Calendar(prompt);
    // After one step to the left the drawing on show is 6 February's, the single time of that day.
    EXPECT_EQ(calendar.TimeElements()[0]->TimeLbl->color(), calendar.TimeElements()[0]->SelectedColor)
        << "the drawing on show";
    Tap(Day(prompt, 4)->DayButton);
    Tap(calendar.TimeElements()[0]->TimeButton);
    Answered(prompt);
    // The request carries the Eastern time: 17:00 UTC is noon.
    EXPECT_EQ(DrawingDates().back(), "02/04/2021 12:00:00");
    // Day 4 is older than day 6, so its page starts at the left, as with the arrow.
    EXPECT_FLOAT_EQ(ui.KenoCardsContainer->anchoredPosition().x, -1440);
    Advance(0.6);
    EXPECT_FALSE(Shown(ui.KenoDidIWinCalendarPrompt));
    EXPECT_FALSE(Shown(ui.PromptBlocker));
    auto panel =
        std::dynamic_pointer_cast<Engine::UI::RectTransform>(ui.KenoDidIWinCalendarPrompt->transform());
    // The closed calendar is back at its parked place above, ready for the next opening.
    EXPECT_EQ(panel->anchoredPosition(), (Engine::Vector2{0, 1000}));
    EXPECT_EQ(prompt->SelectedDay()->DrawDateEST.Day(), 4);
}

}  // namespace
