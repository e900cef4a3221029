#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One daily bonus of the user-data answer.
class DailyRewardBonusVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char BONUS_MAIN_MENU[] = "mainMenu";
    static constexpr char BONUS_ZOMBLU_MODE[] = "zombluMode";

    std::string BonusName;
    int32_t BonusType = 0;
    uint64_t BonusAmount = 0;
    int32_t UserConsecutiveDays = 0;
    bool BonusAvailable = false;

    static constexpr auto Fields() {
        return FieldTable(Field("bonusName", &DailyRewardBonusVO::BonusName),
                          Field("bonusAmountType", &DailyRewardBonusVO::BonusType),
                          Field("bonusAmount", &DailyRewardBonusVO::BonusAmount),
                          Field("consecutiveDays", &DailyRewardBonusVO::UserConsecutiveDays),
                          Field("bonusAvailable", &DailyRewardBonusVO::BonusAvailable));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
