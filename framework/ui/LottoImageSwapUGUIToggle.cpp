/*
 * Switches an image-swap button and colours its label in one call. The state goes to the inherited
 * SetActive, and the label then takes OnColor or OffColor to match.
 */
#include "framework/ui/LottoImageSwapUGUIToggle.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<LottoImageSwapUGUIToggle, LottoImageSwapUGUIButton>(
        "Tarsil.UGUI.LottoImageSwapUGUIToggle", [](Engine::FieldTable<LottoImageSwapUGUIToggle>& f) {
            f.Field("Label", &LottoImageSwapUGUIToggle::Label);
            f.Field("OnColor", &LottoImageSwapUGUIToggle::OnColor);
            f.Field("OffColor", &LottoImageSwapUGUIToggle::OffColor);
        });

}  // namespace

void LottoImageSwapUGUIToggle::SetToggle(bool isActive) {
    SetActive(isActive);
    // The label is optional: without one the images still switch and SetLabel does nothing.
    if (Label) Label->SetColor(isActive ? OnColor : OffColor);
}

void LottoImageSwapUGUIToggle::SetLabel(const std::string& label) {
    if (Label) Label->SetText(label);
}

}  // namespace Tarsil::UGUI
