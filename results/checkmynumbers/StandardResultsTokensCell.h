#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "results/checkmynumbers/BaseResultsCell.h"

// A standard row with one award: tokens, or cash in the token column ("CASH"), or the jackpot label
// alone.
class StandardResultsTokensCell : public BaseResultsCell {
public:
    static constexpr char AWARD_TOKENS[] = "tokens";
    static constexpr char AWARD_CASH[] = "cash";

    void Init(int32_t amount, const std::vector<int32_t>& pickedNumbers, const std::string& awardType,
              bool isJackpot);
    void SetCash(int32_t cashAmount) override;
    // A jackpot row hides the amount and its label.
    void ToggleTokenLable(bool toggle);
    void InitPickedNumbers(const std::vector<int32_t>& pickedNumbers) override;

protected:
    using BaseResultsCell::Init;
};
