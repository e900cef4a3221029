#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "path/engine/IPathScreen.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::Command {
class GetCachedImageCommand;
}

namespace Vexlo::Lotto::UI {

class InstantWinGameOverInitDataVO;
class ViewInstantWinGameOverContent;

// The modal that closes an instant-win game: it greets the player, counts the tokens and cash won
// up from zero, shows a cash prize's claim code and the game's logo, and offers the exits its caller
// chose. The choice goes into the caller's selection record before the button's event is raised.
class ViewInstantWinGameOverController : public AbstractModalController, public Path::IPathScreen {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT[] = "ViewInstantWinGameOver_TProc.prefab";
    static constexpr char LIBRARY_UI[] = "LibraryViewIWGameOverUIAssets";
    static constexpr char LIBRARY_BG[] = "LibraryViewIWGameOverBGAssets";
    static constexpr char TWEEN_ID[] = "ViewInstantWinGameOverController";
    static constexpr float COUNT_UP_SECONDS = 2.0f;

    explicit ViewInstantWinGameOverController(std::shared_ptr<InstantWinGameOverInitDataVO> initData);

    Engine::Event<> OnContinue;
    Engine::Event<> OnBack;
    Engine::Event<> OnClose;

    const std::shared_ptr<ViewInstantWinGameOverContent>& Content() const { return m_Content; }
    uint64_t TokenTargetTotal() const { return m_TokenTargetTotal; }
    uint64_t CashTargetTotal() const { return m_CashTargetTotal; }

    void InitAfterPrefabLoadComplete() override;

    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    void Show() override;

protected:
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void FillContent();
    void StartCountUp();
    void ShowTokens();
    void ShowCash();
    void AddListeners();
    void RemoveListeners();
    void HandleContinueClick();
    void HandleBackClick();
    void HandleCloseClick();

    std::shared_ptr<InstantWinGameOverInitDataVO> m_InitData;
    std::shared_ptr<ViewInstantWinGameOverContent> m_Content;
    std::shared_ptr<Command::GetCachedImageCommand> m_LogoCommand;
    bool m_HasTokens = false;
    bool m_HasCash = false;
    bool m_LogoRequested = false;
    // Whole 64-bit amounts all the way to the labels.
    uint64_t m_TokenTargetTotal = 0;
    uint64_t m_TokenCurrentTotal = 0;
    uint64_t m_CashTargetTotal = 0;
    uint64_t m_CashCurrentTotal = 0;
};

}  // namespace Vexlo::Lotto::UI
