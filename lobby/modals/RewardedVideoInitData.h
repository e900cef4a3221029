#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::UI {

// The rewarded-video offer: the tokens offered, what a yes and a no run (either may be absent) and
// the prompt's layout.
class RewardedVideoPromptInitData : public Tarsil::Data::TAbstractDataVO {
public:
    RewardedVideoPromptInitData() = default;
    RewardedVideoPromptInitData(uint64_t tokens, std::function<void()> yesHandler,
                                std::function<void()> noHandler, std::string viewPrefab)
        : Tokens(tokens),
          YesHandler(std::move(yesHandler)),
          NoHandler(std::move(noHandler)),
          ViewPrefab(std::move(viewPrefab)) {}

    uint64_t Tokens = 0;
    std::function<void()> YesHandler;
    std::function<void()> NoHandler;
    std::string ViewPrefab;
};

// The tokens a watched video earned, and the result's layout.
class RewardedVideoResultInitData : public Tarsil::Data::TAbstractDataVO {
public:
    RewardedVideoResultInitData() = default;
    RewardedVideoResultInitData(uint64_t tokens, std::string viewPrefab)
        : Tokens(tokens), ViewPrefab(std::move(viewPrefab)) {}

    uint64_t Tokens = 0;
    std::string ViewPrefab;
};

}  // namespace Vexlo::Lotto::UI
