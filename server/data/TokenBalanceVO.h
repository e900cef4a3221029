#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A token balance as the server answers it.
class TokenBalanceVO : public Tarsil::Data::TAbstractDataVO {
public:
    uint64_t Balance = 0;
    // Tokens earned over all time.
    uint64_t CreditTotal = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("balance", &TokenBalanceVO::Balance),
                          Field("earnedAllTime", &TokenBalanceVO::CreditTotal));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
