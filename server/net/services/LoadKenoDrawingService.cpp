/*
 * Requests a single keno drawing, chosen by the date in the record passed in, and parses the
 * answer into a separate response record. The URL, date and accepted error code are all set in the
 * constructor; ValidateResponseData handles the answer.
 */
#include "server/net/services/LoadKenoDrawingService.h"

#include "assets/services/DateTimeUtil.h"
#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::DateTimeUtil;
using Vexlo::Lotto::Data::ServerConstants;

LoadKenoDrawingService::LoadKenoDrawingService(const std::optional<std::string>& uuid,
                                               const std::shared_ptr<Data::KenoLiveDrawVO>& drawVO)
    : BaseLotto20Service(uuid), DrawVO(drawVO) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_KENO_DRAWING);
    // A null drawVO is allowed: the date then falls back to DateTime::MinValue instead of being
    // read through the null pointer.
    AddParam("drawingDate", DateTimeUtil::GetDateESTForServer(drawVO ? drawVO->DrawingDate
                                                                     : Tarsil::System::DateTime::MinValue));
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadKenoDrawingService::ToString() const {
    return "Vexlo.Lotto.Net.LoadKenoDrawingService";
}

bool LoadKenoDrawingService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Replaces any earlier record before parsing, so old fields cannot mix with the new answer.
    ResponseVO = Make<Data::LoadKenoDrawingSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
