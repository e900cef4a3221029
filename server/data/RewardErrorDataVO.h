#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/data/GenericErrorDataVO.h"

namespace Vexlo::Lotto::Data {

// The reward dialog: a generic dialog with a token and/or cash reward, a sub-message and a claim
// code. Its height grows when it shows both kinds of reward.
class RewardErrorDataVO : public GenericErrorDataVO {
public:
    static constexpr float BASE_HEIGHT = 655.0f;
    static constexpr float CASH_AND_TOKENS_HEIGHT = 755.0f;
    // The placeholder texts of Create(), kept where a caller adds no header or message.
    static constexpr char PLACEHOLDER_HEADER[] = "Generic Error";
    static constexpr char PLACEHOLDER_MESSAGE[] = "Generic Error Message";

    RewardErrorDataVO() = default;

    // A dialog with the placeholder header and message (no copy lookup) and the lotto colours.
    static std::shared_ptr<RewardErrorDataVO> Create();

    uint64_t CashReward = 0;
    uint64_t TokenReward = 0;
    // 1 tokens, 2 cash; 0 until a reward is added.
    int32_t RewardType = 0;
    std::string SubMessageLbl;
    std::string ClaimCode;
    float PromptHeight = 0;
    bool HasCash = false;
    bool HasTokens = false;
};

}  // namespace Vexlo::Lotto::Data
