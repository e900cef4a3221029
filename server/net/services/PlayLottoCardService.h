/*
 * Declares the request that plays a lotto card, along with the helper that writes its number lists
 * as text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/lotto/records/PlayLottoCardSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Plays a lotto card of a path.
class PlayLottoCardService : public BaseLotto20Service {
public:
    // Picks are turned into text during construction, so the caller's vectors need not outlive
    // this call.
    PlayLottoCardService(const std::optional<std::string>& uuid, const std::optional<std::string>& email,
                         const std::vector<int32_t>& lottoCardPicks, int32_t pathGameSetItemId,
                         const std::vector<int32_t>& secondaryLottoCardPicks);
    // Null until an answer is validated. It has its own name here, where the sibling requests use
    // ResponseVO.
    std::shared_ptr<Data::PlayLottoCardSRVO> PlayLottoCardResponse;
    // The numbers joined by ",".
    static std::string Join(const std::vector<int32_t>& numbers);

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
