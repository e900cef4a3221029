/*
 * Fills in and runs the menu's layout. InitView writes the texts through the locale manager,
 * OnBegin starts listening to the lobby button, and a click travels through HandleLobbyButtonClick
 * and DispatchOnExit to whoever listens to OnExit. The games and their pictures come later through
 * SetData, which hands them on to the scroller. DisposeSelf takes the listeners off again before
 * the base class is disposed.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersMenuContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "results/checkmynumbers/CheckMyNumbersScrollerController.h"
#include "server/data/CopyConstants.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::CheckMyNumbers {

using Data::CopyConstants;

namespace {
// The flag exists for the side effect of its initialiser, which enters the type and its base in
// the component registry under this name during static initialisation.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewCheckMyNumbersMenuContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersMenuContent");
}

// AssertEditorAssignments lists the same members under the same names, so a field added, renamed
// or removed here needs the same change there.
void ViewCheckMyNumbersMenuContent::DescribeFields(Engine::FieldTable<ViewCheckMyNumbersMenuContent>& f) {
    using C = ViewCheckMyNumbersMenuContent;
    f.Field("m_LobbyButton", &C::m_LobbyButton);
    f.Field("m_LobbyButtonLabel", &C::m_LobbyButtonLabel);
    f.Field("m_TitleLabel", &C::m_TitleLabel);
    f.Field("m_GreetingLabel", &C::m_GreetingLabel);
    f.Field("m_InstructionLabel", &C::m_InstructionLabel);
    f.Field("m_ScrollerController", &C::m_ScrollerController);
    f.Field("m_ParticleGrid", &C::m_ParticleGrid);
}

void ViewCheckMyNumbersMenuContent::AssertEditorAssignments() {
    AssertAssigned(m_LobbyButton, "m_LobbyButton");
    AssertAssigned(m_LobbyButtonLabel, "m_LobbyButtonLabel");
    AssertAssigned(m_TitleLabel, "m_TitleLabel");
    AssertAssigned(m_GreetingLabel, "m_GreetingLabel");
    AssertAssigned(m_InstructionLabel, "m_InstructionLabel");
    AssertAssigned(m_ScrollerController, "m_ScrollerController");
    AssertAssigned(m_ParticleGrid, "m_ParticleGrid");
}

void ViewCheckMyNumbersMenuContent::InitView() {
    const auto& locale = m_LocaleManager;
    // Without a locale manager the key itself becomes the text, so a label is never left unset for
    // want of translations.
    auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    if (m_LobbyButtonLabel)
        m_LobbyButtonLabel->SetText(copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MENU_LOBBY_BUTTON_LABEL));
    if (m_TitleLabel) m_TitleLabel->SetText(copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MENU_TITLE));
    if (m_InstructionLabel)
        m_InstructionLabel->SetText(copy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MENU_INSTRUCTION));
    if (m_GreetingLabel) {
        // A player without a saved record (or without a first name) is greeted with the name left out.
        const auto app = AppContent::Instance();
        const std::string name = app->PendingLocalLoadUserData ? app->UserFirstName() : std::string();
        const auto replacements = CopyConstants::ReplaceName(name);
        // The helper above takes no replacements, so the greeting asks for its copy directly. In
        // the fallback the bare key is shown and the name is not used.
        m_GreetingLabel->SetText(
            locale ? locale->GetCopy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MENU_GREETING, replacements)
                   : std::string(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MENU_GREETING));
    }
    if (m_ParticleGrid) m_ParticleGrid->SetActive(true);
}

void ViewCheckMyNumbersMenuContent::OnBegin() {
    if (m_LobbyButton)
        m_LobbyButton->OnClick.Add(this, &ViewCheckMyNumbersMenuContent::HandleLobbyButtonClick);
}

void ViewCheckMyNumbersMenuContent::HandleLobbyButtonClick() {
    DispatchOnExit();
}

void ViewCheckMyNumbersMenuContent::SetData(
    const std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>>& data,
    const std::vector<std::shared_ptr<ScrollerData>>& scrollerData) {
    // Both lists go on untouched; without a scroller they are dropped and nothing is kept here for
    // later.
    if (m_ScrollerController) m_ScrollerController->SetData(data, scrollerData);
}

void ViewCheckMyNumbersMenuContent::Enable() {
    // Only the button's interactable state changes. The click listener from OnBegin stays on, so
    // Enable and Disable can be called repeatedly without adding it twice.
    if (m_LobbyButton) m_LobbyButton->SetInteractable(true);
}

void ViewCheckMyNumbersMenuContent::Disable() {
    if (m_LobbyButton) m_LobbyButton->SetInteractable(false);
}

void ViewCheckMyNumbersMenuContent::DispatchOnExit() {
    ::Dispatch(OnExit, this);
}

void ViewCheckMyNumbersMenuContent::DisposeSelf() {
    // Clearing drops every remaining exit listener, including one whose owner has not removed
    // itself.
    OnExit.Clear();
    if (m_LobbyButton)
        m_LobbyButton->OnClick.Remove(this, &ViewCheckMyNumbersMenuContent::HandleLobbyButtonClick);
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
