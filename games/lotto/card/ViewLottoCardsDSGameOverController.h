#pragma once

#include <memory>
#include <string>

#include "path/engine/IPathScreen.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::Cards {

class LottoCardsDSGameOverInitData;
class ViewLottoCardsDSGameOverContent;

// The modal a lotto card path node shows when a loop or the whole tile is complete: the player
// plays again (only when the node allows it) or goes back to the lobby, and the choice is written
// into the node's selection record before the modal closes. The node's flow shows it as a path
// screen and goes on once it has played out.
class ViewLottoCardsDSGameOverController : public UI::AbstractModalController, public Path::IPathScreen {
public:
    static constexpr char LANDSCAPE_LAYOUT[] = "ViewLottoCardDSGameOver_TProc";
    static constexpr char PORTRAIT_LAYOUT[] = "ViewLottoCardDSGameOverPortrait_TProc";
    static constexpr char LIBRARY[] = "LibraryLottoCardsDSGameOverAssets";

    // The layout the lotto card node takes for its path's orientation.
    static std::string LayoutFor(const std::string& orientation);

    ViewLottoCardsDSGameOverController(std::shared_ptr<LottoCardsDSGameOverInitData> initData,
                                       const std::string& layoutId);

    const std::shared_ptr<ViewLottoCardsDSGameOverContent>& Content() const { return m_Content; }
    const std::shared_ptr<LottoCardsDSGameOverInitData>& InitData() const { return m_InitData; }

    void InitAfterPrefabLoadComplete() override;

    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    void Show() override;

protected:
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandlePlayAgainClick();
    void HandleBackClick();

    std::shared_ptr<ViewLottoCardsDSGameOverContent> m_Content;
    std::shared_ptr<LottoCardsDSGameOverInitData> m_InitData;
};

}  // namespace Vexlo::Lotto::Cards
