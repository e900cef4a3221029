#pragma once

#include <memory>

#include "path/engine/IPathScreen.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::Notification {

class ViewLottoProgressContent;
class ViewLottoProgressInitData;

// The banner that shows how many games are left before the power-number bonus game unlocks, and
// the unlock itself; it plays out by itself as soon as its strips have played.
class ViewLottoProgressController : public UI::BaseLottoUGUIController, public Path::IPathScreen {
public:
    static constexpr char PREFAB_ID[] = "ViewLottoProgress_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryLottoDSProgressBar";

    explicit ViewLottoProgressController(std::shared_ptr<ViewLottoProgressInitData> initData);

    void InitAfterPrefabLoadComplete() override;

    // As a screen of a path flow: shown in its group, not forced.
    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    void Show() override;

    const std::shared_ptr<ViewLottoProgressContent>& Content() const { return m_Content; }

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleShowComplete();
    void HandleHideComplete();

    std::shared_ptr<ViewLottoProgressInitData> m_InitData;
    std::shared_ptr<ViewLottoProgressContent> m_Content;
};

}  // namespace Vexlo::Lotto::Notification
