#include "ads/promo/BasePromoService.h"

#include "ads/promo/BasePromoServerDataVO.h"
#include "ads/promo/PromoConstants.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/data/SerializationHelper.h"
#include "framework/net/RESTResponseData.h"
#include "shell/context/ServiceRequestUtil.h"

namespace Vexlo::Common::Promo {

float BasePromoService::GLOBAL_TIMEOUT_SECONDS = 10.0f;

namespace {
const Engine::RestoredOnReset s_Restored{BasePromoService::GLOBAL_TIMEOUT_SECONDS};
}

BasePromoService::BasePromoService() {
    SetRequestMethod(Tarsil::Net::RESTRequestMethod::GET);
    SetShouldUseCacheBusting(true);
    SetTimeoutSeconds(GLOBAL_TIMEOUT_SECONDS);
}

void BasePromoService::PreSendHook() {
    RESTService::PreSendHook();
    // Each attempt carries its own id, replacing the one of an earlier attempt.
    AddParam("requestId", Lotto::ServiceRequestUtil::GetNextId());
    ConstructInternalURL();
}

bool BasePromoService::DeserializeVO(const std::shared_ptr<BasePromoServerDataVO>& vo,
                                     Tarsil::Net::RESTResponseData& data) {
    try {
        vo->Serialization()->DeserializeFromJSONString(data.text().value_or(""));
    } catch (const std::exception& e) {
        PopulateJSONError(*vo, e);
        // An answer that does not read is no acceptance: without this the error code would stay at
        // its default 0 and an HTML page or a cut body would count as a valid answer.
        vo->ErrorCode = PromoConstants::ERROR_CODE_UNREADABLE;
        vo->ErrorDescription = e.what();
    }
    m_IsValidResponse = vo->ErrorCode == PromoConstants::ERROR_CODE_NONE;
    return m_IsValidResponse;
}

void BasePromoService::PopulateJSONError(BasePromoServerDataVO& vo, const std::exception& exception) {
    Engine::Log::Error(std::string("JSON PARSE ERROR. Exception is: ") + exception.what());
}

}  // namespace Vexlo::Common::Promo
