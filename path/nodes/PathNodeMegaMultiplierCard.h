/*
 * Declares a game step that keeps the card's init data, the player's selection and the sent picks
 * together with the tokens of its screen listeners. The base class offers the call itself:
 * SendPlay stores it and TakeAnswer hands its answer to a callback or fails the submit. The
 * overrides tie the card into loading, screen creation, submitting, closing and disposal.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"
#include "path/nodes/PathNodePlayTileGame.h"

namespace Vexlo::Lotto::Data {
// A forward declaration is enough while this header just holds a shared pointer to the class; a
// source file that reads its members has to include the full type.
class UserSelectionVO;
}

namespace Vexlo::Lotto::Path {

// One step of the mega money multiplier game: in a "multiplierCard" node the picks go to the
// play-tile call, in a "multiplierReveal" node the confirmed reveal goes without picks; either way
// the reply's path status then chooses the flow, as on the lotto card.
class PathNodeMegaMultiplierCard : public PathNodePlayTileGame {
public:
    PathNodeMegaMultiplierCard(const std::shared_ptr<IPathController>& pathController,
                               std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData> initData,
                               Data::PathNodeCacheVO cacheVO,
                               std::shared_ptr<Data::PathGameTrackingEventVO> trackingVO);

    const std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData>& InitData() const { return m_InitData; }
    // Empty until picks have been stored, so test it before reading the value. The reference
    // points into the node and must not outlive it.
    const std::optional<Cards::MegaMultiplierSubmitGameEventArgs>& SentNumbers() const {
        return m_SentNumbers;
    }
    const std::shared_ptr<Data::UserSelectionVO>& UserSelection() const { return m_UserSelectionVO; }

protected:
    void InternalLoad(const std::shared_ptr<Tarsil::Command::SequentialCommand>& loadingSequence) override;
    void InternalClose() override;
    std::shared_ptr<ViewPathGameController> CreateGameViewController() override;
    void SubmitGame() override;
    void DisposeSelf() override;

private:
    void HandleSubmit(Engine::Object* sender, const Cards::MegaMultiplierSubmitGameEventArgs& picks);
    void HandleComplete();
    void HandlePlayInComplete();
    void HandleGameExitToMainMenu();
    void UnhookScreen();
    void SubmitMultiplier();
    void HandleSubmitGameSuccess();
    void HandleMultiplierSubmitGameSuccess();
    void StartExitGameFlow(const Data::PlayTileServiceResponseVO& response);
    std::shared_ptr<Tarsil::Command::ICommand> GetGameOverCommand(bool showContinue);
    void HandleGameCompleteFlowComplete();
    void HandleLoopCompleteFlowComplete();
    void HandleTileCompleteFlowComplete();

    std::shared_ptr<Cards::MegaMoneyMultiplierCardInitData> m_InitData;
    std::shared_ptr<Data::UserSelectionVO> m_UserSelectionVO;
    std::optional<Cards::MegaMultiplierSubmitGameEventArgs> m_SentNumbers;
    // Zero stands for no listener, so a fresh node starts with nothing to remove.
    Engine::ListenerToken m_SubmitToken = 0;
    Engine::ListenerToken m_CompleteToken = 0;
    Engine::ListenerToken m_ExitToken = 0;
    Engine::ListenerToken m_PlayInToken = 0;
    bool m_HasScreenHooks = false;
};

}  // namespace Vexlo::Lotto::Path
