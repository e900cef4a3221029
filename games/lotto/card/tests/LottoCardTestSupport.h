/*
 * Gives the lotto card tests a fixture that builds init data from a CardShape, shows the card
 * through the screen manager and gathers what it raises. Init fills the data, Open shows the card
 * and waits until its content exists, and OpenPlaying goes on past the intro. The static helpers
 * then tap numbers and read back the picked row and the submit button, while submits and exits
 * collect the card's events for the test to check.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/card/LottoNumberButton.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "games/lotto/card/ViewLottoCardDSContent.h"
#include "games/lotto/card/ViewLottoCardDSController.h"
#include "games/lotto/card/ViewLottoCardsInitData.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace LottoCardTesting {

using Vexlo::Lotto::Cards::LottoCardSubmitGameEventArgs;
using Vexlo::Lotto::Cards::LottoNumberButton;
using Vexlo::Lotto::Cards::ViewLottoCardDSController;
using Vexlo::Lotto::Cards::ViewLottoCardsInitData;

// What a card is opened with.
struct CardShape {
    int32_t pick = 8;
    int32_t from = 40;
    int32_t powerPick = 0;
    int32_t powerFrom = 0;
    int32_t powerNumber = 0;
    int32_t jackpot = 0;
    std::string orientation = "landscape";
};

// The lotto card against the packed game data, opened the way its path node opens it, with every
// submit the card raised noted.
class LottoCardTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        // A fixed seed makes the random draws repeat from run to run.
        Engine::Random::Seed(7);
    }

    std::shared_ptr<ViewLottoCardsInitData> Init(const CardShape& shape) {
        auto init = std::make_shared<ViewLottoCardsInitData>(
            44, 12, nullptr, nullptr, shape.powerPick > 0, shape.jackpot, shape.powerNumber, shape.pick,
            shape.from, shape.powerPick, shape.powerFrom, "CG_LottoCards", true);
        // Open picks the layout from the init data's orientation, so the path data has to be
        // filled in before the card is made.
        init->PathData = Make<Vexlo::Lotto::Data::PathDataVO>();
        init->PathData->Orientation = shape.orientation;
        return init;
    }
    // Shows the card and waits for its layout; the intro is still up.
    std::shared_ptr<ViewLottoCardDSController> Open(const std::shared_ptr<ViewLottoCardsInitData>& init) {
        auto card =
            Make<ViewLottoCardDSController>(init, ViewLottoCardDSController::LayoutFor(init->Orientation()));
        // Both handlers go on before Show, so an event raised while the card is opening is counted
        // too. They capture the fixture, which holds the results.
        card->OnSubmit.Add(
            [this](Engine::Object*, const LottoCardSubmitGameEventArgs& args) { submits.push_back(args); });
        card->OnPathGameExitToMainMenu.Add([this] { ++exits; });
        Manager()->Show(card);
        // Disposal ends the wait as well, so a card that gives up loading fails the check below
        // instead of being waited for.
        RunUntilNetwork([&] { return card->IsDisposed() || card->Content() != nullptr; });
        EXPECT_FALSE(card->IsDisposed());
        Frames(1);
        return card;
    }
    // Shows the card and skips its intro.
    std::shared_ptr<ViewLottoCardDSController> OpenPlaying(const CardShape& shape) {
        auto card = Open(Init(shape));
        Engine::Testing::UIDriver::Tap(*card->Content()->SkipIntroButton->sceneObject());
        EXPECT_TRUE(card->IsMainStarted());
        Advance(5.5);
        return card;
    }

    static void TapNumber(const std::shared_ptr<ViewLottoCardDSController>& card, int32_t number) {
        // Numbers count from 1 and buttons from 0, so number 40 is the button at index 39. A
        // number without a button makes at() throw.
        Engine::Testing::UIDriver::Tap(
            *card->NumberButtons().at(static_cast<size_t>(number - 1))->SceneObject());
    }
    static void TapPower(const std::shared_ptr<ViewLottoCardDSController>& card, int32_t number) {
        Engine::Testing::UIDriver::Tap(
            *card->VevazEdedeButtons().at(static_cast<size_t>(number - 1))->SceneObject());
    }
    // The numbers the picked row shows, in row order.
    static std::vector<int32_t> Row(const std::shared_ptr<ViewLottoCardDSController>& card) {
        std::vector<int32_t> shown;
        // An unpicked cell is passed over before its text is read, since stoi throws on text that
        // holds no number.
        for (const auto& cell : card->PickedNumberList())
            if (cell->IsPicked) shown.push_back(std::stoi(cell->CellNumber->text()));
        return shown;
    }
    static bool SubmitEnabled(const std::shared_ptr<ViewLottoCardDSController>& card) {
        return card->Content()->SubmitBtnEnabled->sceneObject()->activeInHierarchy();
    }
    static std::string SubmitLabel(const std::shared_ptr<ViewLottoCardDSController>& card) {
        return card->Content()->SubmitBtnEnabledLbl->text();
    }
    static int LogCount(const std::string& text) {
        int n = 0;
        // Each matching line adds 1, however often the text occurs in it.
        for (const auto& line : Engine::Log::Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }

    std::vector<LottoCardSubmitGameEventArgs> submits;
    int exits = 0;
};

}  // namespace LottoCardTesting
