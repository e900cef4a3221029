/*
 * Extends the standard header row with one more label, filled when the row's constants are set.
 */
#pragma once

#include <memory>

#include "results/checkmynumbers/StandardResultsHeaderCell.h"

// The multiplier header row adds the multiplier column.
class MultiplierResultsHeaderCell : public StandardResultsHeaderCell {
public:
    static void DescribeFields(Engine::FieldTable<MultiplierResultsHeaderCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_MultiplierHeaderLabel;

protected:
    void SetConstants(Tarsil::System::DateTime date) override;
};
