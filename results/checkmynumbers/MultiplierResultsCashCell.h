/*
 * Declares a results row that shows cash and a multiplier. The inherited Init is made protected,
 * so code holding this type must use the three-argument form, which also supplies the award,
 * numbers and multiplier.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "results/checkmynumbers/BaseResultsCell.h"

namespace Engine {
template <typename T>
class FieldTable;
}

// A multiplier row: the cash award in the main amount and the entry's multiplier.
class MultiplierResultsCashCell : public BaseResultsCell {
public:
    static void DescribeFields(Engine::FieldTable<MultiplierResultsCashCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_MultiplierLabel;

    void Init(int32_t cash, const std::vector<int32_t>& pickedNumbers, const std::string& multiplier);
    void SetConstants() override;
    void SetCash(int32_t cashAmount) override;
    void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) override;

protected:
    using BaseResultsCell::Init;
};
