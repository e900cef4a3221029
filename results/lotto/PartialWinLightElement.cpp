/*
 * Registers a two-picture light with the component registry and switches between the pictures that
 * the layout supplies through the field table.
 */
#include "results/lotto/PartialWinLightElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PartialWinLightElement>("Vexlo.Lotto.UI.PartialWinLightElement");
}

void PartialWinLightElement::DescribeFields(Engine::FieldTable<PartialWinLightElement>& f) {
    f.Field("LightOn", &PartialWinLightElement::LightOn);
    f.Field("LightOff", &PartialWinLightElement::LightOff);
}

// Each picture is checked on its own, so one may be missing; with both present, exactly one is
// enabled.
void PartialWinLightElement::TurnLightsOn(bool isOn) {
    if (LightOn) LightOn->SetEnabled(isOn);
    if (LightOff) LightOff->SetEnabled(!isOn);
}

void PartialWinLightElement::DisposeSelf() {
    LightOn.reset();
    LightOff.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
