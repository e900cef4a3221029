/*
 * Fills the header row of a drawing's entries. Init only forwards to SetConstants, which is
 * virtual, so a subclass's version runs from the same Init.
 */
#include "results/checkmynumbers/StandardResultsHeaderCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<StandardResultsHeaderCell>("StandardResultsHeaderCell");
}
void StandardResultsHeaderCell::DescribeFields(Engine::FieldTable<StandardResultsHeaderCell>& f) {
    f.Field("m_DateLabel", &StandardResultsHeaderCell::m_DateLabel);
    f.Field("m_AwardHeaderLabel", &StandardResultsHeaderCell::m_AwardHeaderLabel);
}

void StandardResultsHeaderCell::Init(Tarsil::System::DateTime date) {
    SetConstants(date);
}

void StandardResultsHeaderCell::SetConstants(Tarsil::System::DateTime date) {
    // The date and the picked-numbers heading share a single label, so the whole text has to be
    // rebuilt when the date changes; the award heading does not depend on it.
    if (m_DateLabel)
        m_DateLabel->SetText(date.ToShortDateString() + " - " +
                             CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_PICKED_NUMBERS));
    if (m_AwardHeaderLabel)
        m_AwardHeaderLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_AWARD));
}
