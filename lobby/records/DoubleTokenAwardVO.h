#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The doubled tokens of the lobby-completion award.
class DoubleTokenAwardVO : public Tarsil::Data::TAbstractDataVO {
public:
    // Empty when made, none when read without the key.
    std::optional<std::string> Copy = std::string();
    int32_t TokensAwarded = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("copy", &DoubleTokenAwardVO::Copy),
                          Field("doubleTokensAwarded", &DoubleTokenAwardVO::TokensAwarded));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
