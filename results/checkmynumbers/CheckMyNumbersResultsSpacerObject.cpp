/*
 * Registers the separator component and lets its colour be changed.
 */
#include "results/checkmynumbers/CheckMyNumbersResultsSpacerObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CheckMyNumbersResultsSpacerObject>(
    "CheckMyNumbersResultsSpacerObject");
}

void CheckMyNumbersResultsSpacerObject::DescribeFields(
    Engine::FieldTable<CheckMyNumbersResultsSpacerObject>& f) {
    f.Field("m_Spacer", &CheckMyNumbersResultsSpacerObject::m_Spacer);
}

// Affects only the label's colour, so the layout's separator text stays; without a wired label the
// call does nothing.
void CheckMyNumbersResultsSpacerObject::SetColor(Engine::Color colour) {
    if (m_Spacer) m_Spacer->SetColor(colour);
}
