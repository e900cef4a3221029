/*
 * Adds an active flag to the base button and enables ActiveImage to match it.
 */
#include "framework/ui/LottoImageEnableUGUIButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<LottoImageEnableUGUIButton, BaseLottoUGUIButton>(
        "Tarsil.UGUI.LottoImageEnableUGUIButton", [](Engine::FieldTable<LottoImageEnableUGUIButton>& f) {
            f.Field("ActiveImage", &LottoImageEnableUGUIButton::ActiveImage);
        });

}  // namespace

void LottoImageEnableUGUIButton::OnCreate() {
    BaseLottoUGUIButton::OnCreate();
    // This m_Button hides the base's member of that name. It stays null when the button sits on a
    // child, though the base still finds that one.
    if (auto object = SceneObject()) m_Button = object->GetComponent<Engine::UI::Button>();
}

void LottoImageEnableUGUIButton::SetActive(bool active) {
    m_IsActive = active;
    if (ActiveImage) ActiveImage->SetEnabled(active);
}

}  // namespace Tarsil::UGUI
