/*
 * Declares the prompt controller that loads the keno winners, builds their rows and closes on
 * request. The fetch command fills m_Winners during preload, m_Rows is built from it once the
 * layout is there, and m_Listening with m_ScrollToken tracks the input wiring. Its collaborators
 * are forward declared, which is enough for the shared pointers held here; code that looks inside
 * them needs their own headers.
 */
#pragma once

#include <memory>
#include <vector>

#include "shell/screens/AbstractPromptController.h"

namespace Vexlo::Lotto::Data {
class KenoRecentWinnerVO;
}
namespace Vexlo::Keno::Command {
// Inside Vexlo::Lotto::UI the name Keno:: is found by climbing out to Vexlo. A namespace
// Vexlo::Lotto::Keno visible here would hide this one.
class GetKenoRecentWinnersCommand;
}

namespace Vexlo::Lotto::UI {

class KenoWinnersElement;
class KenoWinnersPromptContent;
class KenoWinnersPromptInitData;

// The latest keno prize winners, fetched behind the loader while the prompt loads and listed one
// row each, newest first. Closes by its button, or when the player follows the pre-drawing notice.
class KenoWinnersPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "KenoWinnersPrompt_TProc.prefab";
    static constexpr char ELEMENT_LAYOUT[] = "KenoWinnersElement_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30KenoWinnersAssets";
    // The list's height bounds.
    static constexpr float FULL_HEIGHT_MAX = 842;
    static constexpr float FULL_HEIGHT_MIN = 490;
    // HandleScroll passes the whole duration even when it cuts off an earlier fade part way.
    static constexpr float CHEVRON_FADE_SECONDS = 0.25f;

    explicit KenoWinnersPromptController(std::shared_ptr<KenoWinnersPromptInitData> initData);

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    const std::shared_ptr<KenoWinnersPromptContent>& Content() const { return m_Content; }
    // Can be shorter than Winners(), since building stops at the first row that cannot be created.
    // Both lists are empty after disposal.
    const std::vector<std::shared_ptr<KenoWinnersElement>>& Rows() const { return m_Rows; }
    const std::vector<std::shared_ptr<Data::KenoRecentWinnerVO>>& Winners() const { return m_Winners; }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void DisposeSelf() override;

private:
    void HandleWinnersFetched();
    void HandleCloseButton();
    void HandleScroll();
    void RemoveListeners();

    std::shared_ptr<KenoWinnersPromptContent> m_Content;
    std::shared_ptr<KenoWinnersPromptInitData> m_InitData;
    std::shared_ptr<Keno::Command::GetKenoRecentWinnersCommand> m_GetKenoRecentWinnersCommand;
    std::vector<std::shared_ptr<Data::KenoRecentWinnerVO>> m_Winners;
    std::vector<std::shared_ptr<KenoWinnersElement>> m_Rows;
    // Means something only while m_Listening is true; RemoveListeners sets it back to 0.
    Engine::ListenerToken m_ScrollToken = 0;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
