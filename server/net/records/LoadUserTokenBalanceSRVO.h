#pragma once

#include <memory>

#include "server/data/TokenBalanceVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the token-balance path.
class LoadUserTokenBalanceSRVO : public BaseServer20DataVO {
public:
    std::shared_ptr<TokenBalanceVO> TokenBalance;

    static constexpr auto Fields() {
        return FieldTable(Field("tokenBalance", &LoadUserTokenBalanceSRVO::TokenBalance));
    }
    // The envelope, then the fields when it reports no error.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
