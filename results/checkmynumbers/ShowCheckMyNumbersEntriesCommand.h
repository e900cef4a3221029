#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersEntryService;
class CheckMyNumbersTileEntryData;

// Fetches one drawing of a tile with the player's entries. ResponseData is set before completion:
// the answer's drawing (none when the answer had no "tile"), or an empty drawing after a failed call.
class ShowCheckMyNumbersEntriesCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowCheckMyNumbersEntriesCommand(int32_t tileID, Tarsil::System::DateTime resultDate)
        : m_TileId(tileID), m_ResultDate(resultDate) {}

    std::shared_ptr<CheckMyNumbersTileEntryData> ResponseData;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();
    void HandleFailure();
    void Unhook();

    int32_t m_TileId = 0;
    Tarsil::System::DateTime m_ResultDate;
    std::shared_ptr<CheckMyNumbersEntryService> m_Service;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
