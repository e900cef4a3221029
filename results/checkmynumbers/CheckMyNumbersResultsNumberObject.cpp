/*
 * Shows one picked number and its highlight circle. Number, colour and circle visibility are set
 * independently, so they can be called in any order, and a part the layout doesn't wire is
 * skipped.
 */
#include "results/checkmynumbers/CheckMyNumbersResultsNumberObject.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CheckMyNumbersResultsNumberObject>(
    "CheckMyNumbersResultsNumberObject");
}

void CheckMyNumbersResultsNumberObject::DescribeFields(
    Engine::FieldTable<CheckMyNumbersResultsNumberObject>& f) {
    f.Field("m_NumberLabel", &CheckMyNumbersResultsNumberObject::m_NumberLabel);
    f.Field("m_HighlightCircle", &CheckMyNumbersResultsNumberObject::m_HighlightCircle);
}

void CheckMyNumbersResultsNumberObject::SetNumber(int32_t number) {
    // Stored apart from the label text, so the value can be read back as a number.
    CellNumber = number;
    if (m_NumberLabel) m_NumberLabel->SetText(std::to_string(number));
}

// Colouring doesn't reveal the circle; a hidden one takes the colour and shows it once
// ShowHightlightCircle runs.
void CheckMyNumbersResultsNumberObject::SetColor(Engine::Color colour) {
    if (m_NumberLabel) m_NumberLabel->SetColor(colour);
    if (m_HighlightCircle) m_HighlightCircle->SetColor(colour);
}

void CheckMyNumbersResultsNumberObject::ShowHightlightCircle() {
    if (m_HighlightCircle) m_HighlightCircle->sceneObject()->SetActive(true);
}

void CheckMyNumbersResultsNumberObject::HideHightlightCircle() {
    if (m_HighlightCircle) m_HighlightCircle->sceneObject()->SetActive(false);
}
