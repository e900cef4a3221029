#pragma once

#include <memory>
#include <string>

#include "framework/net/RESTService.h"

namespace Tarsil::Ads::NetworkAppNexus {

class CheckSweepsResponseVO;

// The sweepstakes-status call: a form POST of "gmt" and "e_cookie" ("peA" + Base64 of "aid~" and
// the address id) to <base>/check-sweeps, the base being a setting. It succeeds exactly when the
// reply reads as JSON with "success" true; the framework's defaults set time-out, retries and
// queue.
class CheckSweepsService : public Net::RESTService {
public:
    static constexpr const char* SETTING_BASE_URL = "CheckSweepsService.BASE_URL";
    static constexpr const char* PATH = "/check-sweeps";
    static std::string URL_CHECK_SWEEPS();
    // "peA" followed by the Base64 text of "aid~" and the address id.
    static std::string EncodeCookie(const std::string& addressId);

    CheckSweepsService(const std::string& gmt, const std::string& addressId);

    bool AllowIncent() const;
    std::string EGMT() const;
    const std::shared_ptr<CheckSweepsResponseVO>& Response() const { return m_Response; }

protected:
    bool ValidateResponseData(Net::RESTResponseData& data) override;
    void DisposeSelf() override;

private:
    std::shared_ptr<CheckSweepsResponseVO> m_Response;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
