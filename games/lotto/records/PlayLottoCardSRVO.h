#pragma once

#include <optional>
#include <string>

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a lotto card play on the older lotto path.
class PlayLottoCardSRVO : public BaseServer20DataVO {
public:
    bool WasContestEntered = false;
    std::optional<std::string> ContestName;

    static constexpr auto Fields() {
        return FieldTable(Field("contestEntered", &PlayLottoCardSRVO::WasContestEntered),
                          Field("contestName", &PlayLottoCardSRVO::ContestName));
    }
    // The envelope, then the fields when it reports no error.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
