#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/keno/records/KenoContestEntryVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a played keno card: the contest entries the card earned and those stored before.
// After an error code the answer carries no lists at all (none, not empty).
class SubmitKenoCardSRVO : public BaseKenoServerDataVO {
public:
    using EntryList = std::vector<std::shared_ptr<KenoContestEntryVO>>;

    std::optional<EntryList> ContestEntries;
    // The HUD's entries counter starts from the Count of the first.
    std::optional<EntryList> StoredContestEntries;

    // The server's code for numbers already played on a card.
    bool HadDuplicatesError() const;

    void DeserializeProperties() override;

private:
    void StoreContestEntries(EntryList entries) { ContestEntries = std::move(entries); }
    void StoreStoredContestEntries(EntryList entries) { StoredContestEntries = std::move(entries); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("contestEntries", &SubmitKenoCardSRVO::StoreContestEntries),
                          ReadOnly("storedContestEntries", &SubmitKenoCardSRVO::StoreStoredContestEntries));
    }
};

}  // namespace Vexlo::Lotto::Data
