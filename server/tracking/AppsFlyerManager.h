#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "framework/data/Tree.h"
#include "server/tracking/BaseVexloSDKManager.h"
#include "server/tracking/ITrackableSDK.h"

namespace Engine {
class SceneObject;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Common::SDK {

class AppsFlyerTrackerCallbacks;

// The install-attribution service: reports launches and events, and asks once per Init for the
// install's conversion data, which may carry the sign-on payload and a promo key.
// OnConversionDataChecked is raised once per Init when that question has an answer of any kind.
class AppsFlyerManager : public BaseVexloSDKManager, public Tracking::ITrackableSDK {
public:
    static constexpr char PARAM_STATUS[] = "af_status";
    static constexpr char PARAM_ENC_SSO[] = "encsso";
    static constexpr char PARAM_PROMO_KEY[] = "promo-key";
    static constexpr char STATUS_ORGANIC[] = "Organic";
    static constexpr char CALLBACK_OBJECT_NAME[] = "AppsFlyerTrackerCallbacks";

    explicit AppsFlyerManager(bool isEnabled);

    Engine::Event<> OnConversionDataChecked;

    // The iOS arguments are not used: phones of both kinds take the Android key and package.
    void Init(const std::string& iOSDevKey, const std::string& iOSAppID, const std::string& androidDevKey,
              const std::string& androidPackageName);
    void SetUserID(const std::string& userID);
    void TrackEvent(const std::string& _event,
                    const std::shared_ptr<Tracking::TrackingParams>& _params) override;
    std::string ToString() const override { return "Vexlo.Common.SDK.AppsFlyerManager"; }

    std::optional<std::string> EncSSO() const { return ConversionValue(PARAM_ENC_SSO); }
    std::optional<std::string> Status() const { return ConversionValue(PARAM_STATUS); }
    std::optional<std::string> PromoKey() const { return ConversionValue(PARAM_PROMO_KEY); }

protected:
    void DisposeSelf() override;

private:
    void HandleConversionDataSuccess(const std::string& conversionData);
    void HandleConversionDataFailed(const std::string& error);
    void RaiseConversionDataChecked();
    std::optional<std::string> ConversionValue(const char* key) const;

    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Engine::SceneObject> m_CallbackObject;
    std::shared_ptr<AppsFlyerTrackerCallbacks> m_AppsFlyerListener;
    Tarsil::Data::TreePtr m_ConversionData;
};

}  // namespace Vexlo::Common::SDK
