#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Vexlo::Lotto::Cards {

// The picks a lotto-style card hands to the path node that submits the play. The card screen always
// sends SecondaryNumbers (empty on a card without power number); the multiplier card's pick panel
// sends none.
class LottoCardSubmitGameEventArgs {
public:
    LottoCardSubmitGameEventArgs(std::vector<int32_t> numbers,
                                 std::optional<std::vector<int32_t>> secondaryNumbers)
        : m_Numbers(std::move(numbers)), m_SecondaryNumbers(std::move(secondaryNumbers)) {}

    const std::vector<int32_t>& Numbers() const { return m_Numbers; }
    const std::optional<std::vector<int32_t>>& SecondaryNumbers() const { return m_SecondaryNumbers; }

private:
    std::vector<int32_t> m_Numbers;
    std::optional<std::vector<int32_t>> m_SecondaryNumbers;
};

}  // namespace Vexlo::Lotto::Cards
