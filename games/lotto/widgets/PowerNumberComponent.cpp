/*
 * Shows a power number in a label and switches an overlay image on or off, with the two handled
 * independently: setting the number doesn't reveal the overlay.
 */
#include "games/lotto/widgets/PowerNumberComponent.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexlo::Lotto::Cards {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<PowerNumberComponent>(
    "Vexlo.Lotto.Cards.PowerNumberComponent", [](Engine::FieldTable<PowerNumberComponent>& f) {
        f.Field("m_PowerNumberLbl", &PowerNumberComponent::m_PowerNumberLbl);
        f.Field("m_PowerNumberOverlay", &PowerNumberComponent::m_PowerNumberOverlay);
    });

}  // namespace

// The text has no padding or sign handling of its own: 7 shows as "7" and 0 as "0".
void PowerNumberComponent::SetPowerNumber(int32_t number) {
    if (m_PowerNumberLbl) m_PowerNumberLbl->SetText(std::to_string(number));
}

void PowerNumberComponent::ShowPowerNumber() {
    if (m_PowerNumberOverlay) m_PowerNumberOverlay->SetEnabled(true);
}

// Only the overlay image is disabled; the label keeps its last text.
void PowerNumberComponent::HidePowerNumber() {
    if (m_PowerNumberOverlay) m_PowerNumberOverlay->SetEnabled(false);
}

}  // namespace Vexlo::Lotto::Cards
