#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Keys and switches of the outside services, as the server's configuration carries them. The
// client holds none of these values itself.
class ApiVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string VungleiOSAppId;
    std::string VungleiOSAppKey;
    std::string VungleAndroidAppId;
    std::string VungleAndroidAppKey;
    std::string AdColonyiOSAppID;
    std::string AdColonyiOSAppSecret;
    std::string AdColonyiOSZoneEarnChipsID;
    std::string AdColonyiOSZoneRescueVideoID;
    std::string AdColonyiOSZoneLottoCardID;
    std::string AdColonyAndroidAppID;
    std::string AdColonyAndroidAppSecret;
    std::string AdColonyAndroidZoneEarnChipsID;
    std::string AdColonyAndroidZoneRescueVideoID;
    std::string AdColonyAndroidZoneLottoCardID;
    std::string AppleID;
    std::string AppsFlyerAndroidDevKey;
    std::string AppsFlyeriOSDevKey;
    std::string LeanplumAppID;
    std::string LeanplumProdKey;
    std::string LeanplumDevKey;
    std::string LeanplumGcmSenderId;
    std::string AppLovinAndroidSDKKey;
    std::string AppLoviniOSSDKKey;
    bool IsAppsFlyerEnabled = false;
    bool IsLeanplumEnabled = false;
    bool IsTRUSTeEnabled = false;
    std::string TRUSTeAppIdProd;
    std::string TRUSTeAppIdQA;
    std::string TRUSTeAccessTokenProd;
    std::string TRUSTeAccessTokenQA;
    std::string TRUSTeRefreshTokenProd;
    std::string TRUSTeRefreshTokenQA;
    std::string TRUSTeSignedClientIdProd;
    std::string TRUSTeSignedClientIdQA;
    bool TRUSTeHasClientPrefUrlProd = false;
    bool TRUSTeHasClientPrefUrlQA = false;
    bool ShouldTrackGrowMobileiOS = false;
    bool ShouldTrackGrowMobileAndroid = false;
    int32_t PromoBusinessUnitID = 0;
    int32_t KenoPromoBusinessUnitID = 0;

    static constexpr auto Fields() {
        return FieldTable(
            Field("VungleiOSAppId", &ApiVO::VungleiOSAppId),
            Field("VungleiOSAppKey", &ApiVO::VungleiOSAppKey),
            Field("VungleAndroidAppId", &ApiVO::VungleAndroidAppId),
            Field("VungleAndroidAppKey", &ApiVO::VungleAndroidAppKey),
            Field("AdColonyiOSAppID", &ApiVO::AdColonyiOSAppID),
            Field("AdColonyiOSAppSecret", &ApiVO::AdColonyiOSAppSecret),
            Field("AdColonyiOSZoneEarnChipsID", &ApiVO::AdColonyiOSZoneEarnChipsID),
            Field("AdColonyiOSZoneRescueVideoID", &ApiVO::AdColonyiOSZoneRescueVideoID),
            Field("AdColonyiOSZoneLottoCardID", &ApiVO::AdColonyiOSZoneLottoCardID),
            Field("AdColonyAndroidAppID", &ApiVO::AdColonyAndroidAppID),
            Field("AdColonyAndroidAppSecret", &ApiVO::AdColonyAndroidAppSecret),
            Field("AdColonyAndroidZoneEarnChipsID", &ApiVO::AdColonyAndroidZoneEarnChipsID),
            Field("AdColonyAndroidZoneRescueVideoID", &ApiVO::AdColonyAndroidZoneRescueVideoID),
            Field("AdColonyAndroidZoneLottoCardID", &ApiVO::AdColonyAndroidZoneLottoCardID),
            Field("AppleID", &ApiVO::AppleID),
            Field("AppsFlyerAndroidDevKey", &ApiVO::AppsFlyerAndroidDevKey),
            Field("AppsFlyeriOSDevKey", &ApiVO::AppsFlyeriOSDevKey),
            Field("LeanplumAppID", &ApiVO::LeanplumAppID), Field("LeanplumProdKey", &ApiVO::LeanplumProdKey),
            Field("LeanplumDevKey", &ApiVO::LeanplumDevKey),
            Field("LeanplumPushNotification_GcmSenderId", &ApiVO::LeanplumGcmSenderId),
            Field("AppLovinAndroidSDKKey", &ApiVO::AppLovinAndroidSDKKey),
            Field("AppLoviniOSSDKKey", &ApiVO::AppLoviniOSSDKKey),
            Field("IsAppsFlyerEnabled", &ApiVO::IsAppsFlyerEnabled),
            Field("IsLeanplumEnabled", &ApiVO::IsLeanplumEnabled),
            Field("IsTRUSTeEnabled", &ApiVO::IsTRUSTeEnabled),
            Field("TRUSTeAppIdProd", &ApiVO::TRUSTeAppIdProd), Field("TRUSTeAppIdQA", &ApiVO::TRUSTeAppIdQA),
            Field("TRUSTeAccessTokenProd", &ApiVO::TRUSTeAccessTokenProd),
            Field("TRUSTeAccessTokenQA", &ApiVO::TRUSTeAccessTokenQA),
            Field("TRUSTeRefreshTokenProd", &ApiVO::TRUSTeRefreshTokenProd),
            Field("TRUSTeRefreshTokenQA", &ApiVO::TRUSTeRefreshTokenQA),
            Field("TRUSTeSignedClientIdProd", &ApiVO::TRUSTeSignedClientIdProd),
            Field("TRUSTeSignedClientIdQA", &ApiVO::TRUSTeSignedClientIdQA),
            Field("TRUSTeHasClientPrefUrlProd", &ApiVO::TRUSTeHasClientPrefUrlProd),
            Field("TRUSTeHasClientPrefUrlQA", &ApiVO::TRUSTeHasClientPrefUrlQA),
            Field("ShouldTrackGrowMobileiOS", &ApiVO::ShouldTrackGrowMobileiOS),
            Field("ShouldTrackGrowMobileAndroid", &ApiVO::ShouldTrackGrowMobileAndroid),
            Field("PromoBusinessUnitID", &ApiVO::PromoBusinessUnitID),
            Field("KenoPromoBusinessUnitID", &ApiVO::KenoPromoBusinessUnitID));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
