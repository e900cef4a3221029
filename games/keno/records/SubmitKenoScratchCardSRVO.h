/*
 * Holds the contest outcome of a bonus scratch card on top of the common keno answer.
 */
#pragma once

#include <string>

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a keno path's bonus scratch card.
class SubmitKenoScratchCardSRVO : public BaseKenoServerDataVO {
public:
    // After an error code this stays empty and IsContestEntered false, since the payload is not
    // read.
    std::string ContestName;
    bool IsContestEntered = false;

    bool HadKenoLiveDrawError() const { return HadLiveDrawError(); }

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("contestName", &SubmitKenoScratchCardSRVO::ContestName),
                          ReadOnly("contestEntered", &SubmitKenoScratchCardSRVO::IsContestEntered));
    }
};

}  // namespace Vexlo::Lotto::Data
