/*
 * Draws a single number as a ball whose text colour and highlight image both follow the isPicked
 * flag given to Init.
 */
#include "results/keno/KenoDidIWinNumberElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/system/Culture.h"
#include "results/keno/KenoResultsLayout.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<KenoDidIWinNumberElement>("Vexlo.Lotto.UI.KenoDidIWinNumberElement");
}

void KenoDidIWinNumberElement::DescribeFields(Engine::FieldTable<KenoDidIWinNumberElement>& f) {
    f.Field("Number", &KenoDidIWinNumberElement::Number);
    f.Field("SelectedImg", &KenoDidIWinNumberElement::SelectedImg);
    f.Field("BaseColor", &KenoDidIWinNumberElement::BaseColor);
    f.Field("PickedColor", &KenoDidIWinNumberElement::PickedColor);
}

// Sets both states of the highlight each time, so a ball can be given a new number without keeping
// the old look.
void KenoDidIWinNumberElement::Init(const std::shared_ptr<Engine::Transform>& parent, int32_t number,
                                    bool isPicked) {
    KenoResultsLayout::Reset(transform(), parent);
    m_IsPicked = isPicked;
    // The highlight image may be missing, and the colour alone then marks the ball; the Number
    // label is required.
    if (SelectedImg) {
        SelectedImg->SetEnabled(isPicked);
        // Off with its object too, so that a listing of the screen shows the highlight only where it is.
        SelectedImg->sceneObject()->SetActive(isPicked);
    }
    // Pads to two digits, so 7 reads 07 and lines up with 42.
    Number->SetText(Tarsil::System::Culture::FormatNumber(number, "00"));
    Number->SetColor(isPicked ? PickedColor : BaseColor);
}

}  // namespace Vexlo::Lotto::UI
