/*
 * Covers the deep-link path from the app context down to the command, and the rule by which the
 * outcomes of a launch activity are merged. The first test counts the calls of a registered
 * starter, the second runs a factory-made command without registering one, and the third feeds
 * sequences of outcomes to fresh states.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "shell/context/AppContent.h"
#include "shell/deeplink/DeeplinkCommandFactory.h"
#include "shell/deeplink/DeeplinkController.h"
#include "shell/deeplink/DeeplinkKenoPathCommand.h"
#include "shell/deeplink/DeeplinkProcessingState.h"

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::DeeplinkProcessingState;
using namespace Vexlo::Lotto::Deeplink;

namespace {

class DeeplinkTest : public Engine::Testing::EngineTest {};

TEST_F(DeeplinkTest, TheKenoPathLocationStartsTheKenoPathOncePerCall) {
    auto context = AppContent::Instance();
    context->Init();
    int starts = 0;
    // The starter captures the local counter by reference, so it must not be called once this test
    // has returned.
    AppContent::SetKenoPathStarter([&] { ++starts; });
    context->HandleDeeplinkLocation("keno_path", "LOCATION_APP_LOBBY");
    EXPECT_EQ(starts, 1);
    context->HandleDeeplinkLocation("keno_path", "LOCATION_APP_LOBBY");
    EXPECT_EQ(starts, 2);

    // Names are exact, and a name without an entry takes the player nowhere.
    context->HandleDeeplinkLocation("KENO_PATH", "LOCATION_APP_LOBBY");
    context->HandleDeeplinkLocation("lotto_path", "LOCATION_APP_LOBBY");
    EXPECT_EQ(starts, 2);
    // The text holds both locations, so it also shows that target and leaving arrive in the right
    // order.
    EXPECT_TRUE(
        Engine::Log::Contains("No deep-link handler for location: lotto_path (from LOCATION_APP_LOBBY)"));
}

TEST_F(DeeplinkTest, WithoutTheKenoPathStartTheCommandSaysItWaitsAndStillCompletes) {
    AppContent::Instance()->Init();
    auto command =
        DeeplinkCommandFactory<DeeplinkKenoPathCommand>().Create("keno_path", "LOCATION_APP_LOBBY");
    EXPECT_EQ(command->TargetLocation(), "keno_path");
    EXPECT_EQ(command->LeavingLocation(), "LOCATION_APP_LOBBY");
    int completions = 0;
    // The listener is added before Execute because the command completes inside that call.
    command->OnComplete().Add([&] { ++completions; });
    command->Execute();
    EXPECT_EQ(completions, 1);
    // Nothing here calls Dispose, so the command must have been disposed of by the time Execute
    // returns.
    EXPECT_TRUE(command->IsDisposed());
    EXPECT_TRUE(Engine::Log::Contains("StartKenoPath: the keno path start is not available yet"));
}

TEST_F(DeeplinkTest, TheFirstSuccessOfALaunchActivityIsFinal) {
    DeeplinkProcessingState fresh;
    EXPECT_FALSE(fresh.DidSucceed());
    EXPECT_EQ(fresh.ErrorImagePath(), std::nullopt);

    // One reported outcome: succeed picks the setter and image is what it receives, with nullopt
    // for no image.
    struct Step {
        bool succeed;
        std::optional<std::string> image;
    };
    // The steps run in order and the last two fields are the expected end state. In the third case
    // err.png gives way to nullopt, since a success overwrites the image even when it brings none.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool didSucceed;
        std::optional<std::string> image;
    } cases[] = {
        {"failure", {{false, "err.png"}}, false, "err.png"},
        {"failure after success", {{true, "ok.png"}, {false, "err.png"}}, true, "ok.png"},
        {"success after failure", {{false, "err.png"}, {true, std::nullopt}}, true, std::nullopt},
        {"later failure replaces an earlier one", {{false, "a.png"}, {false, "b.png"}}, false, "b.png"},
    };
    for (const auto& c : cases) {
        // Each case needs a new state, because a success cannot be undone and would decide the
        // cases after it.
        DeeplinkProcessingState state;
        for (const auto& step : c.steps)
            step.succeed ? state.SetSucceeded(step.image) : state.SetFailed(step.image);
        EXPECT_EQ(state.DidSucceed(), c.didSucceed) << c.name;
        EXPECT_EQ(state.ErrorImagePath(), c.image) << c.name;
    }
}

}  // namespace
