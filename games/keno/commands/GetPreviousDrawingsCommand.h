/*
 * Declares the previous drawings fetch; calling, completing and failing are left to the base
 * class, which works through these overrides.
 */
#pragma once

#include <memory>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadPreviousKenoDrawingsSRVO.h"
#include "server/net/services/LoadPreviousKenoDrawingsService.h"

namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Keno::Command {

// The previous drawings.
class GetPreviousDrawingsCommand
    : public AbstractKenoFetchCommand<Lotto::Net::LoadPreviousKenoDrawingsService> {
public:
    // Null until the call succeeds; a failed call leaves it null and the command uncompleted.
    std::shared_ptr<Lotto::Data::LoadPreviousKenoDrawingsSRVO> ResponseVO;

protected:
    std::shared_ptr<Lotto::Net::LoadPreviousKenoDrawingsService> CreateService() override;
    void StoreResult(Lotto::Net::LoadPreviousKenoDrawingsService& service) override;
    // Worded differently from the contexts of the sibling commands; the tests compare the exact
    // string.
    const char* FailureContext() const override { return "HandlePreviousKenoDrawingsOnFailure"; }
    const char* FailureLogLine() const override { return "Load Previous Keno Drawings - FAILURE"; }
};

}  // namespace Vexlo::Keno::Command
