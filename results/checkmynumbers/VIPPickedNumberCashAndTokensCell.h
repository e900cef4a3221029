#pragma once

#include <cstdint>
#include <memory>

#include "results/checkmynumbers/VIPPickedNumberTokensCell.h"

namespace Engine {
template <typename T>
class FieldTable;
}

// The VIP sample row with a cash amount beside the tokens, in the cash colours; it ends with no cash.
class VIPPickedNumberCashAndTokensCell : public VIPPickedNumberTokensCell {
public:
    static void DescribeFields(Engine::FieldTable<VIPPickedNumberCashAndTokensCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_CashAmount;
    std::shared_ptr<Engine::UI::Label> m_CashLabel;

    void Init() override;
    void SetConstants() override;
    void SetCash(int32_t cashAmount) override;
    void SetCellColours() override;
};
