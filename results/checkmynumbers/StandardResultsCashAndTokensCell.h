/*
 * Declares a row that adds its own cash labels, so cash no longer takes over the token column as
 * it does in the parent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/checkmynumbers/StandardResultsTokensCell.h"

namespace Engine {
template <typename T>
class FieldTable;
}

// A standard row that won cash and tokens, in the cash colours.
class StandardResultsCashAndTokensCell : public StandardResultsTokensCell {
public:
    static void DescribeFields(Engine::FieldTable<StandardResultsCashAndTokensCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_CashAmount;
    std::shared_ptr<Engine::UI::Label> m_CashLabel;

    // Hides the parent's Init, whose arguments differ, so plain calls through this type must pass
    // both amounts.
    void Init(int32_t tokens, int32_t cash, const std::vector<int32_t>& pickedNumbers, bool isJackpot);
    void SetConstants() override;
    void SetCash(int32_t cashAmount) override;
    void SetCellColours() override;
    void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) override;
};
