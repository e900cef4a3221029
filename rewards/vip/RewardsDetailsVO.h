#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "rewards/vip/LevelDetailsVO.h"

namespace Vexlo::Lotto::Data {

// The player's rewards level as the lobby answer gives it ("rewardsDetails"). Never without its
// level details: a new record and one read without them hold an all-default one.
class RewardsDetailsVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Level = 0;
    std::string LevelName;
    uint64_t Balance = 0;
    uint64_t AllTimeToken = 0;
    bool HasRewardsSpin = false;
    std::shared_ptr<LevelDetailsVO> LevelDetails;

    RewardsDetailsVO() { SetDefaults(); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("level_name", &RewardsDetailsVO::LevelName),
                          ReadOnly("has_rewards_spin", &RewardsDetailsVO::HasRewardsSpin),
                          ReadOnly("level_details", &RewardsDetailsVO::LevelDetails));
    }
    // "level", "balance" and "all_time_token" come as texts; one missing or unreadable keeps its value.
    void DeserializeProperties() override;
    void SetDefaults();
};

}  // namespace Vexlo::Lotto::Data
