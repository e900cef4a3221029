#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "path/engine/IPathScreen.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::GiftPack {

class GiftPackGameOverInitDataVO;
class ViewGiftPackGameOverContent;

// Closes an instant-win game of a gift pack: what it won, its logo, the shares of the pack, and
// continue while cards remain or play-more after the last. Every exit tells the node to continue.
class ViewGiftPackGameOverController : public UI::AbstractModalController, public Path::IPathScreen {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char PREFAB_ID[] = "ViewGiftPackGameOver_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryGiftPackGameOverScreenAssets";

    explicit ViewGiftPackGameOverController(std::shared_ptr<GiftPackGameOverInitDataVO> initData);

    Engine::Event<> OnClose;

    void InitAfterPrefabLoadComplete() override;
    const std::shared_ptr<ViewGiftPackGameOverContent>& Content() const { return m_Content; }

    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    void Show() override;

protected:
    void PreloadContentHook(
        const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
        const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void Fill();
    void AddListeners();
    void RemoveListeners();
    void HandleLeaveClick();
    void HandleFacebookClick();
    void HandleTwitterClick();

    std::shared_ptr<GiftPackGameOverInitDataVO> m_InitData;
    std::shared_ptr<ViewGiftPackGameOverContent> m_Content;
};

}  // namespace Vexlo::Lotto::GiftPack
