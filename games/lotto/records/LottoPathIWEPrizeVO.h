#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/TAbstractDataVO.h"
#include "games/lotto/records/LottoPathIWEPrizeTypeVO.h"

namespace Vexlo::Lotto::Data {

// The instant-win prize of a path game, from the game element's "prize".
class LottoPathIWEPrizeVO : public Tarsil::Data::TAbstractDataVO {
public:
    uint64_t PrizeValue = 0;
    // None when the key is missing.
    std::shared_ptr<LottoPathIWEPrizeTypeVO> PrizeType;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("prizeValue", &LottoPathIWEPrizeVO::PrizeValue),
                          ReadOnly("prizeType", &LottoPathIWEPrizeVO::PrizeType));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
