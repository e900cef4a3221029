#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// An account the server offers for merging at sign-in.
class AccountMergeSuggestionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Email;
    int32_t Level = 0;
    int32_t TokenTotal = 0;
    std::string Type;

    static constexpr auto Fields() {
        return FieldTable(Field("email", &AccountMergeSuggestionVO::Email),
                          Field("level", &AccountMergeSuggestionVO::Level),
                          Field("tokenTotal", &AccountMergeSuggestionVO::TokenTotal),
                          Field("type", &AccountMergeSuggestionVO::Type));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
