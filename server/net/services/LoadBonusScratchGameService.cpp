/*
 * Loads the bonus scratch game as a special kind of path, so code written for ordinary path
 * loading can read its result through the inherited field.
 */
#include "server/net/services/LoadBonusScratchGameService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadBonusScratchGameService::LoadBonusScratchGameService(const std::optional<std::string>& gmt,
                                                         bool bonusPlay)
    : LoadPathService(gmt) {
    // Set after the base constructor has run, so this address is the last one given.
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_BONUS_SCRATCH_GAME);
    AddParam("bonusPlay", bonusPlay);
    AddValidErrorCode(ServerConstants::IWE_ERROR);
    AddValidErrorCode(ServerConstants::ALREADY_PLAYED_ERROR);
}

std::string LoadBonusScratchGameService::ToString() const {
    return "Vexlo.Lotto.Net.LoadBonusScratchGameService";
}

bool LoadBonusScratchGameService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    BonusResponseVO = Make<Data::LoadBonusScratchPathSRVO>();
    // Both fields share one record, not two copies. Without this line code that knows just the
    // base class would miss the bonus answer.
    ResponseVO = BonusResponseVO;
    return DeserializeVO(BonusResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
