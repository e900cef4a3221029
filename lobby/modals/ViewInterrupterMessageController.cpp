/*
 * Fills the interrupter screen and closes it on either button. Once the prefab is loaded, the
 * message is set and both buttons get the same handler, which unhooks them and asks the base class
 * to clear the screen. Disposal unhooks them again, for a screen that goes away without a press.
 */
#include "lobby/modals/ViewInterrupterMessageController.h"

#include "engine/ui/Label.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/modals/ViewInterrupterMessageContent.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

ViewInterrupterMessageController::ViewInterrupterMessageController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, PREFAB_ID,
                              {"LibraryViewInterrupterMessageAssets"}) {}

void ViewInterrupterMessageController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewInterrupterMessageContent>();
    if (!m_Content) return;
    // Without a locale manager the label is left as the layout has it, and the buttons are still
    // hooked up below.
    if (const auto& locale = AppContent::Instance()->LocaleManager)
        m_Content->m_MessageLabel->SetText(locale->GetCopy(MESSAGE_KEY));
    m_Content->m_KeepPlayingBtn->OnClick.Add(this, &ViewInterrupterMessageController::HandleButtonClick);
    m_Content->m_CloseBtn->OnClick.Add(this, &ViewInterrupterMessageController::HandleButtonClick);
}

void ViewInterrupterMessageController::HandleButtonClick() {
    // Unhooking first keeps a second press, on either button, from calling ClearSelf again while
    // the screen is leaving.
    RemoveListeners();
    ClearSelf();
}

void ViewInterrupterMessageController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->m_KeepPlayingBtn->OnClick.Remove(this, &ViewInterrupterMessageController::HandleButtonClick);
    m_Content->m_CloseBtn->OnClick.Remove(this, &ViewInterrupterMessageController::HandleButtonClick);
}

void ViewInterrupterMessageController::DisposeSelf() {
    // This must come before the reset, because RemoveListeners does nothing once m_Content is
    // null.
    RemoveListeners();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
