/*
 * Holds one winner as texts, a prize value and a time, with the table that ties its keys to these
 * members; DeserializeProperties hands that table to ReadFields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// One recent keno winner.
class KenoRecentWinnerVO : public Tarsil::Data::TAbstractDataVO {
public:
    // Capitalised, unlike the "cash" and "tokens" keys of KenoModeGamePlayVO, so the two sets
    // cannot stand in for each other in an exact comparison.
    static constexpr char PRIZE_CASH[] = "Cash";
    static constexpr char PRIZE_TOKENS[] = "Tokens";
    static constexpr char PRIZE_CERTIFICATE[] = "Certificate";

    std::string Source;
    std::string Name;
    std::string Location;
    std::string PrizeDescription;
    int32_t PrizeValue = 0;
    // One of the PRIZE_ texts.
    std::string PrizeType;
    std::string WinningPlatform;
    // UTC, from epoch milliseconds.
    Tarsil::System::DateTime TimeWon = Tarsil::System::DateTime::MinValue;

    void DeserializeProperties() override;

private:
    // Replaces the MinValue default of TimeWon. A winner left at MinValue sorts to the end of the
    // newest-first list in LoadKenoRecentWinnersSRVO.
    void StoreTimeWon(double milliseconds);

    static constexpr auto Fields() {
        return FieldTable(Field("source", &KenoRecentWinnerVO::Source),
                          Field("name", &KenoRecentWinnerVO::Name),
                          Field("location", &KenoRecentWinnerVO::Location),
                          Field("prizeDescription", &KenoRecentWinnerVO::PrizeDescription),
                          Field("prizeValue", &KenoRecentWinnerVO::PrizeValue),
                          Field("prizeType", &KenoRecentWinnerVO::PrizeType),
                          Field("winningPlatform", &KenoRecentWinnerVO::WinningPlatform),
                          ReadOnly("timeWon", &KenoRecentWinnerVO::StoreTimeWon));
    }
};

}  // namespace Vexlo::Lotto::Data
