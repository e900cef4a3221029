/*
 * Runs the victory modal from prefab load to disposal. Once the content is loaded, the completion
 * record decides which follow-up containers are visible. The play buttons are connected when the
 * play-in ends and disconnected when the play-out starts or the modal is disposed. Either button
 * starts its path and then closes the modal.
 */
#include "games/lotto/victory/LottoDSVictoryModalController.h"

#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/victory/LottoDSVictoryModalContent.h"
#include "games/lotto/victory/LottoDSVictoryModalInitData.h"
#include "lobby/records/LobbyCompleteActionVO.h"
#include "lobby/records/LobbyCompletionVO.h"
#include "path/engine/PathDataVO.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

LottoDSVictoryModalController::LottoDSVictoryModalController(
    std::shared_ptr<LottoDSVictoryModalInitData> initData)
    : AbstractModalController(Data::UIConstants::LAYER_UGUI_APP_LOBBY_VICTORY_MODAL, PREFAB_ID,
                              {"LibraryLottoDSVictoryModalAssets"}),
      m_InitData(std::move(initData)) {}

std::shared_ptr<Data::LobbyCompleteActionVO> LottoDSVictoryModalController::GetAction(
    const std::string& actionName) const {
    // Missing init data or a missing record counts as having no actions, and null entries are
    // skipped, so callers only have to check the result for null. With powerMatch listed for tiles
    // 41 and 42, the action for 41 is returned.
    if (!m_InitData || !m_InitData->LobbyCompletion) return nullptr;
    for (const auto& action : m_InitData->LobbyCompletion->Actions)
        if (action && action->Name == actionName) return action;
    return nullptr;
}

void LottoDSVictoryModalController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<LottoDSVictoryModalContent>();
    if (m_Content) {
        // The visuals and container states are set before the base class continues, so it starts
        // from the final layout.
        ContentVisuals = m_Content->Visuals;
        m_Content->PowerMatchContainer->SetActive(HasAction(ACTION_NAME_POWER_MATCH));
        m_Content->KenoContainer->SetActive(HasAction(ACTION_NAME_KENO));
    }
    AbstractModalController::InitAfterPrefabLoadComplete();
}

void LottoDSVictoryModalController::PlayInComplete() {
    AbstractModalController::PlayInComplete();
    // Checked after the base call, because the modal may have been disposed by then.
    if (!m_Content || IsDisposed()) return;
    // Removing first keeps one registration per button even if this step runs again.
    RemoveListeners();
    m_Content->KenoPlayBtn->OnClick.Add(this, &LottoDSVictoryModalController::HandleVexloLogoBtnClick);
    m_Content->PowerNumberPlayBtn->OnClick.Add(this,
                                               &LottoDSVictoryModalController::HandlePowerNumberPlayBtnClick);
}

// Despite its name, this handles the keno play button.
void LottoDSVictoryModalController::HandleVexloLogoBtnClick() {
    AppContent::Instance()->StartKenoPath();
    ClearSelf();
}

void LottoDSVictoryModalController::HandlePowerNumberPlayBtnClick() {
    auto action = GetAction(ACTION_NAME_POWER_MATCH);
    // The action is looked up again at the tap. If it is absent, no path starts but the modal
    // still closes.
    if (action) {
        auto path = Make<Data::PathDataVO>(action->TileID, action->Name, std::string(),
                                           std::string("portrait"), false);
        AppContent::Instance()->StartTilePath(path);
    }
    ClearSelf();
}

void LottoDSVictoryModalController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->KenoPlayBtn->OnClick.Remove(this, &LottoDSVictoryModalController::HandleVexloLogoBtnClick);
    m_Content->PowerNumberPlayBtn->OnClick.Remove(
        this, &LottoDSVictoryModalController::HandlePowerNumberPlayBtnClick);
}

void LottoDSVictoryModalController::PlayOut() {
    // Disconnecting before the animation keeps a second tap from starting another path while the
    // modal leaves.
    RemoveListeners();
    AbstractModalController::PlayOut();
}

void LottoDSVictoryModalController::DisposeSelf() {
    // Must come before the content is released, since the buttons are reached through it.
    RemoveListeners();
    m_Content.reset();
    m_InitData.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
