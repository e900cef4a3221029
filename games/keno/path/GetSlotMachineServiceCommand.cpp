/*
 * Fetches a slot machine from the game server and hands it over through the shared result object.
 * Both answers of the call meet in Finish, which stores the machine if there is one, disposes the
 * service and completes the command either way, so whoever waits for completion must look in the
 * result to learn whether a machine came.
 */
#include "games/keno/path/GetSlotMachineServiceCommand.h"

#include "engine/core/Log.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/keno/commands/PlayerGMT.h"
#include "server/net/services/GetSlotMachineService.h"

namespace Vexlo::Keno {

void GetSlotMachineServiceCommand::ExecuteActual() {
    m_Service = Make<Lotto::Net::GetSlotMachineService>(Command::PlayerGMT());
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const auto&) { Finish(true); }),
                    Engine::Bound(this, [this](Engine::Object*, const auto&) { Finish(false); }));
}

void GetSlotMachineServiceCommand::Finish(bool success) {
    // Moving the service out empties the member first, so a DisposeSelf that follows from
    // completing finds no service to dispose a second time.
    auto service = std::move(m_Service);
    if (!success) Engine::Log::Warning("GetSlotMachineServiceCommand: the slot machine did not load");
    const auto response = success && service ? service->ResponseVO : nullptr;
    if (response && m_Result) m_Result->SlotMachineVO = response->SlotMachineVO;
    if (service) service->Dispose();
    CompleteCommand();
}

void GetSlotMachineServiceCommand::DisposeSelf() {
    if (auto service = std::move(m_Service)) service->Dispose();
    m_Result.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
