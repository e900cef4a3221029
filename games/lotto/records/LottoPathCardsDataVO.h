#pragma once

#include <memory>
#include <vector>

#include "games/lotto/records/LottoCardDataVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the lotto results calls: the player's cards per drawing kind. It takes no envelope,
// so every readable answer with "data" counts as valid whatever its "errorCode"; an answer with a
// non-zero "errorCode" and no "data" is a failed call, not empty results, and holds that code and
// description. A group whose name is not one of the six stays only in DataVO; of two groups with
// the same name the later one counts.
class LottoPathCardsDataVO : public BaseServer20DataVO {
public:
    static constexpr char DAY_TIME_POWER_PRIZE_CARDS[] = "daytimeVevazEdede";
    static constexpr char NIGHT_TIME_POWER_PRIZE_CARDS[] = "twilightVevazEdede";
    static constexpr char DAY_TIME_LOTTO_CARDS[] = "daytime";
    static constexpr char NIGHT_TIME_LOTTO_CARDS[] = "twilight";
    static constexpr char VIP_DAYTIME_LOTTO_CARDS[] = "vipDaytime";
    static constexpr char VIP_TWILIGHT_LOTTO_CARDS[] = "vipTwilight";

    std::shared_ptr<LottoCardDataVO> DayTimeVevazEdedeCards;
    std::shared_ptr<LottoCardDataVO> NightTimeVevazEdedeCards;
    std::shared_ptr<LottoCardDataVO> DayTimeLottoCards;
    std::shared_ptr<LottoCardDataVO> NightTimeLottoCards;
    std::shared_ptr<LottoCardDataVO> VIPDayTimeLottoCards;
    std::shared_ptr<LottoCardDataVO> VIPTwilightLottoCards;

    // Every group as it came.
    const std::vector<std::shared_ptr<LottoCardDataVO>>& DataVO() const { return m_DataVO; }

    // A group that is no object, or has no name, fails the read.
    void DeserializeProperties() override;

private:
    static constexpr auto Fields() { return FieldTable(ReadOnly("data", &LottoPathCardsDataVO::m_DataVO)); }

    std::vector<std::shared_ptr<LottoCardDataVO>> m_DataVO;
};

}  // namespace Vexlo::Lotto::Data
