/*
 * Gets the sweepstakes status from a CheckSweepsService and turns it, with the player's values,
 * into keywords. GetKeywords files the caller's callback in m_Lookup under the service's address;
 * HandleSuccess or HandleFailure later receives that service as the sender, and InvokeComplete
 * uses it to find the right callback. Several requests can therefore run at once and finish in any
 * order.
 */
#include "ads/appnexus/AppNexusKeywordProvider.h"

#include "ads/appnexus/AppNexusUserDataVO.h"
#include "ads/appnexus/CheckSweepsService.h"
#include "framework/core/Settings.h"

namespace Tarsil::Ads::NetworkAppNexus {

void AppNexusKeywordProvider::GetKeywords(
    const std::function<void(const Network::KeywordMap&)>& completeHandler) {
    auto service = Make<CheckSweepsService>(m_UserData ? m_UserData->GMT : std::string(),
                                            m_UserData ? m_UserData->AddressId : std::string());
    service->OnSuccess.Add(this, &AppNexusKeywordProvider::HandleSuccess);
    service->OnFailure.Add(this, &AppNexusKeywordProvider::HandleFailure);
    m_Lookup[service.get()] = completeHandler;
    // The handlers and the lookup entry are in place before the call starts, so even an answer
    // given during Call finds its callback.
    service->Call(nullptr, nullptr, nullptr, true);
}

void AppNexusKeywordProvider::HandleSuccess(Engine::Object* sender, const Net::RESTServiceEventArgs&) {
    auto* service = dynamic_cast<CheckSweepsService*>(sender);
    if (!service) return;
    service->OnSuccess.Remove(this, &AppNexusKeywordProvider::HandleSuccess);
    service->OnFailure.Remove(this, &AppNexusKeywordProvider::HandleFailure);
    InvokeComplete(service, GenerateKeywords(service->AllowIncent(), service->EGMT()));
}

void AppNexusKeywordProvider::HandleFailure(Engine::Object* sender, const Net::RESTServiceEventArgs&) {
    auto* service = dynamic_cast<CheckSweepsService*>(sender);
    if (!service) return;
    service->OnSuccess.Remove(this, &AppNexusKeywordProvider::HandleSuccess);
    service->OnFailure.Remove(this, &AppNexusKeywordProvider::HandleFailure);
    InvokeComplete(service, Network::KeywordMap());
}

void AppNexusKeywordProvider::InvokeComplete(const Engine::Object* service,
                                             const Network::KeywordMap& keywords) {
    auto it = m_Lookup.find(service);
    if (it == m_Lookup.end()) return;
    auto callback = std::move(it->second);
    // The entry goes before the callback runs, so the callback may ask for keywords again, and a
    // second answer from the same service finds nothing to call.
    m_Lookup.erase(it);
    if (callback) callback(keywords);
}

// The player's values are read when the reply arrives, not when the request was made. Without user
// data they are empty strings, but all six keys are still added.
Network::KeywordMap AppNexusKeywordProvider::GenerateKeywords(bool sweeps, const std::string& eGMT) const {
    Network::KeywordMap keywords;
    keywords.Add("age", m_UserData ? m_UserData->Age : std::string());
    keywords.Add("gender", m_UserData ? m_UserData->Gender : std::string());
    keywords.Add("pt8", m_UserData ? m_UserData->EncryptedEmail : std::string());
    keywords.Add("sweeps", std::string(sweeps ? "1" : "0"));
    keywords.Add("pt1", eGMT);
    keywords.Add("pt3", Core::Settings::Get(SETTING_PT3_HOST, ""));
    return keywords;
}

void AppNexusKeywordProvider::DisposeSelf() {
    m_UserData.reset();
    Core::TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Ads::NetworkAppNexus
