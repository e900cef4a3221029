#pragma once

#include <cstdint>
#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Content {
class AbstractContentController;
}
namespace Vexlo::Lotto::Data {
class PartialWinDataVO;
}

namespace Vexlo::Lotto::AppLobby {

// The player's pending partial wins: the processing prompt while the server still works on them,
// else the previous days' wins and, when today's award is not 0, a frame later today's; the server
// is then told they were shown (without waiting for its answer).
class ShowPartialWinsCommand : public Tarsil::Command::AbstractCommand {
public:
    enum State : int32_t { SERVER_PROCESSING = 0, PREVIOUS_DAYS_WINS = 1, TODAYS_WINS = 2 };
    static constexpr char STATUS_PROCESSING[] = "processing";

    explicit ShowPartialWinsCommand(std::shared_ptr<Data::PartialWinDataVO> partialWins)
        : m_PartialWinDataVO(std::move(partialWins)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    // Shows the prompt in the state and calls back once it has played out; false when no prompt
    // can be made.
    bool ShowPrompt(int32_t state, void (ShowPartialWinsCommand::*then)());
    void HandleProcessingClosed();
    void HandlePreviousDaysClosed();
    void ShowTodaysWins();
    void ClearAndComplete();
    static void ClearPartialWins();

    std::shared_ptr<Data::PartialWinDataVO> m_PartialWinDataVO;
    std::shared_ptr<Tarsil::Command::AbstractCommand> m_Show;
    uint32_t m_CallId = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
