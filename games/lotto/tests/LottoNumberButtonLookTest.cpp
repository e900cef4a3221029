/*
 * Checks which image a number button shows for its state and in which order the panel's buttons
 * are animated. Both are static functions that need neither engine nor screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/lotto/LottoNumberButtonLook.h"

using Vexlo::Lotto::Cards::LottoNumberButtonLook;
using State = Vexlo::Lotto::Data::LottoNumberVO::State;

namespace {

TEST(LottoNumberButtonLookTest, PickedNumbersShowTheSelectedImageAndUnknownStatesThrow) {
    EXPECT_FALSE(LottoNumberButtonLook::ShowsSelectedImage(State::Unselected));
    EXPECT_TRUE(LottoNumberButtonLook::ShowsSelectedImage(State::Selected));
    EXPECT_TRUE(LottoNumberButtonLook::ShowsSelectedImage(State::QuickSelected));
    // Caught by hand because the message is checked as well: it must contain the state's numeric
    // value, here 7.
    try {
        LottoNumberButtonLook::ShowsSelectedImage(static_cast<State>(7));
        ADD_FAILURE() << "an unknown state was shown";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Unhandled LottoCardBall State: 7");
    }
    EXPECT_EQ(LottoNumberButtonLook::StateName(State::QuickSelected), "QuickSelected");
}

TEST(LottoNumberButtonLookTest, ThePanelAnimatesColumnByColumnFromTheLeftEachFromTheTop) {
    std::vector<Engine::Vector2> positions{{100, -50}, {0, -50}, {100, 0}, {0, 0}, {50, -100}};
    // Sorts by x ascending and then by y descending, since a higher y is nearer the top: {0, 0}
    // comes before {0, -50}, and both before {50, -100}.
    std::sort(positions.begin(), positions.end(), LottoNumberButtonLook::AnimatesBefore);
    EXPECT_EQ(positions, (std::vector<Engine::Vector2>{{0, 0}, {0, -50}, {50, -100}, {100, 0}, {100, -50}}));
}

}  // namespace
