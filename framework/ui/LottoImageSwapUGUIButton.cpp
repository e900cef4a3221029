/*
 * Adds an active flag that enables one of two images and makes the chosen one the button's target
 * graphic.
 */
#include "framework/ui/LottoImageSwapUGUIButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<LottoImageSwapUGUIButton, BaseLottoUGUIButton>(
    "Tarsil.UGUI.LottoImageSwapUGUIButton", [](Engine::FieldTable<LottoImageSwapUGUIButton>& f) {
        f.Field("ActiveImage", &LottoImageSwapUGUIButton::ActiveImage);
        f.Field("InactiveImage", &LottoImageSwapUGUIButton::InactiveImage);
    });

}  // namespace

void LottoImageSwapUGUIButton::OnCreate() {
    BaseLottoUGUIButton::OnCreate();
    // Fills this class's own m_Button, which hides the base's; a button found only on a child
    // leaves it null.
    if (auto object = SceneObject()) m_Button = object->GetComponent<Engine::UI::Button>();
}

void LottoImageSwapUGUIButton::SetActive(bool active) {
    m_IsActive = active;
    if (ActiveImage) ActiveImage->SetEnabled(active);
    if (InactiveImage) InactiveImage->SetEnabled(!active);
    // Uses the same choice as the lines above; an unset image is passed on as null.
    if (m_Button) m_Button->SetTargetGraphic(active ? ActiveImage : InactiveImage);
}

}  // namespace Tarsil::UGUI
