/*
 * Fills the slot machine screen's opening data, with a longer constructor that builds on the
 * shorter one and adds the keno record and the two optional URLs.
 */
#include "games/instantwin/slots/ViewSlotMachineInitData.h"

#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/keno/path/KenoPathNodeVO.h"

namespace Vexlo::Lotto::Game::SlotMachine {

// MachineId reads the member SlotMachine, because slotVO has already been moved from. This relies
// on SlotMachine being declared before MachineId in the class, as members initialise in
// declaration order.
ViewSlotMachineInitData::ViewSlotMachineInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                                                 std::shared_ptr<SlotMachineVO> slotVO, int32_t numberOfSpins,
                                                 bool isFromPathController)
    : ViewPathGameInitData(gameID, itemID, std::move(themeCacheGroup), isFromPathController),
      SlotMachine(std::move(slotVO)),
      NumberOfSpins(numberOfSpins),
      MachineId(SlotMachine ? SlotMachine->Id : 0) {}

ViewSlotMachineInitData::ViewSlotMachineInitData(int32_t gameID, int32_t itemID, std::string themeCacheGroup,
                                                 std::shared_ptr<SlotMachineVO> slotVO, int32_t numberOfSpins,
                                                 bool isFromPathController,
                                                 std::shared_ptr<Keno::KenoPathNodeVO> kenoPathNodeData,
                                                 std::optional<std::string> rulesURL,
                                                 std::optional<std::string> factsURL)
    : ViewSlotMachineInitData(gameID, itemID, std::move(themeCacheGroup), std::move(slotVO), numberOfSpins,
                              isFromPathController) {
    // A delegating constructor cannot have further member initialisers, so these are assigned in
    // the body, after the shorter constructor has finished.
    KenoPathNodeData = std::move(kenoPathNodeData);
    RulesURL = std::move(rulesURL);
    FactsURL = std::move(factsURL);
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
