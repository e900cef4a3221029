/*
 * Finds the engine button at creation and pushes the Interactable state to it then and after each
 * SetInteractable call.
 */
#include "framework/ui/BaseLottoUGUIButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<BaseLottoUGUIButton, UGUIInteractiveObject>(
    "Tarsil.UGUI.BaseLottoUGUIButton");

}  // namespace

void BaseLottoUGUIButton::OnCreate() {
    UGUIInteractiveObject::OnCreate();
    if (auto object = SceneObject()) {
        m_Button = object->GetComponent<Engine::UI::Button>();
        if (!m_Button) m_Button = object->GetComponentInChildren<Engine::UI::Button>(true);
    }
    // A state set before creation had no button to reach, so it is applied here.
    UpdateInteractability();
}

void BaseLottoUGUIButton::SetInteractable(bool value) {
    UGUIInteractiveObject::SetInteractable(value);
    UpdateInteractability();
}

void BaseLottoUGUIButton::UpdateInteractability() {
    // Without an engine button only the event side follows the state.
    if (m_Button) m_Button->SetInteractable(Interactable());
}

}  // namespace Tarsil::UGUI
