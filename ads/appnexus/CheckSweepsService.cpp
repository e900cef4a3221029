/*
 * Builds the form request in the constructor and judges the reply in ValidateResponseData, which
 * fills the one response object that AllowIncent and EGMT read from. Before a reply those two give
 * false and an empty string, and they do so again after disposal.
 */
#include "ads/appnexus/CheckSweepsService.h"

#include <exception>

#include "ads/appnexus/CheckSweepsResponseVO.h"
#include "engine/core/Log.h"
#include "framework/core/Settings.h"
#include "framework/data/SerializationUtil.h"
#include "framework/net/RESTResponseData.h"
#include "framework/util/CryptoServices.h"

namespace Tarsil::Ads::NetworkAppNexus {

std::string CheckSweepsService::URL_CHECK_SWEEPS() {
    std::string base = Core::Settings::Get(SETTING_BASE_URL, "");
    // Trailing slashes are dropped because PATH brings its own: a base of "host/api//" gives
    // "host/api/check-sweeps".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + PATH;
}

std::string CheckSweepsService::EncodeCookie(const std::string& addressId) {
    return "peA" + CryptoServices::Base64Encode("aid~" + addressId);
}

CheckSweepsService::CheckSweepsService(const std::string& gmt, const std::string& addressId)
    : m_Response(Make<CheckSweepsResponseVO>()) {
    SetURL(URL_CHECK_SWEEPS());
    SetRequestMethod(Net::RESTRequestMethod::POST);
    AddParam("gmt", gmt);
    AddParam("e_cookie", EncodeCookie(addressId));
}

bool CheckSweepsService::AllowIncent() const {
    return m_Response && m_Response->AllowedIncent;
}

std::string CheckSweepsService::EGMT() const {
    return m_Response ? m_Response->EGMT : std::string();
}

bool CheckSweepsService::ValidateResponseData(Net::RESTResponseData& data) {
    if (!m_Response) return false;
    try {
        // A reply without text is parsed as an empty string, and a parsing exception ends here as
        // a failed validation.
        m_Response->Serialization()->DeserializeFromJSONString(data.text().value_or(""));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[CheckSweepsService] unreadable reply: ") + e.what());
        return false;
    }
    return m_Response->Success;
}

void CheckSweepsService::DisposeSelf() {
    m_Response.reset();
    Net::RESTService::DisposeSelf();
}

}  // namespace Tarsil::Ads::NetworkAppNexus
