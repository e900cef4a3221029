#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vexlo::Lotto::Path {
class IPathScreen;
}

namespace Vexlo::Lotto::DevTools {

// The screens that the developer menu opens but other parts of the app bring: by default the app's
// rewarded-video prompt and result; a test may set others. A factory that gives nothing leaves the
// item logging an error naming the screen. The engine reset forgets the set ones.
class DeveloperScreens {
public:
    DeveloperScreens() = delete;

    // The rewarded-video prompt (tokens, layout) with no yes or no handler, and the result screen.
    using TokensScreen =
        std::function<std::shared_ptr<Path::IPathScreen>(uint64_t tokens, const std::string& layout)>;
    static void SetRewardedVideoPrompt(TokensScreen factory);
    static void SetRewardedVideoResult(TokensScreen factory);
    static std::shared_ptr<Path::IPathScreen> RewardedVideoPrompt(uint64_t tokens, const std::string& layout);
    static std::shared_ptr<Path::IPathScreen> RewardedVideoResult(uint64_t tokens, const std::string& layout);
};

}  // namespace Vexlo::Lotto::DevTools
