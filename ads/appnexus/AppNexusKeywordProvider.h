#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/framework/IKeywordProvider.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/net/RESTServiceEventArgs.h"

namespace Tarsil::Ads::NetworkAppNexus {

class AppNexusUserDataVO;
class CheckSweepsService;

// The AppNexus keywords: each request makes one sweepstakes-status call and answers its own
// callback, once, with "age", "gender", "pt8", "sweeps", "pt1" and "pt3" in that order, or with
// an empty set when the call fails in any way. "pt3" is a setting.
class AppNexusKeywordProvider : public Core::TAbstractDisposable, public Network::IKeywordProvider {
public:
    static constexpr const char* SETTING_PT3_HOST = "AppNexusKeywordProvider.PT3_HOST";

    explicit AppNexusKeywordProvider(std::shared_ptr<AppNexusUserDataVO> userVO)
        : m_UserData(std::move(userVO)) {}

    void GetKeywords(const std::function<void(const Network::KeywordMap&)>& completeHandler) override;

    size_t CallsInFlight() const { return m_Lookup.size(); }

protected:
    void DisposeSelf() override;

private:
    Network::KeywordMap GenerateKeywords(bool sweeps, const std::string& eGMT) const;
    void HandleSuccess(Engine::Object* sender, const Net::RESTServiceEventArgs& args);
    void HandleFailure(Engine::Object* sender, const Net::RESTServiceEventArgs& args);
    void InvokeComplete(const Engine::Object* service, const Network::KeywordMap& keywords);

    std::shared_ptr<AppNexusUserDataVO> m_UserData;
    std::map<const Engine::Object*, std::function<void(const Network::KeywordMap&)>> m_Lookup;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
