/*
 * Declares the weekly entries request, whose one input is handed to the base class, and the record
 * for its answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/LoadKenoWeeklyEntriesSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the player's weekly keno entries.
class LoadKenoWeeklyEntriesService : public BaseLotto20Service {
public:
    explicit LoadKenoWeeklyEntriesService(const std::optional<std::string>& gmt);
    // Null before the first validated answer; a later answer replaces the pointer, not the old
    // record's contents.
    std::shared_ptr<Data::LoadKenoWeeklyEntriesSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
