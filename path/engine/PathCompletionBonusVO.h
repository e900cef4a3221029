#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeDataVO.h"

namespace Vexlo::Lotto::Path {

// The prizes the game server granted for completing a tile, gathered over one path and named
// after it.
class PathCompletionBonusVO : public Tarsil::Data::TAbstractDataVO {
public:
    explicit PathCompletionBonusVO(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    const std::vector<std::shared_ptr<Data::PrizeDataVO>>& CompletionBonuses() const {
        return m_CompletionBonuses;
    }

    void AddBonus(const std::shared_ptr<Data::PrizeDataVO>& bonus);
    // The sum of every prize's value, whatever its type.
    uint64_t GetTokenBonus() const;
    bool CheckDoubleTokenBonus() const;
    bool HasBonusValue() const;

private:
    std::vector<std::shared_ptr<Data::PrizeDataVO>> m_CompletionBonuses;
    std::string m_Name;
};

}  // namespace Vexlo::Lotto::Path
