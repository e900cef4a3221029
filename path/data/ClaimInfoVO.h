#pragma once

#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Where and with which code a prize is claimed. Both texts are none until the record is read;
// a read record has at least empty texts.
class ClaimInfoVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::optional<std::string> ClaimURL;
    std::optional<std::string> ClaimCode;

    // A none text becomes the empty text.
    void SetDefaults();

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("claimUrl", &ClaimInfoVO::ClaimURL),
                          ReadOnly("claimCode", &ClaimInfoVO::ClaimCode));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
