#include "results/checkmynumbers/StandardResultsHeaderCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "results/checkmynumbers/CheckMyNumbersCopy.h"
#include "server/data/CopyConstants.h"

using Vexlo::Lotto::CheckMyNumbers::CopyOf;
using Vexlo::Lotto::Data::CopyConstants;

namespace {
const bool s_Standard =
    Engine::ComponentRegistry::Register<StandardResultsHeaderCell>("StandardResultsHeaderCell");
const bool s_Power =
    Engine::ComponentRegistry::Register<PowerNumberResultsHeaderCell, StandardResultsHeaderCell>(
        "PowerNumberResultsHeaderCell");
const bool s_Multiplier =
    Engine::ComponentRegistry::Register<MultiplierResultsHeaderCell, StandardResultsHeaderCell>(
        "MultiplierResultsHeaderCell");
}  // namespace

void StandardResultsHeaderCell::DescribeFields(Engine::FieldTable<StandardResultsHeaderCell>& f) {
    f.Field("m_DateLabel", &StandardResultsHeaderCell::m_DateLabel);
    f.Field("m_AwardHeaderLabel", &StandardResultsHeaderCell::m_AwardHeaderLabel);
}

void StandardResultsHeaderCell::Init(Tarsil::System::DateTime date) {
    SetConstants(date);
}

void StandardResultsHeaderCell::SetConstants(Tarsil::System::DateTime date) {
    if (m_DateLabel)
        m_DateLabel->SetText(date.ToShortDateString() + " - " +
                             CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_PICKED_NUMBERS));
    if (m_AwardHeaderLabel)
        m_AwardHeaderLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_AWARD));
}

void PowerNumberResultsHeaderCell::DescribeFields(Engine::FieldTable<PowerNumberResultsHeaderCell>& f) {
    f.Field("m_PowerNumberHeaderLabel", &PowerNumberResultsHeaderCell::m_PowerNumberHeaderLabel);
}

void PowerNumberResultsHeaderCell::Init(Tarsil::System::DateTime date) {
    StandardResultsHeaderCell::Init(date);
}

void PowerNumberResultsHeaderCell::SetConstants(Tarsil::System::DateTime date) {
    StandardResultsHeaderCell::SetConstants(date);
    if (m_PowerNumberHeaderLabel)
        m_PowerNumberHeaderLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_POWER_NUMBER));
}

void MultiplierResultsHeaderCell::DescribeFields(Engine::FieldTable<MultiplierResultsHeaderCell>& f) {
    f.Field("m_MultiplierHeaderLabel", &MultiplierResultsHeaderCell::m_MultiplierHeaderLabel);
}

void MultiplierResultsHeaderCell::SetConstants(Tarsil::System::DateTime date) {
    StandardResultsHeaderCell::SetConstants(date);
    if (m_MultiplierHeaderLabel)
        m_MultiplierHeaderLabel->SetText(CopyOf(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_MULTIPLIER));
}
