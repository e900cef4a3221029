/*
 * Appends prizes in arrival order and works out each answer by scanning the list on every call, so
 * no total can go stale. Null entries are stored, and the scans skip them.
 */
#include "path/engine/PathCompletionBonusVO.h"

#include <algorithm>

namespace Vexlo::Lotto::Path {

void PathCompletionBonusVO::AddBonus(const std::shared_ptr<Data::PrizeDataVO>& bonus) {
    m_CompletionBonuses.push_back(bonus);
}

uint64_t PathCompletionBonusVO::GetTokenBonus() const {
    uint64_t total = 0;
    // Prizes of 50, null and 25 give 75; an empty list gives 0.
    for (const auto& prize : m_CompletionBonuses)
        if (prize) total += prize->Value();
    return total;
}

bool PathCompletionBonusVO::CheckDoubleTokenBonus() const {
    return std::any_of(m_CompletionBonuses.begin(), m_CompletionBonuses.end(),
                       [](const auto& prize) { return prize && prize->DoubleValue(); });
}

bool PathCompletionBonusVO::HasBonusValue() const {
    return std::any_of(m_CompletionBonuses.begin(), m_CompletionBonuses.end(),
                       [](const auto& prize) { return prize && prize->Value() != 0; });
}

}  // namespace Vexlo::Lotto::Path
