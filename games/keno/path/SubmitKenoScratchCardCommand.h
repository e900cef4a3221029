#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Net {
class SubmitKenoScratchCardService;
class CompleteSlotMachineService;
}  // namespace Vexlo::Lotto::Net

namespace Vexlo::Keno {

class KenoPathNodeVO;

// Plays the node's bonus scratch card on the server and writes the verdict (maintenance, live
// drawing, cheating) up the node's chain; a failed call leaves the node alone.
class SubmitKenoScratchCardCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit SubmitKenoScratchCardCommand(std::shared_ptr<KenoPathNodeVO> node)
        : m_KenoPathNode(std::move(node)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();

    std::shared_ptr<KenoPathNodeVO> m_KenoPathNode;
    std::shared_ptr<Lotto::Net::SubmitKenoScratchCardService> m_Service;
};

// Finishes a slot machine of the keno path on the server and writes the verdict up the node's chain.
class SubmitKenoSlotMachineCommand : public Tarsil::Command::AbstractCommand {
public:
    SubmitKenoSlotMachineCommand(int32_t slotMachineId, int32_t itemId, std::shared_ptr<KenoPathNodeVO> node)
        : m_SlotMachineId(slotMachineId), m_ItemId(itemId), m_PathNodeData(std::move(node)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();

    int32_t m_SlotMachineId = 0;
    int32_t m_ItemId = 0;
    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    std::shared_ptr<Lotto::Net::CompleteSlotMachineService> m_Service;
};

}  // namespace Vexlo::Keno
