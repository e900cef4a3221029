#pragma once

#include <memory>

#include "server/data/TokenBalanceVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the token-balance path.
class LoadUserTokenBalanceSRVO : public BaseServer20DataVO {
public:
    std::shared_ptr<TokenBalanceVO> TokenBalance;

    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
