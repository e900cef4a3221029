#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/command/AbstractCommand.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {
class SlotMachineVO;
}
namespace Vexlo::Lotto::Net {
class GetSlotMachineService;
}

namespace Vexlo::Keno {

// The slot machine a fetch found; no machine until a fetch succeeded with one.
class GetSlotMachineResultVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::shared_ptr<Lotto::Game::SlotMachineVO> SlotMachineVO;
    std::optional<std::string> RulesURL;
    std::optional<std::string> FactsURL;
};

// Asks the game server for a slot machine and keeps it in the result; a failed call leaves the
// result empty.
class GetSlotMachineServiceCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit GetSlotMachineServiceCommand(std::shared_ptr<GetSlotMachineResultVO> result)
        : m_Result(std::move(result)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Finish(bool success);

    std::shared_ptr<GetSlotMachineResultVO> m_Result;
    // Held so that a command disposed before the answer takes its call with it.
    std::shared_ptr<Lotto::Net::GetSlotMachineService> m_Service;
};

}  // namespace Vexlo::Keno
