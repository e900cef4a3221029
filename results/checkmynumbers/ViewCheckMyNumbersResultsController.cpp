/*
 * Connects the results screen to the screens around it. Once the prefab is loaded it finds the
 * content, listens to its three events and gives it a menu item built from the init data. Exit
 * shuts the content down, closes both overlays and runs the command that shows the menu; the other
 * two events open an overlay through the content manager. The overlay members hold a null
 * controller when nothing is open, so closing works the same in both states. Disposal undoes the
 * listeners before the references are dropped.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersResultsController.h"

#include "framework/content/ContentManager.h"
#include "results/checkmynumbers/CheckMyNumbersHelpInitData.h"
#include "results/checkmynumbers/CheckMyNumbersMatchKeyInitData.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"
#include "results/checkmynumbers/CheckMyNumbersResultsInitData.h"
#include "results/checkmynumbers/ShowCheckMyNumbersCommand.h"
#include "results/checkmynumbers/ViewCheckMyNumbersHelpController.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMatchKeyController.h"
#include "results/checkmynumbers/ViewCheckMyNumbersResultsContent.h"
#include "shell/screens/NullViewController.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// Only stores the data; nothing is read from it until the prefab has loaded. A null pointer is
// accepted and later gives a default menu item.
ViewCheckMyNumbersResultsController::ViewCheckMyNumbersResultsController(
    std::shared_ptr<CheckMyNumbersResultsInitData> initData)
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {LIBRARY}), m_InitData(std::move(initData)) {}

std::string ViewCheckMyNumbersResultsController::ToString() const {
    return "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersResultsController";
}

void ViewCheckMyNumbersResultsController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewCheckMyNumbersResultsContent>();
    // Set before the content check, so both members hold an object even when the prefab has no
    // matching content and the method returns early.
    m_MatchKeyController = Make<UI::NullViewController>();
    m_HelpController = Make<UI::NullViewController>();
    if (!m_Content) return;
    // Listeners go on before Enable and SetData, so an event raised during either call already
    // finds its handler.
    m_Content->OnExit.Add(this, &ViewCheckMyNumbersResultsController::HandleOnExit);
    m_Content->OnMatchKey.Add(this, &ViewCheckMyNumbersResultsController::HandleOnMatchKey);
    m_Content->OnHelp.Add(this, &ViewCheckMyNumbersResultsController::HandleOnHelp);
    m_Content->Enable();
    m_MenuData =
        m_InitData ? Make<CheckMyNumbersMenuItemData>(*m_InitData) : Make<CheckMyNumbersMenuItemData>();
    m_Content->SetData(m_MenuData);
}

// The content is disabled first, then the overlays are closed, and only then does the command run
// that brings up the menu in this screen's place.
void ViewCheckMyNumbersResultsController::HandleOnExit() {
    if (m_Content) m_Content->Disable();
    CloseMatchKey();
    CloseHelp();
    Make<ShowCheckMyNumbersCommand>()->Execute();
}

// A fresh null controller takes the closed one's place, so a second call closes the placeholder
// and does no harm to the old screen.
void ViewCheckMyNumbersResultsController::CloseMatchKey() {
    if (m_MatchKeyController) m_MatchKeyController->Close();
    m_MatchKeyController = Make<UI::NullViewController>();
}

void ViewCheckMyNumbersResultsController::CloseHelp() {
    if (m_HelpController) m_HelpController->Close();
    m_HelpController = Make<UI::NullViewController>();
}

void ViewCheckMyNumbersResultsController::HandleOnMatchKey() {
    ShowMatchKey();
}

void ViewCheckMyNumbersResultsController::HandleOnHelp() {
    ShowHelp();
}

void ViewCheckMyNumbersResultsController::ShowMatchKey() {
    // The menu item is made only when content was found, so without it there is no game to
    // describe.
    if (!m_MenuData) return;
    // The values are read at the moment of the tap, not at start-up, so a change made to the menu
    // item in between reaches the match key.
    auto initData = Make<CheckMyNumbersMatchKeyInitData>(
        m_MenuData->TileId, m_MenuData->Name, m_MenuData->LogoImagePath, m_MenuData->TokenPayoutKeys,
        m_MenuData->CashPayoutKeys, m_MenuData->MultiplierKeys, m_MenuData->Template);
    auto matchKey = Make<ViewCheckMyNumbersMatchKeyController>(initData);
    if (m_ContentManager) m_ContentManager->Show(matchKey, false);
    m_MatchKeyController = matchKey;
}

void ViewCheckMyNumbersResultsController::ShowHelp() {
    auto help = Make<ViewCheckMyNumbersHelpController>(Make<CheckMyNumbersHelpInitData>());
    // Added before Show, so the help screen cannot raise its exit event unheard. HandleHelpOnExit
    // and DisposeSelf are the two places that take it off again.
    help->OnExit.Add(this, &ViewCheckMyNumbersResultsController::HandleHelpOnExit);
    if (m_ContentManager) m_ContentManager->Show(help, false);
    m_HelpController = help;
}

void ViewCheckMyNumbersResultsController::HandleHelpOnExit(Engine::Object* sender, const Engine::EventArgs&) {
    // The listener comes off the sender itself, before CloseHelp replaces the member that points
    // to the same screen.
    if (auto* help = dynamic_cast<ViewCheckMyNumbersHelpController*>(sender))
        help->OnExit.Remove(this, &ViewCheckMyNumbersResultsController::HandleHelpOnExit);
    CloseHelp();
}

void ViewCheckMyNumbersResultsController::DisposeSelf() {
    if (m_Content) {
        m_Content->OnExit.Remove(this, &ViewCheckMyNumbersResultsController::HandleOnExit);
        m_Content->OnMatchKey.Remove(this, &ViewCheckMyNumbersResultsController::HandleOnMatchKey);
        m_Content->OnHelp.Remove(this, &ViewCheckMyNumbersResultsController::HandleOnHelp);
    }
    // The cast yields null for the placeholder, so this acts only while a real help screen is
    // held. Without it, a help screen kept alive elsewhere could still call into this disposed
    // controller.
    if (auto help = std::dynamic_pointer_cast<ViewCheckMyNumbersHelpController>(m_HelpController))
        help->OnExit.Remove(this, &ViewCheckMyNumbersResultsController::HandleHelpOnExit);
    m_InitData.reset();
    m_Content.reset();
    m_MenuData.reset();
    m_MatchKeyController.reset();
    m_HelpController.reset();
    // The base class goes last, after this class has let go of everything it added.
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
