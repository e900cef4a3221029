#pragma once

#include <memory>
#include <string>

#include "ads/appnexus/AbstractAppNexusBridge.h"
#include "ads/framework/AdHandle.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}

namespace Tarsil::Ads::NetworkAppNexus {

// One AppNexus ad of a placement. It hears the bridge's events for every placement and acts on
// those whose placement name contains its own. A matching error ends a load as failed, a show as
// failed and a loaded ad as expired, so that a display failure cannot leave a flow waiting.
class AppNexusAdHandle : public Handle::AdHandle {
public:
    AppNexusAdHandle(std::string networkKey, std::shared_ptr<Data::AdUnitVO> adUnitVO,
                     std::shared_ptr<const KeywordDictionary> keywords,
                     std::shared_ptr<AbstractAppNexusBridge> bridge);

    std::string AdUnitName() const override;
    const std::shared_ptr<Data::AdUnitVO>& AdUnit() const { return m_AdUnit; }
    void SetAdUnit(std::shared_ptr<Data::AdUnitVO> value) { m_AdUnit = std::move(value); }

protected:
    void InternalLoad() override;
    void InternalShow() override;
    void InternalTimeout() override;
    void DisposeSelf() override;

private:
    std::string UnitText() const;
    void LogKeywords();
    void AddListeners();
    void RemoveListeners();
    bool ContainsAdUnitId(const AppNexusEventArgs& args) const;
    void HandleOnAdReady(Engine::Object* sender, const AppNexusEventArgs& args);
    void HandleOnAdError(Engine::Object* sender, const AppNexusEventArgs& args);
    void HandleOnAdFinished(Engine::Object* sender, const AppNexusEventArgs& args);

    std::shared_ptr<Data::AdUnitVO> m_AdUnit;
    std::shared_ptr<const KeywordDictionary> m_Keywords;
    std::shared_ptr<AbstractAppNexusBridge> m_Bridge;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
