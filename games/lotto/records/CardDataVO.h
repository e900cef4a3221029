#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "games/lotto/records/CardEntryDataVO.h"

namespace Vexlo::Lotto::Data {

// One lotto card of a drawing: its winning numbers and the player's entries on it.
class CardDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::optional<std::string> VanityName;
    std::optional<std::string> MatchKey;
    int32_t NumbersToPick = 0;
    int32_t SecondaryNumbersToPick = 0;
    // Ticks (UTC) of the drawing; from epoch milliseconds, 1970-01-01 when missing.
    int64_t DrawingDate = 0;
    int32_t RewardValue = 0;
    std::string Status;
    // Ticks (UTC) of the card's date; from epoch milliseconds, 1970-01-01 when missing.
    int64_t CardDate = 0;
    std::vector<int32_t> WinningNumbers;
    std::vector<int32_t> SecondaryWinningNumbers;
    std::vector<std::shared_ptr<CardEntryDataVO>> CardEntries;

    void DeserializeProperties() override;

private:
    void StoreDrawingDate(double milliseconds);
    void StoreCardDate(double milliseconds);

    static constexpr auto Fields() {
        return FieldTable(
            Field("vanityName", &CardDataVO::VanityName), Field("matchKey", &CardDataVO::MatchKey),
            Field("numbersToPick", &CardDataVO::NumbersToPick),
            Field("secondaryNumbersToPick", &CardDataVO::SecondaryNumbersToPick),
            Field("rewardValue", &CardDataVO::RewardValue),
            Field("winningNumbers", &CardDataVO::WinningNumbers),
            Field("secondaryWinningNumbers", &CardDataVO::SecondaryWinningNumbers),
            Field("status", &CardDataVO::Status), ReadOnly("drawingDate", &CardDataVO::StoreDrawingDate),
            ReadOnly("cardDate", &CardDataVO::StoreCardDate), Field("entries", &CardDataVO::CardEntries));
    }
};

}  // namespace Vexlo::Lotto::Data
