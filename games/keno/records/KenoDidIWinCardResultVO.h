#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One of the player's keno cards in a drawing, for the did-I-win screen.
class KenoDidIWinCardResultVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char STATUS_COMPLETE[] = "completed";
    static constexpr char STATUS_DID_NOT_PLAY[] = "didNotPlay";
    static constexpr char STATUS_TO_BE_DRAWN[] = "toBeDrawn";
    static constexpr char STATUS_FAILED[] = "failed";

    int32_t GameID = 0;
    // 0-based; screens show it plus 1.
    int32_t CardIndex = 0;
    // The numbers picked on the card.
    std::vector<int32_t> UserNumbers;
    int32_t NumberOfMatches = 0;
    std::string Status;

    static constexpr auto Fields() {
        return FieldTable(Field("gameId", &KenoDidIWinCardResultVO::GameID),
                          Field("cardIndex", &KenoDidIWinCardResultVO::CardIndex),
                          Field("userNumbers", &KenoDidIWinCardResultVO::UserNumbers),
                          Field("numberOfMatches", &KenoDidIWinCardResultVO::NumberOfMatches),
                          Field("status", &KenoDidIWinCardResultVO::Status));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
