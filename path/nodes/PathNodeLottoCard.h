#pragma once

#include <memory>
#include <optional>

#include "games/lotto/LottoCardSubmitGameEventArgs.h"
#include "path/nodes/PathNodePlayTileGame.h"

namespace Vexlo::Lotto::Cards {
class ViewLottoCardsInitData;
}
namespace Vexlo::Lotto::Data {
class UserSelectionVO;
}

namespace Vexlo::Lotto::Path {

using Cards::ViewLottoCardsInitData;

// Plays one lotto card of a tile path: the card screen in the path's orientation, the picks to the
// play-tile call, then the flow the reply's path status chooses: the next card, a game-over screen
// offering another round, or the end of the tile.
class PathNodeLottoCard : public PathNodePlayTileGame {
public:
    PathNodeLottoCard(const std::shared_ptr<IPathController>& pathController,
                      std::shared_ptr<ViewLottoCardsInitData> initData, Data::PathNodeCacheVO cacheVO,
                      std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    // The node's own exit: landscape again, then the controller's exit.
    void ExitNode();

    const std::optional<Cards::LottoCardSubmitGameEventArgs>& SentNumbers() const { return m_SentNumbers; }
    const std::shared_ptr<Data::UserSelectionVO>& UserSelection() const { return m_UserSelectionVO; }

protected:
    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) override;
    void InternalStart() override;
    void InternalClose() override;
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override;
    void SubmitGame() override;
    void DisposeSelf() override;

private:
    void HandleSubmit(Engine::Object* sender, const Cards::LottoCardSubmitGameEventArgs& picks);
    void HandleGameExitToMainMenu();
    void UnhookScreen();
    void HandleSubmitGameSuccess();
    void StartExitGameFlow(const Data::PlayTileServiceResponseVO& response);
    void ExecuteGameCompleteFlow(const Data::PlayTileServiceResponseVO& response);
    void ExecuteLoopCompleteFlow(const Data::PlayTileServiceResponseVO& response);
    void ExecuteTileCompleteFlow(const Data::PlayTileServiceResponseVO& response);
    std::shared_ptr<Tarsil::Command::ICommand> GetGameOverCommand(bool showContinue);
    void HandleGameCompleteFlowComplete();
    void HandleLoopCompleteFlowComplete();
    void HandleTileCompleteFlowComplete();

    std::shared_ptr<ViewLottoCardsInitData> m_InitData;
    std::shared_ptr<Data::UserSelectionVO> m_UserSelectionVO;
    std::optional<Cards::LottoCardSubmitGameEventArgs> m_SentNumbers;
    Engine::ListenerToken m_SubmitToken = 0;
    Engine::ListenerToken m_ExitToken = 0;
    bool m_HasScreenHooks = false;
};

}  // namespace Vexlo::Lotto::Path
