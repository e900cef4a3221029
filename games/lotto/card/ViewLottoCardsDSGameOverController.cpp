/*
 * Runs the game-over modal from showing it to recording the player's choice. Once the prefab has
 * loaded, it starts the logo and reveals play-again if allowed; the buttons are connected only
 * after the play-in has ended. A press writes the choice into the shared selection record,
 * disconnects the buttons and then clears the modal, so the record is set before closing begins.
 */
#include "games/lotto/card/ViewLottoCardsDSGameOverController.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "framework/content/ContentManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/card/LottoCardsDSGameOverInitData.h"
#include "games/lotto/card/ViewLottoCardsDSGameOverContent.h"

namespace Vexlo::Lotto::Cards {

// Only the exact text "portrait" selects the portrait layout; any other value, an empty one
// included, gives landscape.
std::string ViewLottoCardsDSGameOverController::LayoutFor(const std::string& orientation) {
    return orientation == "portrait" ? PORTRAIT_LAYOUT : LANDSCAPE_LAYOUT;
}

ViewLottoCardsDSGameOverController::ViewLottoCardsDSGameOverController(
    std::shared_ptr<LottoCardsDSGameOverInitData> initData, const std::string& layoutId)
    : AbstractModalController("UGUI VIEW", layoutId + ".prefab", {LIBRARY, "LibraryViewIWGameOverUIAssets"}),
      m_InitData(std::move(initData)) {}

void ViewLottoCardsDSGameOverController::Show() {
    // The cast from shared_from_this needs this object to be owned by a shared_ptr already.
    // Without a content manager the call does nothing.
    if (m_ContentManager)
        m_ContentManager->Show(
            std::static_pointer_cast<ViewLottoCardsDSGameOverController>(shared_from_this()));
}

void ViewLottoCardsDSGameOverController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<ViewLottoCardsDSGameOverContent>();
    ContentVisuals = m_Content->Visuals;
    m_Content->LoadLogo(m_InitData->LogoPath);
    // Relies on InitView having hidden the button, so no else branch is needed.
    if (m_InitData->CanContine) m_Content->PlayAgainBtn->SceneObject()->SetActive(true);
    AbstractModalController::InitAfterPrefabLoadComplete();
}

void ViewLottoCardsDSGameOverController::PlayInComplete() {
    AbstractModalController::PlayInComplete();
    // The base call may have ended in disposal, in which case the buttons must stay unconnected.
    if (!IsDisposed()) AddListeners();
}

void ViewLottoCardsDSGameOverController::AddListeners() {
    // Removing first keeps a repeated call from connecting a handler twice.
    RemoveListeners();
    if (!m_Content) return;
    m_Content->PlayAgainBtn->OnClick.Add(this, &ViewLottoCardsDSGameOverController::HandlePlayAgainClick);
    m_Content->BackBtn->OnClick.Add(this, &ViewLottoCardsDSGameOverController::HandleBackClick);
    // Close shares the back handler, so both record the same choice.
    m_Content->CloseBtn->OnClick.Add(this, &ViewLottoCardsDSGameOverController::HandleBackClick);
}

void ViewLottoCardsDSGameOverController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->PlayAgainBtn->OnClick.Remove(this, &ViewLottoCardsDSGameOverController::HandlePlayAgainClick);
    m_Content->BackBtn->OnClick.Remove(this, &ViewLottoCardsDSGameOverController::HandleBackClick);
    m_Content->CloseBtn->OnClick.Remove(this, &ViewLottoCardsDSGameOverController::HandleBackClick);
}

void ViewLottoCardsDSGameOverController::HandlePlayAgainClick() {
    if (m_InitData->UserSelection) m_InitData->UserSelection->UserSelection = Data::UserSelection::Continue;
    // Disconnecting before ClearSelf stops a second press during the play-out from overwriting the
    // choice.
    RemoveListeners();
    ClearSelf();
}

void ViewLottoCardsDSGameOverController::HandleBackClick() {
    if (m_InitData->UserSelection) m_InitData->UserSelection->UserSelection = Data::UserSelection::Back;
    RemoveListeners();
    ClearSelf();
}

void ViewLottoCardsDSGameOverController::DisposeSelf() {
    // Needs m_Content to reach the buttons, so it must come before the reset below.
    RemoveListeners();
    m_Content.reset();
    m_InitData.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
