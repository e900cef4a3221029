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

    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
