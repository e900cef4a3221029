/*
 * Gives the keno card tests a clock they control and a fixture that opens cards on it.
 * TestKenoClock answers the card's questions from public fields, so a test steers the card by
 * writing to them. KenoCardTest builds the init data around that clock and a shared selection
 * object, shows the controller, and counts the events it raises. A test usually sets the clock,
 * calls OpenPlaying, taps through the static helpers, and then reads the counters or the
 * selection.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/testing/UIDriver.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/system/DateTime.h"
#include "games/keno/card/KenoNumberButton.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/card/ViewKenoCardsContent.h"
#include "games/keno/card/ViewKenoCardsController.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/path/KenoCardSelectionVO.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace KenoCardTesting {

using Vexlo::Keno::KenoCardSelectionVO;
using Vexlo::Keno::KenoNumberButton;
using Vexlo::Keno::ViewKenoCardsController;
using Vexlo::Keno::ViewKenoCardsInitData;

// A keno clock whose every answer a test sets.
class TestKenoClock : public Tarsil::Core::TAbstractDisposable, public Vexlo::Keno::IKenoController {
public:
    Engine::Event<>& OnDrawWarning() override { return m_OnDrawWarning; }
    Engine::Event<>& OnDraw() override { return m_OnDraw; }
    int32_t CardIndex() const override { return cardIndex; }
    Tarsil::System::DateTime NextDrawTime() const override { return nextDraw; }
    // Draw and shutdown share one time here; the 60 s between them exists only in the two
    // countdown getters below.
    Tarsil::System::DateTime NextDrawShutdownTime() const override { return nextDraw; }
    bool IsCashTimeActive() const override { return cash; }
    Engine::Color CardColor() const override { return GetKenoColorForCard(cardIndex); }
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::ProgressBarElementVO>>& Progress() override {
        return progress;
    }
    bool HadCheatingError() const override { return false; }
    void Init() override {}
    float GetSecondsUntilNextDrawShutdown() const override { return secondsToShutdown; }
    float GetSecondsUntilNextDraw() const override { return secondsToShutdown + 60; }
    // Exactly 5 s left is already too late, as the comparison is strict.
    bool HasTimeForNextNode() const override { return secondsToShutdown > 5; }
    // The index is clamped to 0 to 4 and only red varies, so each card has its own colour: index 2
    // gives 0.3, -1 gives 0.1 as index 0 does, and 9 gives 0.5 as index 4 does. Tests compare
    // against this to see whose colour a tile or background took.
    Engine::Color GetKenoColorForCard(int32_t index) const override {
        const int32_t i = index < 0 ? 0 : (index > 4 ? 4 : index);
        return Engine::Color(0.1f * static_cast<float>(i + 1), 0.5f, 0.25f, 1);
    }
    std::shared_ptr<Vexlo::Keno::KenoPathStateVO> GetCurrentPathState() const override {
        return Make<Vexlo::Keno::NullKenoPathStateVO>();
    }
    void UpdateProgress(const std::shared_ptr<Vexlo::Lotto::Data::ProgressBarVO>&) override {}
    // Hands out a command that does nothing, so a card that checks its path carries on without a
    // server call.
    std::shared_ptr<Tarsil::Command::ICommand> CheckPath() override {
        return Make<Tarsil::Command::ExecuteActionCommand>([] {});
    }
    std::shared_ptr<Vexlo::Keno::ITutorialController> GetTutorialController() const override {
        return Make<Vexlo::Keno::NullKenoTutorialController>();
    }
    void RaiseDrawWarning() { Dispatch(m_OnDrawWarning, this); }

    int32_t cardIndex = 0;
    bool cash = false;
    float secondsToShutdown = 75;
    // In UTC; the card shows it in Eastern time as 03:40PM.
    Tarsil::System::DateTime nextDraw{2026, 3, 7, 20, 40, 0, Tarsil::System::DateTimeKind::Utc};
    std::vector<std::shared_ptr<Vexlo::Lotto::Data::ProgressBarElementVO>> progress;

protected:
    // Drops the subscribers before the base class finishes the disposal, so neither event can call
    // into them afterwards.
    void DisposeSelf() override {
        m_OnDrawWarning.Clear();
        m_OnDraw.Clear();
        progress.clear();
        TAbstractDisposable::DisposeSelf();
    }

private:
    Engine::Event<> m_OnDrawWarning;
    Engine::Event<> m_OnDraw;
};

// The keno card against the packed game data, on a clock of the test's own.
class KenoCardTest : public ScreenTesting::ScreenTest {
protected:
    // The base fixture comes first. The resolution is set each time because the layout is computed
    // from it and other tests change it, and the fixed seed makes quick picks draw the same
    // numbers on each run.
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        Engine::Random::Seed(11);
        clock = Make<TestKenoClock>();
    }
    void TearDown() override {
        clock->Dispose();
        clock.reset();
        ScreenTest::TearDown();
    }

    // The card index is copied at this moment, but the clock and the selection are passed as
    // shared objects. Later changes to the clock therefore reach an open card, and the submitted
    // numbers can be read from the fixture's selection.
    std::shared_ptr<ViewKenoCardsInitData> Init(int32_t pick = 10, int32_t from = 80, bool fromPath = true) {
        auto init = Make<ViewKenoCardsInitData>(7, 70, "CG_KenoCards", clock->cardIndex, pick, from, fromPath,
                                                Make<Vexlo::Keno::NullKenoTutorialController>());
        init->KenoCardSelections = selection;
        init->KenoController = clock;
        return init;
    }
    // Shows the card and waits for its layout.
    std::shared_ptr<ViewKenoCardsController> Open(const std::shared_ptr<ViewKenoCardsInitData>& init) {
        auto card = Make<ViewKenoCardsController>(init);
        // The handlers are added before Show so that no event of the opening is missed. They
        // capture the fixture, and the counters add up over all cards a test opens.
        card->OnSubmitReady.Add([this] { ++submits; });
        card->OnRequiresRegistration.Add([this] { ++registrations; });
        card->OnPathGameExitToMainMenu.Add([this] { ++exits; });
        card->OnPathGameExitToPreLiveDraw.Add([this] { ++preDraws; });
        card->OnPathGameContinuePath.Add([this] { ++continues; });
        Manager()->Show(card);
        // Disposal ends the wait as well, so a card that fails to open is reported by the check
        // below instead of being waited for. That check is an EXPECT because ASSERT macros can't
        // be used in a function that returns a value.
        RunUntilNetwork([&] { return card->IsDisposed() || card->Content() != nullptr; });
        EXPECT_FALSE(card->IsDisposed());
        return card;
    }
    // Shows the card and lets its entrance play.
    std::shared_ptr<ViewKenoCardsController> OpenPlaying(int32_t pick = 10, int32_t from = 80,
                                                         bool fromPath = true) {
        auto card = Open(Init(pick, from, fromPath));
        // Two seconds cover the entrance; the Normal state afterwards confirms that the card takes
        // input.
        Advance(2.0);
        EXPECT_EQ(card->CurrentViewState, ViewKenoCardsController::ViewState::Normal);
        return card;
    }
    static void TapNumber(const std::shared_ptr<ViewKenoCardsController>& card, int32_t number) {
        // Numbers count from 1. For 0 the cast yields a huge index, which at() rejects.
        Engine::Testing::UIDriver::Tap(
            *card->KenoNumberButtons().at(static_cast<size_t>(number - 1))->SceneObject());
    }
    static bool SubmitEnabled(const std::shared_ptr<ViewKenoCardsController>& card) {
        return card->Content()->SubmitBtn->Interactable();
    }
    static float SubmitAlpha(const std::shared_ptr<ViewKenoCardsController>& card) {
        return card->Content()->SubmitBtnLbl->alpha();
    }
    // Reads what is lit on the buttons, in ascending order. During a quick pick this lags behind
    // SelectedKenoNumbers, which holds the drawn numbers at once.
    static std::vector<int32_t> Selected(const std::shared_ptr<ViewKenoCardsController>& card) {
        std::vector<int32_t> numbers;
        for (const auto& b : card->KenoNumberButtons())
            if (b->IsSelected()) numbers.push_back(b->Number());
        return numbers;
    }

    std::shared_ptr<TestKenoClock> clock;
    std::shared_ptr<KenoCardSelectionVO> selection = Make<KenoCardSelectionVO>();
    // GoogleTest builds a new fixture for each test, so the counters start from zero every time.
    int submits = 0;
    int registrations = 0;
    int exits = 0;
    int preDraws = 0;
    int continues = 0;
};

}  // namespace KenoCardTesting
