#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The welcome tokens of the lobby answer, shown after entering the lobby.
class WelcomeTokensVO : public Tarsil::Data::TAbstractDataVO {
public:
    // "welcome_token", a number in a text; changed only by a text that parses as one.
    uint64_t Tokens = 0;
    std::optional<std::string> Description;

    static constexpr auto Fields() {
        return FieldTable(Field("welcome_token_description", &WelcomeTokensVO::Description));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
