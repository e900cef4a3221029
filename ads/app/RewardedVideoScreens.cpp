/*
 * Keeps one replaceable set of screen factories for the whole process; callers reach it through
 * Current, and an engine reset refills it with the factories that Defaults builds.
 */
#include "ads/app/RewardedVideoScreens.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/content/AbstractContentController.h"
#include "framework/core/RunMonitor.h"
#include "lobby/modals/RewardedVideoInitData.h"
#include "lobby/modals/ViewRewardedVideoControllers.h"

namespace Vexlo::Lotto {

namespace {

RewardedVideoScreens& Store() {
    // Built on first use, so it does not depend on the initialisation order of other static
    // objects.
    static RewardedVideoScreens screens = RewardedVideoScreens::Defaults();
    return screens;
}
// The reset assigns into the same object, so a reference taken from Current stays valid but sees
// the default factories afterwards.
const Engine::OnEngineReset s_Reset{[] { Store() = RewardedVideoScreens::Defaults(); }};

}  // namespace

RewardedVideoScreens& RewardedVideoScreens::Current() {
    return Store();
}

RewardedVideoScreens RewardedVideoScreens::Defaults() {
    RewardedVideoScreens s;
    s.Prompt = [](uint64_t tokens, std::function<void()> onYes, std::function<void()> onNo,
                  const std::string& viewPrefab) -> Screen {
        return Make<UI::ViewRewardedVideoPromptController>(
            Make<UI::RewardedVideoPromptInitData>(tokens, std::move(onYes), std::move(onNo), viewPrefab));
    };
    s.Result = [](uint64_t tokens, const std::string& viewPrefab) -> Screen {
        return Make<UI::ViewRewardedVideoResultController>(
            Make<UI::RewardedVideoResultInitData>(tokens, viewPrefab));
    };
    return s;
}

}  // namespace Vexlo::Lotto
