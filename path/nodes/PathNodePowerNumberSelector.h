#pragma once

#include <memory>
#include <optional>

#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "games/lotto/powernumber/PowerNumberPickerInitData.h"
#include "path/nodes/PathNodePlayTileGame.h"

namespace Vexlo::Lotto::Path {

// Lets the player pick a power number inside a tile path: the picker screen, the pick as the
// play-tile call's one secondary pick, then on to the next node after the post-roll ads, or out.
class PathNodePowerNumberSelector : public PathNodePlayTileGame {
public:
    PathNodePowerNumberSelector(const std::shared_ptr<IPathController>& pathController,
                                std::shared_ptr<Cards::PowerNumberPickerInitData> initData,
                                Data::PathNodeCacheVO cacheVO,
                                std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    const std::shared_ptr<Cards::PowerNumberPickerInitData>& InitData() const { return m_InitData; }
    const std::optional<Cards::LottoCardSubmitGameEventArgs>& SentNumbers() const { return m_SentNumbers; }

protected:
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override;
    void SubmitGame() override;
    void InternalClose() override;
    void DisposeSelf() override;

private:
    void HandleSubmit(Engine::Object* sender, const Cards::LottoCardSubmitGameEventArgs& picks);
    void HandleGameExitToMainMenu();
    void UnhookScreen();
    void HandleSubmitGameSuccess();
    void StartExitFlow(const Data::PlayTileServiceResponseVO& response);
    void ExitNode();

    std::shared_ptr<Cards::PowerNumberPickerInitData> m_InitData;
    std::optional<Cards::LottoCardSubmitGameEventArgs> m_SentNumbers;
    Engine::ListenerToken m_SubmitToken = 0;
    Engine::ListenerToken m_ExitToken = 0;
    bool m_HasScreenHooks = false;
};

}  // namespace Vexlo::Lotto::Path
