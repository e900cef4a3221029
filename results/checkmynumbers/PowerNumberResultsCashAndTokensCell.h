#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/checkmynumbers/PowerNumberResultsTokensCell.h"

namespace Engine {
template <typename T>
class FieldTable;
}

// A power-prize row that won cash and tokens, in the cash colours; its cash label keeps the layout's
// text.
class PowerNumberResultsCashAndTokensCell : public PowerNumberResultsTokensCell {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberResultsCashAndTokensCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_CashAmount;
    std::shared_ptr<Engine::UI::Label> m_CashLabel;

    void Init(int32_t tokens, int32_t cash, const std::vector<int32_t>& pickedNumbers, int32_t powerNumber,
              bool isJackpot);
    void SetCash(int32_t cashAmount) override;
    void SetCellColours() override;
    void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) override;
};
