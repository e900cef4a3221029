/*
 * Asks the server for one drawing's results, identified by the draw date, and keeps the response
 * for the caller.
 */
#include "games/keno/commands/GetKenoDidIWinCommand.h"

#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/records/KenoPreviousDidIWinsVO.h"

namespace Vexlo::Keno::Command {

GetKenoDidIWinCommand::GetKenoDidIWinCommand(std::shared_ptr<Lotto::Data::KenoPreviousDidIWinsVO> drawing)
    : m_Drawing(std::move(drawing)) {}

std::shared_ptr<Lotto::Net::LoadKenoDidIWinService> GetKenoDidIWinCommand::CreateService() {
    // Without a drawing the call still goes out, carrying DateTime::MinValue as its date.
    const auto date = m_Drawing ? m_Drawing->DrawDate : Tarsil::System::DateTime::MinValue;
    return Make<Lotto::Net::LoadKenoDidIWinService>(PlayerGMT(), date);
}

void GetKenoDidIWinCommand::StoreResult(Lotto::Net::LoadKenoDidIWinService& service) {
    ResponseVO = service.ResponseVO;
}

}  // namespace Vexlo::Keno::Command
