#pragma once

#include <exception>
#include <memory>

#include "framework/net/RESTService.h"

namespace Vexlo::Common::Promo {

class BasePromoServerDataVO;

// Base of the promo service's calls: plain JSON answers in their own envelope, a new request id
// on every send, and no dialog of its own on failure (the caller decides).
class BasePromoService : public Tarsil::Net::RESTService {
public:
    static float GLOBAL_TIMEOUT_SECONDS;

    bool IsValidResponse() const { return m_IsValidResponse; }

    // Reads the answer text into the record; true when its code is 0.
    bool DeserializeVO(const std::shared_ptr<BasePromoServerDataVO>& vo, Tarsil::Net::RESTResponseData& data);

protected:
    BasePromoService();

    void PreSendHook() override;
    void PreDispatchFailureHook(Tarsil::Net::RESTResponseData& data) override {}
    void PopulateJSONError(BasePromoServerDataVO& vo, const std::exception& exception);

    bool m_IsValidResponse = false;
};

}  // namespace Vexlo::Common::Promo
