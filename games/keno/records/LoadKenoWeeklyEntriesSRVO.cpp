/*
 * Reads the weekly entries after a successful base read and lifts the contest's name and count out
 * of the first entry.
 */
#include "games/keno/records/LoadKenoWeeklyEntriesSRVO.h"

#include "assets/services/DateTimeUtil.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadKenoWeeklyEntriesSRVO::StoreContestEntries(
    std::vector<std::shared_ptr<KenoContestEntryVO>> entries) {
    m_ContestEntries = std::move(entries);
    // Only the first entry counts: with Car 7 followed by another contest, the name is Car and the
    // count 7.
    if (!m_ContestEntries.empty() && m_ContestEntries.front()) {
        ContestName = m_ContestEntries.front()->Name;
        ContestEntriesCount = m_ContestEntries.front()->Count;
    }
}

void LoadKenoWeeklyEntriesSRVO::StoreDrawingDate(double milliseconds) {
    DrawingDate = DateTimeUtil::EpochToDateTime(milliseconds);
}

void LoadKenoWeeklyEntriesSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
