#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/keno/path/AbstractKenoPathNodeCommand.h"

namespace Vexlo::Lotto::Data {
class ScratchCardConfigVO;
}
namespace Vexlo::Lotto::Game::SlotMachine {
class ViewSlotMachineController;
}
namespace Vexlo::Lotto::Scratch {
class ViewScratchCardControllerNew;
}

namespace Vexlo::Keno {

// What the slot-machine and scratch-card nodes share: the start and end tracking, the play
// sequence that the shutdown stops, and both clock events.
class KenoPathNodeInstantWinCommand : public AbstractKenoPathNodeCommand {
public:
    static constexpr char CONTEST_CACHE_GROUP[] = "CG_Contests";

    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;

protected:
    // Tracks the start, listens to the clock and runs the sequence; its end completes the node.
    void Play(std::vector<std::shared_ptr<Tarsil::Command::ICommand>> commands);
    void InternalHandleDrawWarning() override;
    void DisposeSelf() override;
    std::string NodeName() const;
    std::string BannerPath() const;
    void StopPlaySequence();

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PathNodeSequence;

private:
    void HandlePlaySequenceComplete();
};

// A "slotMachine" node: the machine's art and screen under the loader, the contest banner, the
// machine played to its end, the path's progress on the HUD and the close.
class KenoPathNodeSlotMachineCommand : public KenoPathNodeInstantWinCommand {
public:
    static constexpr char CACHE_GROUP[] = "CG_KenoSlotMachines";

    using KenoPathNodeInstantWinCommand::KenoPathNodeInstantWinCommand;

    const std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController>& ViewController() const {
        return m_ViewController;
    }
    // A developer aid no flow calls: finishes the machine on the server without a screen.
    void AutoPlayNode();

protected:
    void ExecuteActual() override;
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> PostDrawNotificationActions() override;
    void DisposeSelf() override;

private:
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> ExitCommands();

    std::shared_ptr<Lotto::Game::SlotMachine::ViewSlotMachineController> m_ViewController;
};

// A "scratchCard" node: the card's art and screen under the loader, the contest banner, the card
// scratched, played on the server, its reward, the path's progress and the close. After the
// shutdown alert the card is revealed; a card already played is not played or rewarded again.
class KenoPathNodeScratchCardCommand : public KenoPathNodeInstantWinCommand {
public:
    static constexpr char CACHE_GROUP[] = "CG_KenoScratchCards";
    static constexpr char PLAY_URL[] = "api/1.0/keno/play-bonus-game";

    using KenoPathNodeInstantWinCommand::KenoPathNodeInstantWinCommand;

    const std::shared_ptr<Lotto::Scratch::ViewScratchCardControllerNew>& ViewController() const {
        return m_ViewController;
    }
    bool WasSubmitted() const { return m_WasSubmitted; }
    bool WasRewardShown() const { return m_WasRewardShown; }
    // A developer aid no flow calls: plays the card on the server without a screen.
    void AutoPlayNode();

protected:
    void ExecuteActual() override;
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> PostDrawNotificationActions() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::ICommand> Submit();
    std::shared_ptr<Tarsil::Command::ICommand> Reward();
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> ExitCommands();

    std::shared_ptr<Lotto::Scratch::ViewScratchCardControllerNew> m_ViewController;
    std::shared_ptr<Lotto::Data::ScratchCardConfigVO> m_ConfigVO;
    bool m_WasSubmitted = false;
    bool m_WasRewardShown = false;
};

}  // namespace Vexlo::Keno
