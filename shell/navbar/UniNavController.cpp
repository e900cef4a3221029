/*
 * Turns presses on a row of buttons into one event that carries the control type, and keeps track
 * of which button is lit. OnBegin builds the lookup by type that Toggle relies on, so a Toggle
 * before it finds no button. A press changes no selection here: the listener of OnClickButton
 * decides and calls Toggle or DeselectAll.
 */
#include "shell/navbar/UniNavController.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EventHandlerExtensions.h"
#include "rewards/vip/VIPBadgeController.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/UniNavControlButton.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<UniNavController>("Vexlo.Lotto.UI.Lobby.UniNavController");
}

void UniNavController::DescribeFields(Engine::FieldTable<UniNavController>& f) {
    f.Field("Buttons", &UniNavController::m_Buttons);
    f.Field("m_VipBadgeController", &UniNavController::m_VipBadgeController);
}

std::shared_ptr<UniNavControlButton> UniNavController::ButtonFor(ControlType type) const {
    // find is used because operator[] would add a null entry for an unknown type.
    auto found = m_ButtonLookup.find(type);
    return found == m_ButtonLookup.end() ? nullptr : found->second;
}

void UniNavController::OnBegin() {
    for (const auto& button : m_Buttons) {
        if (!button) continue;
        // If two buttons share a type, the later one takes the lookup entry, though both still
        // report their presses.
        m_ButtonLookup[button->ControlType()] = button;
        button->OnClick.Add(this, &UniNavController::HandleButtonClick);
    }
}

void UniNavController::HandleButtonClick(Engine::Object* sender,
                                         const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    auto* button = dynamic_cast<UniNavControlButton*>(sender);
    if (!button) return;
    Dispatch(OnClickButton, this, UniNavEventArgs{button->ControlType()});
}

void UniNavController::Toggle(ControlType controlType) {
    if (m_CurrentButton) m_CurrentButton->SetIsSelected(false);
    auto button = ButtonFor(controlType);
    if (!button) return;
    // With Tokens lit, Toggle(VIP) clears Tokens, flips VIP from false to true and makes it
    // current. Toggling VIP again also ends lit, as it was cleared just above.
    button->SetIsSelected(!button->IsSelected());
    if (button->IsSelected()) m_CurrentButton = button;
}

void UniNavController::DeselectAll() {
    for (const auto& button : m_Buttons)
        if (button) button->SetIsSelected(false);
}

void UniNavController::ShowVipStatus() {
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    const bool newVip = app->AppData && app->AppData->Config && app->AppData->Config->IsNewVIPActive();
    // Without the new VIP scheme or a status record the badge keeps its present level.
    if (!newVip || !user || !user->VIPStatus()) return;
    SetVIPLevel(static_cast<int32_t>(user->VIPStatus()->Badge()));
}

void UniNavController::SetVIPLevel(int32_t newLevel) {
    if (m_VipBadgeController && !m_VipBadgeController->IsDestroyed())
        m_VipBadgeController->SetVIPLevel(newLevel);
}

void UniNavController::DisposeSelf() {
    // The handlers come off first, since the loop needs m_Buttons, which is emptied below.
    for (const auto& button : m_Buttons)
        if (button) button->OnClick.Remove(this, &UniNavController::HandleButtonClick);
    OnClickButton.Clear();
    m_ButtonLookup.clear();
    m_CurrentButton.reset();
    m_Buttons.clear();
    m_VipBadgeController.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby
