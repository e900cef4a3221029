#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class CachedImageVO;
class SlotPaytableDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class SlotsPaytableService;
}

namespace Vexlo::Lotto::Game::SlotMachine {

// Loads one machine's pay table from the slots service and downloads the sprite sheets its rows
// name, one download per distinct sheet. It always completes: a failed call or an answer with an
// error code leaves both lists empty, a failed download that row's placeholder.
class SlotsPaytableServiceCommand : public Tarsil::Command::AbstractCommand {
public:
    SlotsPaytableServiceCommand(int32_t gameId, std::string themeGroup);

    // The rows in the server's order, and per row its sheet's image (rows of one sheet share it).
    const std::vector<std::shared_ptr<Data::SlotPaytableDataVO>>& Data() const { return m_Data; }
    const std::vector<std::shared_ptr<Data::CachedImageVO>>& CachedImageVOs() const {
        return m_CachedImageVOs;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();
    void HandleFailure();

    int32_t m_GameId;
    std::string m_ThemeGroup;
    std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> m_Data;
    std::vector<std::shared_ptr<Data::CachedImageVO>> m_CachedImageVOs;
    std::shared_ptr<Net::SlotsPaytableService> m_Service;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Downloads;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
