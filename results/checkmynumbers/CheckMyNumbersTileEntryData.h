#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"
#include "results/checkmynumbers/CheckMyNumbersEntryData.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// One drawing of one game tile with the player's entries for it. DrawingDate stays in UTC. A record
// made without arguments is an empty drawing: no numbers, no entries, the zero date.
class CheckMyNumbersTileEntryData : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t TileId = 0;
    int32_t GameId = 0;
    std::string Name;
    std::string Template;
    std::string LogoImagePath;
    std::string ImagePath2x1;
    std::string DrawingFrequency;
    Tarsil::System::DateTime DrawingDate;
    std::vector<int32_t> WinningNumbers;
    std::vector<int32_t> SecondaryWinningNumbers;
    std::vector<std::string> TokenPayoutKeys;
    std::vector<std::string> CashPayoutKeys;
    // In the server's order.
    std::vector<std::shared_ptr<CheckMyNumbersEntryData>> Entries;

    static constexpr auto Fields() {
        using T = CheckMyNumbersTileEntryData;
        return FieldTable(
            ReadOnly("tileId", &T::TileId), ReadOnly("gameId", &T::GameId), ReadOnly("name", &T::Name),
            ReadOnly("template", &T::Template), ReadOnly("logoImagePath", &T::LogoImagePath),
            ReadOnly("imagePath2x1", &T::ImagePath2x1), ReadOnly("drawingFrequency", &T::DrawingFrequency));
    }
    static constexpr auto ListFields() {
        using T = CheckMyNumbersTileEntryData;
        return FieldTable(ReadOnly("winningNumbers", &T::WinningNumbers),
                          ReadOnly("secondaryWinningNumbers", &T::SecondaryWinningNumbers),
                          ReadOnly("tokenPayoutKeys", &T::TokenPayoutKeys),
                          ReadOnly("cashPayoutKeys", &T::CashPayoutKeys), ReadOnly("entries", &T::Entries));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
