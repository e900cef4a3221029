#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "games/keno/path/AbstractKenoPathCommand.h"

namespace Tarsil::Command {
class ICommand;
class SequentialCommand;
}  // namespace Tarsil::Command
namespace Vexlo::Lotto::Data {
class GenericErrorDataVO;
}

namespace Vexlo::Keno {

// Base of the commands that play one keno path node. While a node plays it may listen to the
// clock's draw warning and draw: the warning asks the player (back to the lobby, or to the
// drawing; with no card played only the lobby, taken by itself after 10 seconds), the draw decides
// without asking. Either way the answer is written up the node's parent chain and the node ends.
// However the node ends, its alert is closed and the pending automatic return cancelled.
class AbstractKenoPathNodeCommand : public AbstractKenoPathCommand {
public:
    static constexpr float AUTO_RETURN_SECONDS = 10.0f;

    AbstractKenoPathNodeCommand(std::shared_ptr<KenoPathNodeVO> node,
                                std::shared_ptr<IKenoController> kenoController);

    const std::shared_ptr<KenoPathNodeVO>& PathNodeData() const { return m_PathNodeData; }

    void HandleOnDrawWarning();
    void HandleOnDraw();

    // A command that loads the picture at the path into the cache group; for no path one that
    // logs "No Contest" and completes.
    static std::shared_ptr<Tarsil::Command::ICommand> GetLoadTextureCommand(const std::string& path,
                                                                            const std::string& cacheGroup);

protected:
    virtual void InternalHandleDrawWarning() {}
    virtual void InternalHandleDraw() {}
    // The commands to run after the player answered the draw alert.
    virtual std::vector<std::shared_ptr<Tarsil::Command::ICommand>> PostDrawNotificationActions() {
        return {};
    }

    // Listening to the clock while the node plays; both end with the node.
    void SubscribeToDrawWarning();
    void SubscribeToDraw();

    void SafeClearGenericErrorModal();

    void CompleteCommand() override;
    void DisposeSelf() override;

    std::shared_ptr<KenoPathNodeVO> m_PathNodeData;
    // The alert on screen, or none.
    std::shared_ptr<Lotto::Data::GenericErrorDataVO> m_GenericErrorModal;
    uint32_t m_DelayedAutoDirect = 0;

private:
    void HandleLobbyAnswer();
    void HandleLetsGoAnswer();
    void HandleAutoReturn();
    void RunPostDrawNotificationActions();
    void CancelAutoReturn();
    void Unhook();
    bool IsPlaying() const;

    Engine::ListenerToken m_DrawWarningToken = 0;
    Engine::ListenerToken m_DrawToken = 0;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_PostDrawSequence;
};

}  // namespace Vexlo::Keno
