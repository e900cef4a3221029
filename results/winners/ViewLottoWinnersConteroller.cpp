/*
 * Feeds the winners layout from the init record and answers its events. The content is fetched
 * once the prefab has loaded; after play-in the listeners are added, the lists handed over, the
 * daily tab chosen and the back button enabled, in that order. A category event comes straight
 * back to the content as SetCategory, and an exit event leads to the lobby.
 */
#include "results/winners/ViewLottoWinnersConteroller.h"

#include <utility>

#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/winners/LottoWinnersConstants.h"
#include "results/winners/LottoWinnersInitData.h"
#include "results/winners/ViewLottoWinnersContent.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Winners {

ViewLottoWinnersConteroller::ViewLottoWinnersConteroller(std::shared_ptr<LottoWinnersInitData> initData)
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

std::string ViewLottoWinnersConteroller::ToString() const {
    return "Vexlo.Lotto.Winners.ViewLottoWinnersConteroller";
}

void ViewLottoWinnersConteroller::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLottoWinnersContent>();
    // Not to be pressed before the tabs are filled.
    if (m_Content) m_Content->Disable();
}

void ViewLottoWinnersConteroller::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    if (!m_Content) return;
    if (!m_Listening) {
        m_Listening = true;
        m_Content->OnExit.Add(this, &ViewLottoWinnersConteroller::HandleOnExit);
        m_Content->OnCategoryChanged.Add(this, &ViewLottoWinnersConteroller::HandleOnCategoryChanged);
    }
    // Static, because the lambda returns a reference: an absent list then refers to an object that
    // outlives the call, and a present one is passed without a copy.
    static const LottoWinnersInitData::WinnerList none;
    auto list = [](const std::optional<LottoWinnersInitData::WinnerList>& l) -> const auto& {
        return l ? *l : none;
    };
    // Without an init record no data is set, and the daily tab below simply shows an empty list.
    if (m_InitData)
        m_Content->SetData(list(m_InitData->DailyWinners), list(m_InitData->LottoWinners),
                           list(m_InitData->InstantWinnersRecent), list(m_InitData->InstantWinnersTop));
    m_Content->SetCategory(LottoWinnersConstants::CATEGORY_DAILY_WINNERS);
    m_Content->Enable();
}

void ViewLottoWinnersConteroller::HandleOnCategoryChanged(Engine::Object*,
                                                          const LottoWinnersCategoryEvent& e) {
    if (m_Content) m_Content->SetCategory(e.Category);
}

void ViewLottoWinnersConteroller::HandleOnExit() {
    // Switched off before leaving, so that the button takes no second press while the lobby opens.
    if (m_Content) m_Content->Disable();
    ShowLobby();
}

void ViewLottoWinnersConteroller::ShowLobby() {
    AppContent::Instance()->ShowAppLobby();
}

void ViewLottoWinnersConteroller::DisposeSelf() {
    // The handlers come off while m_Content is still held; after the reset below they could no
    // longer be reached.
    if (m_Content && m_Listening) {
        m_Content->OnExit.Remove(this, &ViewLottoWinnersConteroller::HandleOnExit);
        m_Content->OnCategoryChanged.Remove(this, &ViewLottoWinnersConteroller::HandleOnCategoryChanged);
    }
    m_Listening = false;
    m_Content.reset();
    m_InitData.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners
