/*
 * Submits the numbers picked on a keno card and parses the result into Response. The short
 * constructor fills in the current player's gmt and delegates to the full one, which sets the
 * address, parameters and accepted error codes. Picks become one comma-separated parameter through
 * StringifyIntList.
 */
#include "server/net/services/SubmitKenoCardService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SubmitKenoCardService::SubmitKenoCardService(const std::optional<std::string>& gmt,
                                             const std::vector<int32_t>& kenoCardPicks,
                                             int32_t pathGameSetItemId)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_PLAY_KENO_CARD);
    // Added even for an empty list, with an empty text; PlayTileService leaves its picks out in
    // that case.
    AddParam("kenoCardPicks", StringifyIntList(kenoCardPicks));
    AddParam("pathGameSetItemId", pathGameSetItemId);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_DUPLICATE_NUMBERS_PLAYED);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

// CurrentPlayerGMT() is evaluated before the base class is built, so it must not depend on this
// object's state.
SubmitKenoCardService::SubmitKenoCardService(const std::vector<int32_t>& kenoCardPicks, int32_t itemId)
    : SubmitKenoCardService(CurrentPlayerGMT(), kenoCardPicks, itemId) {
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_DUPLICATE_NUMBERS_PLAYED);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

std::string SubmitKenoCardService::ToString() const {
    return "Vexlo.Lotto.Net.SubmitKenoCardService";
}

bool SubmitKenoCardService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Response = Make<Data::SubmitKenoCardSRVO>();
    return DeserializeVO(Response, data, false, true);
}

std::string SubmitKenoCardService::StringifyIntList(const std::vector<int32_t>& numbers) {
    std::string out;
    // The comma goes before each number but the first, so nothing is trimmed afterwards: {4, 8}
    // gives "4", then "4,8".
    for (size_t i = 0; i < numbers.size(); ++i)
        out += (i ? "," : "") + std::to_string(numbers[i]);
    return out;
}

}  // namespace Vexlo::Lotto::Net
