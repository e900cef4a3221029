#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// One card the player played for a drawing, with what it matched and won. DatePlayed is Eastern
// wall-clock time; a CashReward of -1 marks the jackpot.
class CheckMyNumbersEntryData : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr int32_t CASH_JACKPOT = -1;

    std::vector<int32_t> UserNumbers;
    std::vector<int32_t> UserSecondaryNumbers;
    Tarsil::System::DateTime DatePlayed;
    int32_t NumberOfMatches = 0;
    int32_t TokenAward = 0;
    int32_t CashReward = 0;
    std::string Multiplier;

    static constexpr auto Fields() {
        using E = CheckMyNumbersEntryData;
        return FieldTable(ReadOnly("userNumbers", &E::UserNumbers),
                          ReadOnly("numberOfMatches", &E::NumberOfMatches),
                          ReadOnly("userSecondaryNumbers", &E::UserSecondaryNumbers),
                          ReadOnly("tokenAward", &E::TokenAward), ReadOnly("cashAward", &E::CashReward),
                          ReadOnly("multiplier", &E::Multiplier));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
