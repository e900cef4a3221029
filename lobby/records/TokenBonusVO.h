#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A token bonus to show after a game.
class TokenBonusVO : public Tarsil::Data::TAbstractDataVO {
public:
    TokenBonusVO() = default;
    TokenBonusVO(std::optional<std::string> message, int32_t tokenAward);

    std::optional<std::string> Copy;
    int32_t TokenAward = 0;
    // TokenAward > 0, set whenever TokenAward is read or given.
    bool HasValue = false;

    static constexpr auto Fields() {
        return FieldTable(Field("tokenAward", &TokenBonusVO::TokenAward), Field("copy", &TokenBonusVO::Copy));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
