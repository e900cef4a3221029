#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/system/DateTime.h"
#include "games/keno/records/KenoContestEntryVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the player's weekly sweepstakes entries: the contest (the first entry's name and
// count) and the last winner. Without a first entry the contest name stays empty and the count 0.
class LoadKenoWeeklyEntriesSRVO : public BaseKenoServerDataVO {
public:
    std::string ContestName;
    int32_t ContestEntriesCount = 0;
    std::string WinningName;
    std::string WinningLocation;
    // UTC, from epoch milliseconds.
    Tarsil::System::DateTime DrawingDate = Tarsil::System::DateTime::MinValue;

    void DeserializeProperties() override;

private:
    void StoreContestEntries(std::vector<std::shared_ptr<KenoContestEntryVO>> entries);
    void StoreDrawingDate(double milliseconds);

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("contestEntries", &LoadKenoWeeklyEntriesSRVO::StoreContestEntries),
                          ReadOnly("winningName", &LoadKenoWeeklyEntriesSRVO::WinningName),
                          ReadOnly("winningLocation", &LoadKenoWeeklyEntriesSRVO::WinningLocation),
                          ReadOnly("drawingDate", &LoadKenoWeeklyEntriesSRVO::StoreDrawingDate));
    }

    std::vector<std::shared_ptr<KenoContestEntryVO>> m_ContestEntries;
};

}  // namespace Vexlo::Lotto::Data
