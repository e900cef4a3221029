/*
 * Adds the multiplier column's title to the header row it extends, taking the text from the copy
 * constants.
 */
#include "results/checkmynumbers/MultiplierResultsHeaderCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<MultiplierResultsHeaderCell, StandardResultsHeaderCell>(
        "MultiplierResultsHeaderCell");
}

void MultiplierResultsHeaderCell::DescribeFields(Engine::FieldTable<MultiplierResultsHeaderCell>& f) {
    f.Field("m_MultiplierHeaderLabel", &MultiplierResultsHeaderCell::m_MultiplierHeaderLabel);
}

// The parent's version runs first and receives the date, so its own header texts are still set;
// leaving that call out would lose them.
void MultiplierResultsHeaderCell::SetConstants(Tarsil::System::DateTime date) {
    StandardResultsHeaderCell::SetConstants(date);
    if (m_MultiplierHeaderLabel)
        m_MultiplierHeaderLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER));
}
