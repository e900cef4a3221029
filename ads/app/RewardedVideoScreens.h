#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tarsil::Content {
class AbstractContentController;
}

namespace Vexlo::Lotto {

// The two modals of the rewarded-video offer as the rewarded-ad command needs them: the offer
// prompt, which runs at most one of its two handlers before it closes (any close other than "yes"
// runs onNo), and the result, which shows the tokens a watched video earned. Each factory makes a
// screen, not yet shown, for the layout id it is given: by default the app's rewarded-video modals;
// tests may set others. A factory that gives no screen counts as a prompt closed without an
// answer. The engine's reset puts the defaults back.
struct RewardedVideoScreens {
    using Screen = std::shared_ptr<Tarsil::Content::AbstractContentController>;

    std::function<Screen(uint64_t tokens, std::function<void()> onYes, std::function<void()> onNo,
                         const std::string& viewPrefab)>
        Prompt;
    std::function<Screen(uint64_t tokens, const std::string& viewPrefab)> Result;

    static RewardedVideoScreens& Current();
    static RewardedVideoScreens Defaults();
};

}  // namespace Vexlo::Lotto
