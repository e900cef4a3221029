/*
 * Builds the rewarded-video screens for the developer menu, through a factory that was set or,
 * without one, from the app's own controllers. Both factories sit in one function-local record
 * that the setters fill, the getters read and the engine reset empties.
 */
#include "devtools/DeveloperScreens.h"

#include <utility>

#include "engine/core/EngineReset.h"
#include "lobby/modals/RewardedVideoInitData.h"
#include "lobby/modals/ViewRewardedVideoControllers.h"

namespace Vexlo::Lotto::DevTools {

namespace {

struct Factories {
    DeveloperScreens::TokensScreen prompt;
    DeveloperScreens::TokensScreen result;
};

Factories& Calls() {
    static Factories calls;
    return calls;
}
const Engine::OnEngineReset s_Reset{[] { Calls() = {}; }};

}  // namespace

void DeveloperScreens::SetRewardedVideoPrompt(TokensScreen factory) {
    Calls().prompt = std::move(factory);
}

void DeveloperScreens::SetRewardedVideoResult(TokensScreen factory) {
    Calls().result = std::move(factory);
}

std::shared_ptr<Path::IPathScreen> DeveloperScreens::RewardedVideoPrompt(uint64_t tokens,
                                                                         const std::string& layout) {
    // An empty std::function tests false, so setting nullptr brings the default back. A set
    // factory's null result is returned as it is, with no fall back to the default.
    if (Calls().prompt) return Calls().prompt(tokens, layout);
    return Make<UI::ViewRewardedVideoPromptController>(
        Make<UI::RewardedVideoPromptInitData>(tokens, nullptr, nullptr, layout));
}

std::shared_ptr<Path::IPathScreen> DeveloperScreens::RewardedVideoResult(uint64_t tokens,
                                                                         const std::string& layout) {
    if (Calls().result) return Calls().result(tokens, layout);
    return Make<UI::ViewRewardedVideoResultController>(Make<UI::RewardedVideoResultInitData>(tokens, layout));
}

}  // namespace Vexlo::Lotto::DevTools
