/*
 * Checks the pool of numbers behind a lotto grid. Its records carry a state (unselected, picked by
 * hand or quick-picked) and an order that says when they were picked. The manager changes them
 * through toggles, quick picks and resets, and answers queries from cached lists. It listens to
 * its records, so a change made directly on a record must show up in those lists too, until
 * Dispose ends the listening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"
#include "games/lotto/LottoNumberManager.h"

using Vexlo::Lotto::Cards::LottoNumberManager;
using State = Vexlo::Lotto::Data::LottoNumberVO::State;

namespace {

class LottoNumberManagerTest : public Engine::Testing::EngineTest {
protected:
    // A test may have disposed its manager already, so Dispose has to bear a second call.
    void TearDown() override {
        for (auto& m : managers)
            m->Dispose();
        managers.clear();
        EngineTest::TearDown();
    }

    std::shared_ptr<LottoNumberManager> Pool(int32_t total, int32_t pick) {
        managers.push_back(LottoNumberManager::Create(total, pick));
        return managers.back();
    }

    // Taps the numbers (1-based) in turn; returns what each toggle answered.
    static std::vector<bool> Tap(LottoNumberManager& m, std::initializer_list<int32_t> numbers) {
        std::vector<bool> answers;
        // Number n sits at index n - 1.
        for (int32_t n : numbers)
            answers.push_back(m.ToggleNumberIsSelected(m[static_cast<size_t>(n - 1)]));
        return answers;
    }

    static std::vector<int32_t> NumbersOf(const LottoNumberManager::NumberList& list) {
        std::vector<int32_t> out;
        for (const auto& n : list)
            out.push_back(n->Number);
        return out;
    }

    static std::vector<int32_t> Orders(const LottoNumberManager::NumberList& list) {
        std::vector<int32_t> out;
        for (const auto& n : list)
            out.push_back(n->Order());
        return out;
    }

    // Keeps the managers alive until TearDown; a test may create several.
    std::vector<std::shared_ptr<LottoNumberManager>> managers;
};

TEST_F(LottoNumberManagerTest, APoolHoldsItsNumbersInAscendingOrderAllUnpicked) {
    auto m = Pool(54, 8);
    ASSERT_EQ(m->Count(), 54u);
    int32_t expected = 1;
    for (const auto& n : *m) {
        EXPECT_EQ(n->Number, expected++);
        EXPECT_EQ(n->CurrentState(), State::Unselected);
        // An unpicked number has order -1; real orders start at 0.
        EXPECT_EQ(n->Order(), -1);
    }
    // Index 54 is the first one past the end: the numbers 1 to 54 are at 0 to 53.
    EXPECT_THROW((*m)[54], std::out_of_range);
    EXPECT_TRUE(m->GetSelectedNumbers().empty());
    EXPECT_FALSE(m->IsPickTotal());

    // The pool is replaced and not extended: 54 numbers become 10.
    m->SetNumbers(10);
    EXPECT_EQ(m->Count(), 10u);
    EXPECT_EQ((*m)[9]->Number, 10);
}

TEST_F(LottoNumberManagerTest, TogglePicksUnpicksAndRefusesAFullPickAndUnpicksOnPick4Cards) {
    struct Case {
        const char* name;
        int32_t pick;
        std::initializer_list<int32_t> taps;
        std::vector<bool> answers;
        std::vector<int32_t> picked;  // ascending
    };
    // A toggle answers whether it changed anything. In the third case the pick is full at 1, 2, 3;
    // tapping 2 frees a place, so 4 is accepted and 1, 3, 4 remain. A pick of four refuses every
    // unpick, full or not.
    const Case cases[] = {
        {"pick and unpick", 8, {5, 9, 5}, {true, true, true}, {9}},
        {"full pick refuses a new number", 3, {1, 2, 3, 4}, {true, true, true, false}, {1, 2, 3}},
        {"full pick still unpicks", 3, {1, 2, 3, 2, 4}, {true, true, true, true, true}, {1, 3, 4}},
        {"pick-4 refuses an unpick", 4, {10, 11, 10}, {true, true, false}, {10, 11}},
        {"pick-4 full refuses both ways",
         4,
         {1, 2, 3, 4, 5, 4},
         {true, true, true, true, false, false},
         {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Pool(20, c.pick);
        EXPECT_EQ(Tap(*m, c.taps), c.answers);
        EXPECT_EQ(NumbersOf(m->GetSelectedNumbers()), c.picked);
        EXPECT_EQ(m->IsPickTotal(), static_cast<int32_t>(c.picked.size()) == c.pick);
        for (const auto& n : m->GetSelectedNumbers())
            EXPECT_EQ(n->CurrentState(), State::Selected);
    }
}

TEST_F(LottoNumberManagerTest, PickOrdersAreUniqueAcrossHandAndQuickPicksSoSortingGivesThePickOrder) {
    auto m = Pool(40, 8);
    Tap(*m, {30, 4, 17});
    // The first pick of an empty card is number 0 of the order, not -1.
    EXPECT_EQ((*m)[29]->Order(), 0);
    EXPECT_EQ(Orders(m->GetSelectedNumbersInOrder()), (std::vector<int32_t>{0, 1, 2}));

    m->QuickSelectRemainingNumbers();
    auto& inOrder = m->GetSelectedNumbersInOrder();
    ASSERT_EQ(inOrder.size(), 8u);
    const auto orders = Orders(inOrder);
    // A set drops duplicates, so fewer than eight entries would mean that two picks share an
    // order.
    EXPECT_EQ(std::set<int32_t>(orders.begin(), orders.end()).size(), 8u) << "two picks share an order";
    EXPECT_EQ(NumbersOf(inOrder).at(0), 30);
    EXPECT_EQ(NumbersOf(inOrder).at(1), 4);
    EXPECT_EQ(NumbersOf(inOrder).at(2), 17);
    for (size_t i = 3; i < inOrder.size(); ++i)
        EXPECT_EQ(inOrder[i]->CurrentState(), State::QuickSelected);

    // Unpicking a quick pick and picking another number puts the new one last.
    const int32_t dropped = inOrder[5]->Number;
    m->ToggleNumberIsSelected(inOrder[5]);
    EXPECT_EQ((*m)[static_cast<size_t>(dropped - 1)]->CurrentState(), State::Unselected);
    int32_t fresh = 1;
    // Looks for the lowest number that is neither picked nor the one just dropped. Seven picks and
    // the dropped number rule out eight, so the search ends by 9, well inside the pool of 40.
    while ((*m)[static_cast<size_t>(fresh - 1)]->IsSelected() || fresh == dropped)
        ++fresh;
    ASSERT_TRUE(m->ToggleNumberIsSelected((*m)[static_cast<size_t>(fresh - 1)]));
    // The new order cannot simply be the count of picks: if the orders run from 0 to 7 and the
    // sixth pick is dropped, seven remain, and 7 would be given twice.
    EXPECT_EQ(m->GetSelectedNumbersInOrder().back()->Number, fresh);
    const auto after = Orders(m->GetSelectedNumbersInOrder());
    EXPECT_EQ(std::set<int32_t>(after.begin(), after.end()).size(), 8u);
}

TEST_F(LottoNumberManagerTest, QuickPickTopsUpThePlayersPicksAndASecondOneRedrawsOnlyTheQuickPicks) {
    auto m = Pool(30, 6);
    Tap(*m, {3, 21});
    m->QuickSelectRemainingNumbers();
    EXPECT_TRUE(m->IsPickTotal());
    // The hand picks keep their state, so they can still be told from the four drawn ones.
    EXPECT_EQ(NumbersOf(m->GetUserSelectedNumbers()), (std::vector<int32_t>{3, 21}));
    std::vector<int32_t> firstQuick;
    for (const auto& n : m->GetSelectedNumbers())
        if (n->CurrentState() == State::QuickSelected) firstQuick.push_back(n->Number);
    EXPECT_EQ(firstQuick.size(), 4u);

    // Drawn again until the quick picks change: the player's picks stay, the count stays.
    std::vector<int32_t> quick = firstQuick;
    // A draw may give the same four numbers again, so one equal result proves nothing. Up to 50
    // tries are made, and the rules that must hold after each draw are checked inside the loop.
    for (int i = 0; i < 50 && quick == firstQuick; ++i) {
        m->QuickSelectRemainingNumbers();
        quick.clear();
        for (const auto& n : m->GetSelectedNumbers())
            if (n->CurrentState() == State::QuickSelected) quick.push_back(n->Number);
        ASSERT_EQ(quick.size(), 4u);
        ASSERT_EQ(NumbersOf(m->GetUserSelectedNumbers()), (std::vector<int32_t>{3, 21}));
    }
    EXPECT_NE(quick, firstQuick);
    // Numbers dropped by the redraws must have lost their old order as well as their state.
    for (const auto& n : *m) {
        if (!n->IsSelected()) {
            EXPECT_EQ(n->Order(), -1);
        }
    }

    // Unlike the top-up, this discards the hand picks 3 and 21 too and numbers the new picks from
    // 0.
    m->QuickSelectAllNumbers();
    EXPECT_TRUE(m->IsPickTotal());
    EXPECT_TRUE(m->GetUserSelectedNumbers().empty());
    EXPECT_EQ(Orders(m->GetSelectedNumbersInOrder()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

    // A quick-picked number tapped becomes unpicked, not the player's pick.
    auto quickOne = m->GetSelectedNumbers().front();
    EXPECT_TRUE(m->ToggleNumberIsSelected(quickOne));
    EXPECT_EQ(quickOne->CurrentState(), State::Unselected);

    // The five picks still left were all drawn, so resetting the quick picks empties the card.
    m->ResetQuickSelectedNumbers();
    EXPECT_TRUE(m->GetSelectedNumbers().empty());
    Tap(*m, {1});
    m->QuickSelectRemainingNumbers();
    // Here a hand pick and quick picks are mixed, and this reset removes both kinds.
    m->ResetSelectedNumbers();
    EXPECT_TRUE(m->GetSelectedNumbers().empty());
}

TEST_F(LottoNumberManagerTest, ASeededQuickPickDrawsTheSameNumbersEveryRun) {
    // Seeds before the draw and starts from a new pool with 7 already picked, so the seed is the
    // only thing that differs between calls.
    auto draw = [this](uint32_t seed) {
        Engine::Random::Seed(seed);
        auto m = Pool(49, 8);
        Tap(*m, {7});
        m->QuickSelectRemainingNumbers();
        return NumbersOf(m->GetSelectedNumbersInOrder());
    };
    const auto first = draw(2026);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(draw(2026), first);
    std::set<std::vector<int32_t>> others;
    // Two seeds could happen to draw the same numbers, so five are tried and at least two
    // different results are enough.
    for (uint32_t seed = 1; seed <= 5; ++seed)
        others.insert(draw(seed));
    EXPECT_GT(others.size(), 1u) << "the draw does not follow the seed";

    // The same check for drawing a single number from a pool of ten; the seed is set again right
    // before the second draw.
    Engine::Random::Seed(99);
    auto all = Pool(10, 1);
    all->QuickSelectAllNumbers();
    const int32_t power = all->GetSelectedNumbers().at(0)->Number;
    Engine::Random::Seed(99);
    auto again = Pool(10, 1);
    again->QuickSelectAllNumbers();
    EXPECT_EQ(again->GetSelectedNumbers().at(0)->Number, power);
}

TEST_F(LottoNumberManagerTest,
       CachedListsFollowChangesMadeOnTheRecordsAndKeepTheOrderSortUntilTheNextChange) {
    auto m = Pool(12, 5);
    // Held as a reference to show that the list is refreshed in place: later queries change what
    // it contains.
    auto& held = m->GetSelectedNumbers();  // the manager's own list
    (*m)[8]->SetCurrentState(State::Selected);
    (*m)[8]->SetOrder(0);
    (*m)[2]->SetCurrentState(State::QuickSelected);
    (*m)[2]->SetOrder(1);
    // Index 8 is the number 9 and index 2 the number 3. The list comes back ascending although 9
    // has the lower order.
    EXPECT_EQ(NumbersOf(m->GetSelectedNumbers()), (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(NumbersOf(held), (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(NumbersOf(m->GetUserSelectedNumbers()), (std::vector<int32_t>{9}));

    // Sorting by order rearranges the same cached list, so the plain query and the held reference
    // now give 9 before 3 as well.
    m->GetSelectedNumbersInOrder();
    EXPECT_EQ(NumbersOf(m->GetSelectedNumbers()), (std::vector<int32_t>{9, 3}));
    EXPECT_EQ(NumbersOf(held), (std::vector<int32_t>{9, 3}));
    (*m)[0]->SetCurrentState(State::Selected);
    (*m)[0]->SetOrder(2);
    // The state change on number 1 made the cache stale, and the rebuild is ascending again: 1, 3,
    // 9 in place of the order 9, 3, 1.
    EXPECT_EQ(NumbersOf(m->GetSelectedNumbers()), (std::vector<int32_t>{1, 3, 9}));

    // A state set to what it already is changes nothing and keeps the sorted cache.
    m->GetSelectedNumbersInOrder();
    (*m)[8]->SetCurrentState(State::Selected);
    // A rebuilt list would start with 1; the 9 at the front shows that the sorted one was kept.
    EXPECT_EQ(m->GetSelectedNumbers().front()->Number, 9);
}

TEST_F(LottoNumberManagerTest, ADisposedManagerNoLongerListensToItsFormerRecords) {
    auto m = Pool(5, 2);
    // This copy of the pointer keeps the record alive after the manager has let go of its numbers.
    auto record = (*m)[1];
    m->Dispose();
    EXPECT_EQ(m->Count(), 0u);
    EXPECT_FALSE(record->Bindings()->OnPropertyChanged.HasListeners());
    // Changing a former record must do no harm, since nothing of the manager is attached to it any
    // more.
    record->SetCurrentState(State::Selected);
}

}  // namespace
