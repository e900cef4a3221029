/*
 * Picks the command that matches a path node's type and plays it to its end. The chosen command
 * runs inside a sequence of its own, and the completion of that sequence completes this command.
 * Node and clock are handed on to the chosen command, and disposal takes the sequence down before
 * letting go of both.
 */
#include "games/keno/path/ExecuteKenoPathNodeCommand.h"

#include "framework/command/SequentialCommand.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/path/KenoMiniPathCommands.h"
#include "games/keno/path/KenoPathNodeAdvertisementCommand.h"
#include "games/keno/path/KenoPathNodeInstantWinCommands.h"
#include "games/keno/path/KenoPathNodeKenoCardCommand.h"
#include "games/keno/path/KenoPathNodePathCompleteCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/KenoPathTypeConstants.h"

namespace Vexlo::Keno {

ExecuteKenoPathNodeCommand::ExecuteKenoPathNodeCommand(std::shared_ptr<KenoPathNodeVO> node,
                                                       std::shared_ptr<IKenoController> kenoController)
    : m_KenoPathNode(std::move(node)), m_KenoController(std::move(kenoController)) {}

// Needs a non-null node, since its type is read straight away; the clock is only passed along.
std::shared_ptr<Tarsil::Command::ICommand> ExecuteKenoPathNodeCommand::CreateNodeCommand(
    const std::shared_ptr<KenoPathNodeVO>& node, const std::shared_ptr<IKenoController>& clock) {
    const std::string& type = node->Type;
    if (type == KenoPathTypeConstants::KENO_CARD) return Make<KenoPathNodeKenoCardCommand>(node, clock);
    if (type == KenoPathTypeConstants::MINI_PATH) return Make<KenoPathNodeMiniPathCommand>(node, clock);
    if (type == KenoPathTypeConstants::SLOT_MACHINE) return Make<KenoPathNodeSlotMachineCommand>(node, clock);
    if (type == KenoPathTypeConstants::SCRATCH_CARD) return Make<KenoPathNodeScratchCardCommand>(node, clock);
    if (type == KenoPathTypeConstants::ADVERTISEMENT)
        return Make<KenoPathNodeAdvertisementCommand>(node, clock);
    // Also the fallback: a type that matches none of the constants above, even an empty one, is
    // played as the end of the path.
    return Make<KenoPathNodePathCompleteCommand>(node, clock);
}

void ExecuteKenoPathNodeCommand::ExecuteActual() {
    m_ExecutePathNodeSequence =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            CreateNodeCommand(m_KenoPathNode, m_KenoController)});
    // Hooked before Execute(), so a node that completes at once still completes this command.
    m_ExecutePathNodeSequence->OnComplete().Add(this, [this] { CompleteCommand(); });
    m_ExecutePathNodeSequence->Execute();
}

void ExecuteKenoPathNodeCommand::DisposeSelf() {
    // Disposing this command early takes the node being played with it; before ExecuteActual() has
    // run the pointer is null and the step is skipped.
    if (auto sequence = std::move(m_ExecutePathNodeSequence)) sequence->Dispose();
    m_KenoPathNode.reset();
    m_KenoController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
