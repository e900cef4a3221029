/*
 * Declares a row that keeps the picked power number both as a value and as label text, written
 * together by SetPowerNumber.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/checkmynumbers/BaseResultsCell.h"

namespace Engine {
template <typename T>
class FieldTable;
}

// A power-prize row that won tokens, with the power number the player picked.
class PowerNumberResultsTokensCell : public BaseResultsCell {
public:
    static void DescribeFields(Engine::FieldTable<PowerNumberResultsTokensCell>& fields);

    std::shared_ptr<Engine::UI::Label> m_PowerNumberLabel;
    int32_t PowerNumber = 0;

    // This overload would hide the base Init without arguments; the using-declaration below keeps
    // that one reachable, but just for this class and its subclasses.
    void Init(int32_t tokens, const std::vector<int32_t>& pickedNumbers, int32_t powerNumber);
    void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) override;

protected:
    using BaseResultsCell::Init;
    void SetPowerNumber(int32_t powerNumber);
};
