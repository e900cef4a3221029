#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Path {
class PathCompletionBonusVO;
}

namespace Vexlo::Lotto::UI {

// What the module-complete modal shows of one path's completion bonus: the sum of its prizes, its
// name and whether any prize was doubled.
class ModuleCompleteModalInitData : public Tarsil::Data::TAbstractDataVO {
public:
    explicit ModuleCompleteModalInitData(
        const std::shared_ptr<Path::PathCompletionBonusVO>& pathCompletionBonusVO);

    uint64_t BonusTokens() const { return m_BonusTokens; }
    const std::string& PromotionName() const { return m_PromotionName; }
    bool HasDoubleTokens() const { return m_HasDoubleTokens; }

private:
    uint64_t m_BonusTokens = 0;
    std::string m_PromotionName;
    bool m_HasDoubleTokens = false;
};

}  // namespace Vexlo::Lotto::UI
