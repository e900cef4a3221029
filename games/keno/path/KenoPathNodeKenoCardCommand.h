#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "games/keno/path/AbstractKenoPathNodeCommand.h"

namespace Vexlo::Keno {

class KenoCardSelectionVO;
class ViewKenoCardsController;

// A "kenoCard" node: shows the keno card under the loader, then the contest banner, waits for the
// player's picks and plays them; a clean answer shows the entries the card earned and closes the
// card. Numbers already played bring a dialog and the card back, and the node waits for the next
// submit. Only the contest's shutdown (the draw warning) interrupts it.
class KenoPathNodeKenoCardCommand : public AbstractKenoPathNodeCommand {
public:
    static constexpr char CACHE_GROUP[] = "CG_KenoCards";
    static constexpr char CONTEST_CACHE_GROUP[] = "CG_Contests";

    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;

    const std::shared_ptr<ViewKenoCardsController>& KenoCardController() const {
        return m_KenoCardController;
    }
    const std::shared_ptr<KenoCardSelectionVO>& Selection() const { return m_Selection; }

    // A developer aid no flow calls: plays 1 to 10 without a screen.
    void AutoPlayNode();

protected:
    void ExecuteActual() override;
    void CompleteCommand() override;
    void DisposeSelf() override;

private:
    void HandlePlaySequenceComplete();
    void HandleOnExit();
    void WaitForResubmit();
    void RunCloseSequence();
    static void Drop(std::shared_ptr<Tarsil::Command::SequentialCommand>& sequence);

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PathNodeSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_CloseKenoCardSequence;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_DuplicatesSequence;
    std::shared_ptr<ViewKenoCardsController> m_KenoCardController;
    std::shared_ptr<KenoCardSelectionVO> m_Selection;
    Engine::ListenerToken m_ExitToken = 0;
};

}  // namespace Vexlo::Keno
