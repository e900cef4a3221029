/*
 * Drives the menu from loading to disposal. PreloadContentHook queues the loader and the image
 * download and keeps the resulting picture data, which InitAfterPrefabLoadComplete then gives to
 * the content together with the games. From there each game's IsSelected change leads to
 * ShowGameResults, and the content's OnExit leads to the lobby. DisposeSelf undoes the item and
 * exit listeners before it lets go of the data they hang on.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersMenuController.h"

#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/data/BindingHelper.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/checkmynumbers/CheckMyNumbersDownloadTileImagesCommand.h"
#include "results/checkmynumbers/CheckMyNumbersMenuInitData.h"
#include "results/checkmynumbers/CheckMyNumbersResultsInitData.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMenuContent.h"
#include "results/checkmynumbers/ViewCheckMyNumbersResultsController.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

namespace {
constexpr char LOADER_MESSAGE[] = "loading";
}

ViewCheckMyNumbersMenuController::ViewCheckMyNumbersMenuController(
    std::shared_ptr<CheckMyNumbersMenuInitData> initData)
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

std::string ViewCheckMyNumbersMenuController::ToString() const {
    return "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersMenuController";
}

void ViewCheckMyNumbersMenuController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Data from an earlier preload is dropped first, so if the download command yields nothing the
    // list stays empty rather than stale.
    m_ScrollerData.clear();
    auto images = Make<CheckMyNumbersDownloadTileImagesCommand>(m_InitData);
    preload->AppendCommand(Make<Command::ShowLoaderCommand>(LOADER_MESSAGE, nullptr));
    preload->AppendCommand(images);
    // Added ahead of the screen base's own listener: the pairs are in place before the layout loads.
    std::weak_ptr<CheckMyNumbersDownloadTileImagesCommand> weak = images;
    preload->OnComplete().Add(this, [this, weak] {
        // The weak handle keeps this listener from prolonging the command's life; if the command
        // is already gone, the list is left as it is.
        if (const auto done = weak.lock()) m_ScrollerData = done->ScrollerData;
    });
}

void ViewCheckMyNumbersMenuController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    // The loader queued in the preload is hidden before the content check, so it goes away even
    // when no content was found.
    AppContent::Instance()->HideViewLottoLoader();
    m_Content = GetContent<ViewCheckMyNumbersMenuContent>();
    if (!m_Content) return;
    m_Content->OnExit.Add(this, &ViewCheckMyNumbersMenuController::HandleOnExit);
    // Without init data the content gets an empty list of games, not a null.
    m_Content->SetData(m_InitData ? m_InitData->Games : CheckMyNumbersMenuInitData::Items{}, m_ScrollerData);
    if (m_Content->m_LobbyButton) m_Content->m_LobbyButton->SetInteractable(true);
    if (!m_InitData) return;
    // One token is stored for each non-null game, in list order. UnhookItems counts on exactly
    // this pairing.
    for (const auto& item : m_InitData->Games)
        if (item)
            m_ItemTokens.push_back(item->Bindings()->OnPropertyChanged.Add(
                this, &ViewCheckMyNumbersMenuController::HandleOnPropertyChanged));
}

void ViewCheckMyNumbersMenuController::HandleOnPropertyChanged(Engine::Object* sender,
                                                               const Tarsil::Data::BindingEventArgs& e) {
    // Other property changes of an item are ignored, and so is a sender that is not a menu item.
    if (e.PropertyName() != "IsSelected") return;
    const auto* item = dynamic_cast<CheckMyNumbersMenuItemData*>(sender);
    if (item) ShowGameResults(item->TileId);
}

void ViewCheckMyNumbersMenuController::ShowGameResults(int32_t tileId) {
    if (!m_InitData) return;
    // Null items are skipped and the search ends at the first match, so of two items sharing a
    // tile id only the first can be opened. An unknown id does nothing.
    for (const auto& item : m_InitData->Games) {
        if (!item || item->TileId != tileId) continue;
        auto initData = Make<CheckMyNumbersResultsInitData>(
            item->TileId, item->Name, item->DrawingDate, item->EarliestDrawingDate, item->DrawingFrequency,
            item->WinningNumbers, item->SecondaryWinningNumbers, item->LogoImagePath, item->TokenPayoutKeys,
            item->CashPayoutKeys, item->MultiplierKeys, item->Template);
        if (m_ContentManager)
            m_ContentManager->Show(Make<ViewCheckMyNumbersResultsController>(initData), false);
        return;
    }
}

void ViewCheckMyNumbersMenuController::HandleOnExit() {
    // The button is switched off before the lobby is asked for, so a second tap does not ask
    // again.
    if (m_Content && m_Content->m_LobbyButton) m_Content->m_LobbyButton->SetInteractable(false);
    ShowLobby();
}

void ViewCheckMyNumbersMenuController::ShowLobby() {
    AppContent::Instance()->ShowAppLobby();
}

void ViewCheckMyNumbersMenuController::UnhookItems() {
    if (m_InitData) {
        // The index moves on for non-null games only, as the hooking loop did. With games A, null,
        // B the tokens are those of A and B, and B is matched with index 1. Reordering the games
        // between hooking and unhooking would break the match.
        size_t i = 0;
        for (const auto& item : m_InitData->Games) {
            if (!item) continue;
            if (i < m_ItemTokens.size() && item->Bindings())
                item->Bindings()->OnPropertyChanged.Remove(m_ItemTokens[i]);
            ++i;
        }
    }
    m_ItemTokens.clear();
}

void ViewCheckMyNumbersMenuController::DisposeSelf() {
    // This has to run before m_InitData is reset, because the items are reached through its list
    // of games.
    UnhookItems();
    if (m_Content) {
        m_Content->OnExit.Remove(this, &ViewCheckMyNumbersMenuController::HandleOnExit);
        if (m_Content->m_LobbyButton) m_Content->m_LobbyButton->SetInteractable(false);
    }
    m_InitData.reset();
    m_Content.reset();
    m_ScrollerData.clear();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
