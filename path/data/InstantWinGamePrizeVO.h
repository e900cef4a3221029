#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/ClaimInfoVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::AppLobby {

// One prize of an instant-win game, already decided by the server: tokens, or cash in whole dollars.
class InstantWinGamePrizeVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The "prizeType" object: its "name" text (required) gives the type.
    class PrizeTypeVO : public Tarsil::Data::TAbstractDataVO {
    public:
        Data::PrizeType Type = Data::PrizeType::None;

        // Cash when the lower-cased name contains "cash" or "monetary"; otherwise Tokens. A missing
        // or null name throws Tarsil::Data::SerializationException.
        void DeserializeProperties() override;
    };

    uint64_t PrizeValue = 0;
    Data::PrizeType PrizeType = Data::PrizeType::None;
    std::string ClaimCode;
    std::string ClaimURL;

    // A prize without a type is a token prize.
    void SetDefaults();

    void DeserializeProperties() override;

private:
    void StorePrizeType(std::shared_ptr<PrizeTypeVO> type) {
        PrizeType = type ? type->Type : Data::PrizeType::None;
    }
    void StoreClaimInformation(std::shared_ptr<Data::ClaimInfoVO> claim);

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("prizeValue", &InstantWinGamePrizeVO::PrizeValue),
                          ReadOnly("prizeType", &InstantWinGamePrizeVO::StorePrizeType),
                          ReadOnly("claimInformation", &InstantWinGamePrizeVO::StoreClaimInformation));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
