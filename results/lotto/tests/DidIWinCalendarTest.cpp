/*
 * Checks which days the calendar offers, how it lays out a month and what a tap on a cell does,
 * then the rows of the week list. The fixture opens a prompt once per test, and most checks then
 * call Init again with a chosen date, so the layout does not depend on the pinned clock. Taps need
 * the calendar open, while cell states can be read with it hidden. That is why the helpers look at
 * a cell's own active flag and not at its parents'.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results/lotto/tests/DidIWinTestSupport.h"

using namespace DidIWinTesting;

namespace {

// The calendar and the week list of an opened prompt, set up again from chosen start days.
class DidIWinCalendarTest : public DidIWinPromptTest {
protected:
    void SetUp() override {
        DidIWinPromptTest::SetUp();
        prompt = OpenAndPlayIn();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // prompt without checking it again.
        ASSERT_TRUE(prompt && prompt->Content());
    }
    void TearDown() override {
        prompt.reset();
        DidIWinPromptTest::TearDown();
    }
    Vexlo::Lotto::UI::DidIWinCalendarPrompt& Calendar() const { return *prompt->Content()->CalendarPrompt; }
    // The day numbers of the cells that take a click, in grid order.
    std::vector<int> Clickable() const {
        // Interactable cells are picked out first because stoi throws on the empty text of a blank
        // cell.
        std::vector<int> days;
        for (const auto& cell : Calendar().DayElements())
            if (cell->IsInteractable()) days.push_back(std::stoi(cell->DayLbl->text()));
        return days;
    }
    // The cells that show a day: first and last index.
    std::pair<int, int> DayCells() const {
        // Both stay -1 when no cell shows a day.
        int first = -1, last = -1;
        const auto& cells = Calendar().DayElements();
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            if (On(cells[i]->DayButton)) {
                if (first < 0) first = i;
                last = i;
            }
        return {first, last};
    }
    // Matches the label text of the month on display, so the same number finds another date once
    // the month changes.
    std::shared_ptr<DidIWinCalendarDayElement> Day(int day) const {
        for (const auto& cell : Calendar().DayElements())
            if (cell->DayLbl->text() == std::to_string(day)) return cell;
        return nullptr;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> days;
        for (int d = from; d <= to; ++d)
            days.push_back(d);
        return days;
    }
    void OpenCalendar() {
        Tap(prompt->Content()->DateDropdownBtn);
        Frames(1);
        ASSERT_TRUE(Shown(prompt->Content()->CalendarPrompt));
    }

    // Shown within the calendar, which itself may be hidden.
    template <typename C>
    static bool On(const std::shared_ptr<C>& c) {
        return c && c->sceneObject() && c->sceneObject()->activeSelf();
    }

    std::shared_ptr<DidIWinPromptController> prompt;
};

// The window is counted back from the start day: 15 March and the 29 days before it reach 14
// February. The arrows follow the window, so each month offers only the arrow leading to the
// other.
TEST_F(DidIWinCalendarTest, ThirtyDaysEndingWithTheStartDayCanBeChosenAcrossTwoMonths) {
    auto& calendar = Calendar();
    ASSERT_EQ(calendar.DayElements().size(), 42u);
    calendar.Init(DateTime(2018, 3, 15, 15, 0, 0), prompt);
    ASSERT_EQ(calendar.DayElements().size(), 42u) << "set up again, the cells are not made twice";
    EXPECT_EQ(calendar.MonthLbl->text(), "March 2018");
    EXPECT_TRUE(On(calendar.LeftArrowBtn));
    EXPECT_FALSE(On(calendar.RightArrowBtn));
    EXPECT_EQ(Clickable(), Range(1, 15));
    EXPECT_TRUE(Day(15)->IsSelected);
    EXPECT_FALSE(Day(16)->IsInteractable());

    OpenCalendar();
    Tap(calendar.LeftArrowBtn);
    EXPECT_EQ(calendar.MonthLbl->text(), "February 2018");
    EXPECT_TRUE(On(calendar.RightArrowBtn));
    EXPECT_FALSE(On(calendar.LeftArrowBtn));
    EXPECT_EQ(Clickable(), Range(14, 28)) << "15 days here and 15 in March: 30";
    EXPECT_FALSE(Day(13)->IsInteractable());
    EXPECT_EQ(Day(13)->Background->color(), Day(13)->InactiveDayColor);
    EXPECT_EQ(Day(14)->Background->color(), Day(14)->ActiveDayColor);

    // At midnight the start day and the day 30 before it fall outside: 29 days.
    calendar.Init(DateTime(2018, 3, 15), prompt);
    // Moves the selection out of both months checked below, so that no cell counted there is the
    // selected day.
    calendar.SelectDate(DateTime(2018, 1, 1));
    calendar.UpdateCalendar(DateTime(2018, 3, 15));
    EXPECT_EQ(Clickable(), Range(1, 14));
    calendar.UpdateCalendar(DateTime(2018, 2, 1));
    EXPECT_EQ(Clickable(), Range(14, 28));
}

TEST_F(DidIWinCalendarTest, AMonthStartsOnItsWeekdayAndJanuaryGoesBackToDecember) {
    auto& calendar = Calendar();
    calendar.Init(DateTime(2017, 7, 20, 12, 0, 0), prompt);
    // Index 6 is the Saturday column of the first row, and 31 days from there end at 6 + 30 = 36.
    // That falls in the sixth row, which the 42 cells provide.
    EXPECT_EQ(DayCells(), (std::pair<int, int>{6, 36})) << "July 2017 begins on a Saturday";
    EXPECT_EQ(calendar.DayElements()[0]->Background->color(), (Engine::Color{1, 1, 1, 1}))
        << "a blank is white";
    EXPECT_EQ(calendar.DayElements()[0]->DayLbl->text(), "");
    // A Sunday start leaves no leading blanks, so 28 days fill indices 0 to 27.
    calendar.Init(DateTime(2015, 2, 20, 12, 0, 0), prompt);
    EXPECT_EQ(DayCells(), (std::pair<int, int>{0, 27})) << "February 2015 begins on a Sunday";

    // Thirty days ending on 10 January reach back to 12 December, so the left arrow has to cross
    // the year.
    calendar.Init(DateTime(2018, 1, 10, 12, 0, 0), prompt);
    OpenCalendar();
    Tap(calendar.LeftArrowBtn);
    EXPECT_EQ(calendar.ActiveMonth().Year(), 2017);
    EXPECT_EQ(calendar.ActiveMonth().Month(), 12);
    EXPECT_TRUE(On(calendar.RightArrowBtn));
    Tap(calendar.RightArrowBtn);
    EXPECT_EQ(calendar.ActiveMonth().Year(), 2018);
    EXPECT_EQ(calendar.ActiveMonth().Month(), 1);
}

TEST_F(DidIWinCalendarTest, TheSelectedDayOnlyClosesAndInactiveOrBlankCellsDoNothing) {
    // Opening the prompt has already made a call on this path, so the count is compared with this
    // value and not with zero.
    const size_t calls = server->Http().CountOn(NON_POWER);
    OpenCalendar();
    auto selected = Day(14);
    ASSERT_TRUE(selected && selected->IsSelected) << "yesterday";
    Tap(Day(16)->DayButton);
    EXPECT_TRUE(Shown(prompt->Content()->CalendarPrompt)) << "an inactive day";
    EXPECT_FALSE(prompt->IsFetching());
    auto blank = Calendar().DayElements()[0];
    ASSERT_FALSE(On(blank->DayButton)) << "March 2018 begins on a Thursday";
    // The blank's button is inactive, so the tap goes to the cell's own scene object.
    Engine::Testing::UIDriver::Tap(*blank->SceneObject());
    EXPECT_TRUE(Shown(prompt->Content()->CalendarPrompt));
    // The selected day takes the tap, unlike the two cells before it, but closes the calendar
    // without fetching again.
    Tap(selected->DayButton);
    EXPECT_FALSE(Shown(prompt->Content()->CalendarPrompt));
    EXPECT_FALSE(prompt->IsFetching());
    EXPECT_EQ(server->Http().CountOn(NON_POWER), calls);
}

TEST_F(DidIWinCalendarTest, TheWeekListShowsTheDrawDayAndTheThreeBeforeItNewestFirst) {
    auto& weeks = *prompt->Content()->DropdownPrompt;
    const DateTime w(2018, 3, 15, 12, 0, 0);
    // Init fills the rows seven days apart, crossing from 1 March to 22 February; CheckSelection
    // then marks the row whose date matches.
    weeks.Init(w, prompt);
    weeks.CheckSelection(w);
    const auto& rows = weeks.WeekElements();
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> labels;
    std::vector<bool> selected, dividers;
    for (const auto& row : rows) {
        labels.push_back(row->DateLbl->text());
        selected.push_back(row->IsSelected());
        dividers.push_back(row->Divider->enabled());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Thursday, March 15, 2018", "Thursday, March 8, 2018",
                                                "Thursday, March 1, 2018", "Thursday, February 22, 2018"}));
    EXPECT_EQ(selected, (std::vector<bool>{true, false, false, false}));
    // Dividers separate rows, so the last row has none.
    EXPECT_EQ(dividers, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(rows[0]->DateLbl->color(), rows[0]->SelectedColor);
    EXPECT_EQ(rows[1]->DateLbl->color(), rows[1]->DeselectedColor);

    // Opened between draw days, the list starts at the next one; a draw day maps to itself.
    weeks.Init(DateTime(2018, 3, 12), prompt);
    EXPECT_EQ(rows[0]->CurrentDate().Day(), 15);
    // This lookup goes backwards, unlike the list's start: Wednesday 14 March belongs to the draw
    // of Thursday 8 March.
    EXPECT_EQ(DidIWinDropdownPrompt::GetVevazEdedeWeek(DateTime(2018, 3, 14)).Day(), 8);
    EXPECT_EQ(DidIWinDropdownPrompt::GetVevazEdedeWeek(w).Day(), 15);
}

}  // namespace
