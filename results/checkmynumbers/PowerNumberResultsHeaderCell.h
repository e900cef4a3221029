/*
 * Declares a header row that follows its base's sequence, with Init leading to the virtual
 * SetConstants, so one override is enough to fill the extra label.
 */
#pragma once

#include <memory>

#include "results/checkmynumbers/StandardResultsHeaderCell.h"

// The power-prize header row adds the power-number column.
class PowerNumberResultsHeaderCell : public StandardResultsHeaderCell {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberResultsHeaderCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_PowerNumberHeaderLabel;

    void Init(Tarsil::System::DateTime date) override;

protected:
    void SetConstants(Tarsil::System::DateTime date) override;
};
