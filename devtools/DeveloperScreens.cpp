#include "devtools/DeveloperScreens.h"

#include <utility>

#include "engine/core/EngineReset.h"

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
    return Calls().prompt ? Calls().prompt(tokens, layout) : nullptr;
}

std::shared_ptr<Path::IPathScreen> DeveloperScreens::RewardedVideoResult(uint64_t tokens,
                                                                         const std::string& layout) {
    return Calls().result ? Calls().result(tokens, layout) : nullptr;
}

}  // namespace Vexlo::Lotto::DevTools
