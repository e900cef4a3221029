#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/engine/PathDataVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Plays the current game of a lobby-tile path, with the picks of a card when there are any.
class PlayTileService : public BaseLotto20Service {
public:
    PlayTileService(const std::shared_ptr<Data::PathDataVO>& pathData, int32_t gameId,
                    const std::string& loadDate);
    PlayTileService(const std::shared_ptr<Data::PathDataVO>& pathData, int32_t gameId,
                    const std::string& loadDate, const std::vector<int32_t>& lottoCardPicks);
    PlayTileService(const std::shared_ptr<Data::PathDataVO>& pathData, int32_t gameId,
                    const std::string& loadDate, const std::vector<int32_t>& lottoCardPicks,
                    const std::vector<int32_t>& lottoCardSecondaryPicks);

    // Each number followed by ",", the last comma removed; the empty text for no numbers.
    static std::string GetPicksCSV(const std::vector<int32_t>& picks);

    std::shared_ptr<Data::PlayTileServiceResponseVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
