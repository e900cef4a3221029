#pragma once

#include <memory>

#include "shell/screens/AbstractPromptController.h"

namespace Engine {
class RenderTexture;
}
namespace Vexlo::Lotto::Data {
class LoadKenoWeeklyEntriesSRVO;
}
namespace Vexlo::Keno::Command {
class GetKenoWeeklyEntriesCommand;
}

namespace Vexlo::Lotto::UI {

class SweepsPromptContent;

// The player's entries into the week's keno sweepstakes: the contest, the entries, the next drawing
// and the last winner, over particles rendered off-screen; balloons rise once the panel is in, and
// only then does the close button answer.
class SweepsPromptController : public AbstractPromptController {
public:
    static constexpr char LAYOUT[] = "SweepsPrompt_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryL30SweepsPromptAssets";
    static constexpr char TRACK_OPEN[] = "KENO_WEEKLY_ENTRIES";
    static constexpr float HEADER_MIN = 88.0f;
    static constexpr float FOOTER_MIN = -88.0f;
    static constexpr float POP_SECONDS = 0.5f;
    static constexpr float POP_STAGGER_SECONDS = 0.05f;

    SweepsPromptController();

    void InitAfterPrefabLoadComplete() override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;
    // Sends the live-drawing notice on the keno path bus; nothing leads here.
    void HandleKenoLiveDraw();

    const std::shared_ptr<SweepsPromptContent>& Content() const { return m_Content; }
    const std::shared_ptr<Engine::RenderTexture>& BackgroundRenderTexture() const {
        return m_BackgroundRenderTexture;
    }
    bool IsCloseLive() const { return m_Listening; }

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayIn() override;
    void PlayInComplete() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleEntriesFetched();
    void HandleCloseButton();
    void RemoveListeners();

    std::shared_ptr<SweepsPromptContent> m_Content;
    std::shared_ptr<Keno::Command::GetKenoWeeklyEntriesCommand> m_GetKenoWeeklyEntriesCommand;
    std::shared_ptr<Data::LoadKenoWeeklyEntriesSRVO> m_WeeklyEntriesData;
    std::shared_ptr<Engine::RenderTexture> m_BackgroundRenderTexture;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
