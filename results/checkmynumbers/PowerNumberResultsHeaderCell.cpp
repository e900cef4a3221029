/*
 * Fills the header row of a power-prize drawing. Init passes the date to the base Init, which
 * calls the virtual SetConstants; the override here lets the base write the date and award labels,
 * then sets the power-number heading.
 */
#include "results/checkmynumbers/PowerNumberResultsHeaderCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<PowerNumberResultsHeaderCell, StandardResultsHeaderCell>(
        "PowerNumberResultsHeaderCell");
}

void PowerNumberResultsHeaderCell::DescribeFields(Engine::FieldTable<PowerNumberResultsHeaderCell>& f) {
    f.Field("m_PowerNumberHeaderLabel", &PowerNumberResultsHeaderCell::m_PowerNumberHeaderLabel);
}

void PowerNumberResultsHeaderCell::Init(Tarsil::System::DateTime date) {
    StandardResultsHeaderCell::Init(date);
}

void PowerNumberResultsHeaderCell::SetConstants(Tarsil::System::DateTime date) {
    StandardResultsHeaderCell::SetConstants(date);
    // The label may be unset, in which case just this heading is skipped.
    if (m_PowerNumberHeaderLabel)
        m_PowerNumberHeaderLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_POWER_NUMBER));
}
