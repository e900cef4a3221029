#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::Scratch {

// What one number cell of a match-number card shows: its number (-1 for a multiplier), its prize,
// and where it stands in the play. Kept in memory only.
class ScratchCardNumberVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Number = 0;
    uint64_t PrizeValue = 0;
    // Data::PrizeType's values; kept as a plain number so that a cell can be handed one it rejects.
    int32_t PrizeType = 0;
    bool IsScratched = false;
    // Holds a real or sample value (a fresh record does not).
    bool IsUsed = false;
    bool Multiplier = false;
    std::string MultiplierIconPath;
    bool IsWinner = false;
    // The paired record in the other group; an empty record for a decoy; none when unpaired. Held
    // weakly: two paired records point at each other.
    std::weak_ptr<ScratchCardNumberVO> Match;
    // A decoy's empty partner, owned here so that Match stays present.
    std::shared_ptr<ScratchCardNumberVO> DecoyMatch;

    std::shared_ptr<ScratchCardNumberVO> GetMatch() const { return Match.lock(); }
};

}  // namespace Vexlo::Lotto::Scratch
