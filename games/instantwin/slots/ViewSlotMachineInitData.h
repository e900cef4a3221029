#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "path/load/ViewPathGameInitData.h"

namespace Vexlo::Keno {
class KenoPathNodeVO;
}
namespace Vexlo::Lotto::Game {
class SlotMachineVO;
}

namespace Vexlo::Lotto::Game::SlotMachine {

// What the slot machine screen is opened with: the machine, the spins a tournament grants (-1 from
// the time-waster), and the keno path-node record on which server verdicts are set.
class ViewSlotMachineInitData : public Path::ViewPathGameInitData {
public:
    // A missing machine reads as machine id 0 (the tile path's provider has none).
    ViewSlotMachineInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                            std::shared_ptr<SlotMachineVO> slotVO, int32_t numberOfSpins,
                            bool isFromPathController);
    ViewSlotMachineInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                            std::shared_ptr<SlotMachineVO> slotVO, int32_t numberOfSpins,
                            bool isFromPathController, std::shared_ptr<Keno::KenoPathNodeVO> kenoPathNodeData,
                            std::optional<std::string> rulesURL, std::optional<std::string> factsURL);

    std::shared_ptr<SlotMachineVO> SlotMachine;
    int32_t NumberOfSpins = 0;
    int32_t MachineId = 0;
    // JSON text of a CashValueVO, for a tournament machine's pay table.
    std::optional<std::string> ConfigVO;
    std::shared_ptr<Keno::KenoPathNodeVO> KenoPathNodeData;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
