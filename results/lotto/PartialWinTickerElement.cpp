/*
 * Shows a ticker's value in a label, which starts as an inactive zero and changes colour at the
 * first SetNumber.
 */
#include "results/lotto/PartialWinTickerElement.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"

namespace Vexlo::Lotto::UI {

namespace {
// Initialised for its side effect, which registers the type under this string.
const bool s_Registered =
    Engine::ComponentRegistry::Register<PartialWinTickerElement>("Vexlo.Lotto.UI.PartialWinTickerElement");
}

void PartialWinTickerElement::DescribeFields(Engine::FieldTable<PartialWinTickerElement>& f) {
    f.Field("NumberLbl", &PartialWinTickerElement::NumberLbl);
    f.Field("ActiveColor", &PartialWinTickerElement::ActiveColor);
    f.Field("InactiveColor", &PartialWinTickerElement::InactiveColor);
}

void PartialWinTickerElement::OnCreate() {
    TBehaviour::OnCreate();
    if (!NumberLbl) return;
    NumberLbl->SetColor(InactiveColor);
    NumberLbl->SetText("0");
}

void PartialWinTickerElement::SetNumber(const std::string& number) {
    // The colour changes once, on the first call; even "0" counts as a first number. The flag is
    // set whether or not there is a label.
    if (!m_IsActive) {
        m_IsActive = true;
        if (NumberLbl) NumberLbl->SetColor(ActiveColor);
    }
    if (NumberLbl) NumberLbl->SetText(number);
}

void PartialWinTickerElement::DisposeSelf() {
    NumberLbl.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
