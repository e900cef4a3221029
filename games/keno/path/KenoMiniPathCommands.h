#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "games/keno/path/AbstractKenoPathNodeCommand.h"

namespace Vexlo::Lotto::Net {
class CompleteKenoMiniPathService;
}

namespace Vexlo::Keno {

class KenoMiniPathSelectionVO;
class ViewMiniPathChoicesController;

// A "miniPath" node: the choices, the chosen mini path played on a child node named "MiniPath_"
// and the node's name, and the server told once it is finished.
class KenoPathNodeMiniPathCommand : public AbstractKenoPathNodeCommand {
public:
    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;

    const std::shared_ptr<KenoPathNodeVO>& ChildNode() const { return m_KenoPathNodeVO; }
    const std::shared_ptr<KenoMiniPathSelectionVO>& Selection() const { return m_Selection; }

    // A developer aid no flow calls: plays the first mini path not completed without the choices.
    void AutoPlayNode();
    // The first mini path whose status is not "completed"; -1 for none.
    int32_t GetNextAvailableMiniPathId() const;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Run(bool withChoices);

    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
    std::shared_ptr<KenoPathNodeVO> m_KenoPathNodeVO;
    std::shared_ptr<KenoMiniPathSelectionVO> m_Selection;
};

// Tells the server that the chosen mini path is finished (only when it is) and writes the verdict
// up the child's chain.
class CompleteKenoMiniPathCommand : public AbstractKenoPathCommand {
public:
    CompleteKenoMiniPathCommand(std::shared_ptr<KenoMiniPathSelectionVO> selection,
                                std::shared_ptr<KenoPathNodeVO> child,
                                std::shared_ptr<IKenoController> clock);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();

    std::shared_ptr<KenoMiniPathSelectionVO> m_MiniPathSelectionVO;
    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    std::shared_ptr<Lotto::Net::CompleteKenoMiniPathService> m_Service;
};

// Lets the player choose a mini path on the choices screen, or resumes the one in progress
// without a screen. Leaving writes -1 and sets ExitPath up the chain; the clock's shutdown and
// draw end it as they end a node.
class ShowMiniPathChoicesCommand : public AbstractKenoPathNodeCommand {
public:
    ShowMiniPathChoicesCommand(std::shared_ptr<KenoMiniPathSelectionVO> selection,
                               std::shared_ptr<KenoPathNodeVO> node, std::shared_ptr<IKenoController> clock);

    const std::shared_ptr<ViewMiniPathChoicesController>& ChoicesController() const {
        return m_ViewMiniPathChoicesController;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLeave();

    std::shared_ptr<KenoMiniPathSelectionVO> m_KenoMiniPathSelectionVO;
    std::shared_ptr<ViewMiniPathChoicesController> m_ViewMiniPathChoicesController;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    Engine::ListenerToken m_ExitToken = 0;
};

// Completes once the choices screen has a chosen mini path.
class WaitForKenoMiniPathSelectionCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit WaitForKenoMiniPathSelectionCommand(std::shared_ptr<ViewMiniPathChoicesController> view)
        : m_ViewController(std::move(view)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<ViewMiniPathChoicesController> m_ViewController;
    Engine::ListenerToken m_Token = 0;
};

// Plays the chosen mini path node by node on the child node while there is time and nothing
// stops it. A player not fully registered is asked to register first; closing that without
// registering leaves the path.
class StartKenoMiniPathCommand : public AbstractKenoPathCommand {
public:
    StartKenoMiniPathCommand(std::shared_ptr<KenoMiniPathSelectionVO> selection,
                             std::shared_ptr<KenoPathNodeVO> child, std::shared_ptr<IKenoController> clock);

    int Rounds() const { return m_Rounds; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Start();
    void NextNode();
    void HandleNodeComplete();
    static void Drop(std::shared_ptr<Tarsil::Command::SequentialCommand>& sequence);

    std::shared_ptr<KenoMiniPathSelectionVO> m_KenoMiniPathSelectionVO;
    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    int m_Rounds = 0;
};

}  // namespace Vexlo::Keno
