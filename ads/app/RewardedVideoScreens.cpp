#include "ads/app/RewardedVideoScreens.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/content/AbstractContentController.h"
#include "framework/core/RunMonitor.h"

namespace Vexlo::Lotto {

namespace {

void Missing(const std::string& what) {
    Engine::Log::Info("[RewardedVideo] - " + what + " is not part of the app yet");
    Tarsil::Core::RunMonitor::ReportNotBuilt(what + " is not part of the app yet");
}

RewardedVideoScreens& Store() {
    static RewardedVideoScreens screens = RewardedVideoScreens::Defaults();
    return screens;
}
const Engine::OnEngineReset s_Reset{[] { Store() = RewardedVideoScreens::Defaults(); }};

}  // namespace

RewardedVideoScreens& RewardedVideoScreens::Current() {
    return Store();
}

RewardedVideoScreens RewardedVideoScreens::Defaults() {
    RewardedVideoScreens s;
    s.Prompt = [](uint64_t, std::function<void()>, std::function<void()>, const std::string&) -> Screen {
        Missing("The rewarded-video prompt");
        return nullptr;
    };
    s.Result = [](uint64_t, const std::string&) -> Screen {
        Missing("The rewarded-video result");
        return nullptr;
    };
    return s;
}

}  // namespace Vexlo::Lotto
