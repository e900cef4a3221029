/*
 * Declares the weekly entries fetch; the base class runs the call and its error handling through
 * the overrides given here.
 */
#pragma once

#include <memory>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadKenoWeeklyEntriesSRVO.h"
#include "server/net/services/LoadKenoWeeklyEntriesService.h"

namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Keno::Command {

// The player's sweepstakes entries of the week.
class GetKenoWeeklyEntriesCommand
    : public AbstractKenoFetchCommand<Lotto::Net::LoadKenoWeeklyEntriesService> {
public:
    // Filled just before the command completes; null until then and after a failed call.
    std::shared_ptr<Lotto::Data::LoadKenoWeeklyEntriesSRVO> ResponseVO;

protected:
    std::shared_ptr<Lotto::Net::LoadKenoWeeklyEntriesService> CreateService() override;
    void StoreResult(Lotto::Net::LoadKenoWeeklyEntriesService& service) override;
    // Unlike the log line, this context has no "Keno" in it; the tests compare the exact string.
    const char* FailureContext() const override { return "HandleLoadWeeklyEntriesServiceFailure"; }
    const char* FailureLogLine() const override { return "Load Keno Weekly Entries - FAILURE"; }
};

}  // namespace Vexlo::Keno::Command
