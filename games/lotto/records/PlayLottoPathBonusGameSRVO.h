#pragma once

#include <optional>
#include <string>

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a bonus-game play outside a path. Its fields are read whatever the error code.
class PlayLottoPathBonusGameSRVO : public BaseServer20DataVO {
public:
    std::optional<std::string> ContestName;
    bool IsContestEntered = false;

    static constexpr auto Fields() {
        return FieldTable(Field("contestName", &PlayLottoPathBonusGameSRVO::ContestName),
                          Field("contestEntered", &PlayLottoPathBonusGameSRVO::IsContestEntered));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
