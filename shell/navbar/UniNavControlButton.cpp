/*
 * Keeps a button's selected flag in step with an optional scene object, and gives control types
 * readable names.
 */
#include "shell/navbar/UniNavControlButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<UniNavControlButton, Tarsil::UGUI::BaseLottoUGUIButton>(
        "Vexlo.Lotto.UI.Lobby.UniNavControlButton");
}

const char* ToString(ControlType type) {
    switch (type) {
        case ControlType::None:
            return "None";
        case ControlType::Rewards:
            return "Rewards";
        case ControlType::VIP:
            return "VIP";
        case ControlType::Tokens:
            return "Tokens";
        case ControlType::Level:
            return "Level";
        case ControlType::AppMenu:
            return "AppMenu";
        case ControlType::LevelUp:
            return "LevelUp";
    }
    // The switch has no default, so a value outside the enum, such as 7, leaves it and ends here
    // as Unknown.
    return "Unknown";
}

void UniNavControlButton::DescribeFields(Engine::FieldTable<UniNavControlButton>& f) {
    f.Field("m_ControlType", &UniNavControlButton::m_ControlType);
    f.Field("m_SelectedState", &UniNavControlButton::m_SelectedState);
}

void UniNavControlButton::SetIsSelected(bool value) {
    m_IsSelected = value;
    // The flag is already stored, so IsSelected gives the new value even when the object is
    // missing or destroyed.
    if (m_SelectedState && !m_SelectedState->IsDestroyed()) m_SelectedState->SetActive(value);
}

}  // namespace Vexlo::Lotto::UI::Lobby
