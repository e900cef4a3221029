/*
 * Checks the four-bubble coaching overlay: its layout, the states a step goes through, and how the
 * coaching ends. The fixture signs a user in, turns the tutorial on, and records two streams, the
 * tracking events and the messages on the tutorial mediator. Each test opens the overlay, drives
 * it by step id, and compares the bubbles, the step states and the recorded lists. Opening alone
 * already adds one entry to each list, so the expected lists begin with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "assets/services/TutorialManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "games/keno/card/KenoTutorialStepConstants.h"
#include "games/keno/card/ViewKenoTutorialContent.h"
#include "games/keno/card/ViewKenoTutorialController.h"
#include "games/keno/card/tests/KenoCardTestSupport.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Keno::ITutorialController;
using Vexlo::Keno::KenoTutorialStepConstants;
using Vexlo::Keno::ViewKenoTutorialController;
using Vexlo::Lotto::AppContent;
using State = ITutorialController::State;

// A tracking target that writes event names into the fixture's list, in order of arrival, and
// drops their parameters.
class Events : public Tarsil::Core::TAbstractDisposable, public Vexlo::Common::Tracking::ITrackableSDK {
public:
    explicit Events(std::vector<std::string>& lines) : m_Lines(lines) {}
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>&) override {
        m_Lines.push_back(event);
    }
    std::string ToString() const override { return "Tests.Events"; }

private:
    std::vector<std::string>& m_Lines;
};

// The coaching overlay on its packed layout.
class KenoTutorialTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->Init();
        SignIn();
        // Taken by reference, so the assignment replaces the app's own data object and not a local
        // copy.
        auto& appData = AppContent::Instance()->AppData;
        appData = Make<Vexlo::Lotto::Data::AppDataVO>();
        appData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        appData->Config->TutorialEnabled = true;
        auto manager = Make<Vexlo::Common::Tracking::TrackingManager>();
        manager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                      Make<Events>(events));
        AppContent::Instance()->TrackingManager = manager;
        listener = Make<Vexlo::Lotto::Mediator::BaseMediatorClient>();
        for (const char* m : {"KENO_CARD_TUTORIAL_ACTIVE", "KENO_CARD_TUTORIAL_INACTIVE"})
            listener->AddMessageHandler(m, [this, m](const auto&) {
                messages.push_back(m);
                return true;
            });
        AppContent::Instance()->TutorialMediator()->Register(listener);
    }
    // The listener is unregistered while it is still alive, then disposed, and both happen before
    // the base fixture shuts down.
    void TearDown() override {
        AppContent::Instance()->TutorialMediator()->Unregister(listener.get());
        listener->Dispose();
        ScreenTest::TearDown();
    }
    std::shared_ptr<ViewKenoTutorialController> Open() {
        auto overlay = Make<ViewKenoTutorialController>();
        Manager()->Show(overlay);
        WaitLoaded(overlay);
        return overlay;
    }
    // Steps count from 1 and there is no range check, so step has to be 1 to 4; step 1 reads the
    // first entry of the list.
    static bool Shown(const std::shared_ptr<ViewKenoTutorialController>& t, int step) {
        const auto& c = *t->Content();
        const auto bubbles = {c.Step_1, c.Step_2, c.Step_3, c.Step_4};
        return (bubbles.begin() + (step - 1))->get()->sceneObject()->activeSelf();
    }

    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::shared_ptr<Vexlo::Lotto::Mediator::BaseMediatorClient> listener;
};

// The narrow screen expects 0.694444, which is 1.25 / 1.8. The same quotient at 2.0 would be 1.11,
// but the expected scale there stays at 1.
TEST_F(KenoTutorialTest, TheOverlaySetsUpItsFourBubblesHiddenAndScaled) {
    for (const auto& [width, scale] :
         std::vector<std::pair<int32_t, float>>{{1250, 0.694444f}, {2000, 1.0f}}) {
        SCOPED_TRACE(width);
        Engine::Screen::SetResolution(width, 1000);
        // Both lists are emptied on each pass, or the second overlay's start event would be
        // compared together with the first one's.
        events.clear();
        messages.clear();
        auto overlay = Open();
        const auto& c = *overlay->Content();
        EXPECT_NEAR(c.Step_1->localScale().x, scale, 0.0001);
        EXPECT_EQ(c.Step_1->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true)->text(),
                  "Pick 10 Numbers or Choose Quick Pick!");
        EXPECT_EQ(c.Step_4->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true)->text(),
                  "The Clock is Ticking! \r\nGet all 5 Keno Cards \n\rin for the Drawing!");
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(Shown(overlay, i));
        EXPECT_EQ(events, (std::vector<std::string>{"TUTORIAL_START"}));
        EXPECT_EQ(messages, (std::vector<std::string>{"KENO_CARD_TUTORIAL_ACTIVE"}));
        // Takes the overlay down and waits for it to go, so the next pass opens a fresh one at the
        // new resolution.
        Manager()->GetContentGroup("UGUI TUTORIAL")->Clear();
        Advance(0.5);
    }
}

// A step goes from New to Showing to Complete, and ShowStep acts only on a new one. HideSteps
// takes the bubble off the screen but leaves the state at Showing, which is why the second
// ShowStep has no effect.
TEST_F(KenoTutorialTest, AStepShowsOnceAndACompletedStepNeverAgain) {
    auto overlay = Open();
    overlay->ShowStep(KenoTutorialStepConstants::STEP_1);
    EXPECT_TRUE(Shown(overlay, 1));
    EXPECT_EQ(overlay->GetStepState("Step_1"), State::Showing);
    overlay->HideSteps();
    EXPECT_FALSE(Shown(overlay, 1));
    EXPECT_EQ(overlay->GetStepState("Step_1"), State::Showing) << "hiding keeps the states";
    overlay->ShowStep("Step_1");
    EXPECT_FALSE(Shown(overlay, 1)) << "a showing step is not shown again";
    overlay->CompleteStep("Step_1");
    overlay->ShowStep("Step_1");
    EXPECT_FALSE(Shown(overlay, 1));
    EXPECT_EQ(overlay->GetStepState("Step_1"), State::Complete);
    // Step 2 has not been shown at this point, so a bubble can be placed while it is still hidden.
    overlay->SetStepContentPosition("Step_2", {120, 40, 0});
    EXPECT_NEAR(overlay->Content()->Step_2->position().x, 120, 0.001);
    // The single message is the one sent on opening; completing step 1 must not add the inactive
    // one.
    EXPECT_TRUE(messages.size() == 1u) << "only step 4 ends the coaching";
}

TEST_F(KenoTutorialTest, CompletingStepFourEvenUnshownEndsTheCoaching) {
    auto overlay = Open();
    // Makes sure the flag isn't already set, as the check after CompleteStep would otherwise prove
    // nothing.
    ASSERT_FALSE(AppContent::Instance()->TutorialManager->IsFlagPassed("TUTORIAL_KENO_CARD_COACHING"));
    // Completing the last step does all the closing work, though its bubble was never shown: it
    // passes the flag, tracks the completion and sends the inactive message.
    overlay->CompleteStep("Step_4");
    EXPECT_TRUE(AppContent::Instance()->TutorialManager->IsFlagPassed("TUTORIAL_KENO_CARD_COACHING"));
    EXPECT_EQ(events, (std::vector<std::string>{"TUTORIAL_START", "TUTORIAL_COMPLETE"}));
    EXPECT_EQ(messages,
              (std::vector<std::string>{"KENO_CARD_TUTORIAL_ACTIVE", "KENO_CARD_TUTORIAL_INACTIVE"}));
}

TEST_F(KenoTutorialTest, CallsBeforeTheLayoutAfterDisposalOrForOtherIdsAreIgnored) {
    // This controller is never shown, so it has no layout. Even completing step 4 must then leave
    // the step states and the coaching flag alone and only log the call.
    auto early = Make<ViewKenoTutorialController>();
    early->ShowStep("Step_1");
    early->CompleteStep("Step_4");
    EXPECT_EQ(early->GetStepState("Step_1"), State::New);
    EXPECT_FALSE(AppContent::Instance()->TutorialManager->IsFlagPassed("TUTORIAL_KENO_CARD_COACHING"));
    EXPECT_TRUE(Engine::Log::Contains("before the coaching is up"));
    early->Dispose();

    auto overlay = Open();
    overlay->ShowStep("Step_9");
    overlay->CompleteStep("Step_9");
    EXPECT_TRUE(Engine::Log::Contains("of an unknown step Step_9"));
    // An id that doesn't exist is logged and still reads as New after being completed.
    EXPECT_EQ(overlay->GetStepState("Step_9"), State::New);
    Manager()->GetContentGroup("UGUI TUTORIAL")->Clear();
    Advance(0.5);
    ASSERT_TRUE(overlay->IsDisposed());
    // Emptied so that the text looked for below can only come from the two calls on the disposed
    // overlay.
    Engine::Log::Clear();
    overlay->ShowStep("Step_1");
    overlay->CompleteStep("Step_4");
    EXPECT_TRUE(Engine::Log::Contains("after it has gone"));
    // Covers the whole test: neither the early nor the late completion of step 4 may be tracked.
    EXPECT_EQ(std::count(events.begin(), events.end(), "TUTORIAL_COMPLETE"), 0);
}

}  // namespace
