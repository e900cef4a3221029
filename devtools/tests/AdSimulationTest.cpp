/*
 * Tests the advertisement placeholder panel and the placeholder command against simulated time.
 * ShowPanel puts a panel on screen and waits for its countdown text; the tests then move time with
 * Advance and check the text, the out-of-experience flag and the play-out signal. The panel tests
 * share the fixture's playedOut flag, which ShowPanel resets. The command test needs no panel and
 * checks completion on both sides of the two-second mark.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devserver/GameServer.h"
#include "devtools/AdSimulation.h"
#include "engine/ui/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Tarsil::Command::CommandStateEnum;
using Vexlo::Lotto::PlaceholderCommand;
using Vexlo::Lotto::AdSimulation::AdSimulationInitData;
using Vexlo::Lotto::AdSimulation::ViewAdSimulationContent;
using Vexlo::Lotto::AdSimulation::ViewAdSimulationController;

namespace {

class AdSimulationTest : public ScreenTest {
protected:
    // Shows the panel and runs frames until it has played in.
    std::shared_ptr<ViewAdSimulationController> ShowPanel(const std::string& placement) {
        auto screen = Make<ViewAdSimulationController>(Make<AdSimulationInitData>(placement));
        playedOut = false;
        // Added before Show, so a play-out cannot be missed however early it comes. The lambda
        // writes to the fixture, which outlives the frames run in the test.
        screen->OnPlayOutComplete.Add(screen.get(), [this] { playedOut = true; });
        Manager()->Show(screen, true);
        // The countdown text is the sign that the panel is in. The test for disposal ends the wait
        // for a panel that goes away before showing it.
        RunUntilNetwork(
            [&] { return screen->IsDisposed() || Text(screen).find("Closing") != std::string::npos; });
        return screen;
    }
    // Returns an empty string for a disposed controller and for missing content or a missing
    // label, so it can be polled while the panel is still loading.
    static std::string Text(const std::shared_ptr<ViewAdSimulationController>& screen) {
        if (screen->IsControllerDisposed()) return "";
        auto content = screen->GetContent<ViewAdSimulationContent>();
        return content && content->m_Text ? content->m_Text->text() : "";
    }
    bool playedOut = false;
};

TEST_F(AdSimulationTest, ThePanelCountsDownFromFourAndTheAppIsAwayUntilItHasPlayedOut) {
    HearSounds();
    auto app = AppContent::Instance();
    auto screen = ShowPanel("PreRollLotto");
    EXPECT_EQ(Text(screen), "* Advertisement Placeholder *\nPlacement: PreRollLotto\nClosing in 4 seconds.");
    EXPECT_TRUE(app->AudioManager->IsMasterMuted());
    EXPECT_TRUE(app->IsOutOfExperience);
    // Each pass moves one second on from the initial 4, and the app must still be away at 1.
    for (int left : {3, 2, 1}) {
        Advance(1.0);
        EXPECT_EQ(Text(screen), "* Advertisement Placeholder *\nPlacement: PreRollLotto\nClosing in " +
                                    std::to_string(left) + " seconds.");
        EXPECT_FALSE(playedOut);
        EXPECT_TRUE(app->IsOutOfExperience);
    }
    // This is the fourth second, which ends the countdown; the extra frames give the play-out time
    // to finish.
    Advance(1.0);
    Frames(3);
    EXPECT_TRUE(playedOut);
    EXPECT_FALSE(app->AudioManager->IsMasterMuted());
    EXPECT_FALSE(app->IsOutOfExperience);
}

TEST_F(AdSimulationTest, AnEmptyPlacementCountsTheSameAndAReplacedPanelResumesTheApp) {
    auto app = AppContent::Instance();
    auto screen = ShowPanel("");
    EXPECT_EQ(Text(screen), "* Advertisement Placeholder *\nPlacement: \nClosing in 4 seconds.");
    // At 1.5 of 4 seconds the panel is still counting, so the play-out that follows is caused by
    // the replacement and not by the countdown.
    Advance(1.5);
    EXPECT_TRUE(app->IsOutOfExperience);
    // Another panel in the group plays this one out early; the app resumes with its play-out.
    bool firstOut = false;
    screen->OnPlayOutComplete.Add(screen.get(), [&] { firstOut = true; });
    auto next = Make<ViewAdSimulationController>(Make<AdSimulationInitData>("Next"));
    Manager()->Show(next, true);
    // Stops as soon as the first panel is out, so the flag is read before the next panel sets it
    // again.
    RunUntilNetwork([&] { return firstOut; });
    EXPECT_FALSE(app->IsOutOfExperience);
    // The next panel suspends the app again once it is in.
    RunUntilNetwork([&] { return Text(next).find("Closing in 4") != std::string::npos; });
    EXPECT_TRUE(app->IsOutOfExperience);
}

TEST_F(AdSimulationTest, ThePlaceholderCompletesTwoSecondsAfterExecuteAndNeverOnceDisposed) {
    auto command = Make<PlaceholderCommand>();
    // Keeps the command alive after completion so that its state can still be read; the test
    // disposes it by hand.
    command->SetWillDisposeOnComplete(false);
    command->Execute();
    // 1.95 and then 2.05 seconds bracket the two-second mark with 0.05 to spare on each side, so
    // the check does not hang on exact rounding.
    Advance(1.95);
    EXPECT_EQ(command->State(), CommandStateEnum::EXECUTING);
    Advance(0.1);
    EXPECT_EQ(command->State(), CommandStateEnum::COMPLETE);
    command->Dispose();

    auto disposed = Make<PlaceholderCommand>();
    int completions = 0;
    disposed->OnComplete().Add(disposed.get(), [&] { ++completions; });
    disposed->Execute();
    Advance(1.0);
    disposed->Dispose();
    // Brings the total to 3 seconds, well past the moment at which the command would have
    // completed, so a late completion would be counted.
    Advance(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(disposed->IsDisposed());
}

}  // namespace
