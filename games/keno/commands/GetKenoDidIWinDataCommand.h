#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class LoadKenoDidIWinSRVO;
class LoadPreviousKenoDidIWinsSRVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Keno::Command {

class GetKenoDidIWinCommand;
class GetPreviousKenoDidIWinsCommand;

// What the "Did I Win?" prompt opens with: the player's past drawings and, when there is one, the
// results of the newest.
class GetKenoDidIWinDataCommand : public Tarsil::Command::AbstractCommand {
public:
    std::shared_ptr<Lotto::Data::LoadPreviousKenoDidIWinsSRVO> PreviousDidIWinsResponse;
    std::shared_ptr<Lotto::Data::LoadKenoDidIWinSRVO> DidIWinResponse;
    bool HasData = false;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandlePreviousComplete();
    void HandleDidIWinComplete();

    std::shared_ptr<GetPreviousKenoDidIWinsCommand> m_PreviousCommand;
    std::shared_ptr<GetKenoDidIWinCommand> m_DidIWinCommand;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Keno::Command
