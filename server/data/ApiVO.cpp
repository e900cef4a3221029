#include "server/data/ApiVO.h"

namespace Vexlo::Lotto::Data {

void ApiVO::DeserializeProperties() {
    auto s = Serialization();
    VungleiOSAppId = s->DeserializeElement<std::string>("VungleiOSAppId");
    VungleiOSAppKey = s->DeserializeElement<std::string>("VungleiOSAppKey");
    VungleAndroidAppId = s->DeserializeElement<std::string>("VungleAndroidAppId");
    VungleAndroidAppKey = s->DeserializeElement<std::string>("VungleAndroidAppKey");
    AdColonyiOSAppID = s->DeserializeElement<std::string>("AdColonyiOSAppID");
    AdColonyiOSAppSecret = s->DeserializeElement<std::string>("AdColonyiOSAppSecret");
    AdColonyiOSZoneEarnChipsID = s->DeserializeElement<std::string>("AdColonyiOSZoneEarnChipsID");
    AdColonyiOSZoneRescueVideoID = s->DeserializeElement<std::string>("AdColonyiOSZoneRescueVideoID");
    AdColonyiOSZoneLottoCardID = s->DeserializeElement<std::string>("AdColonyiOSZoneLottoCardID");
    AdColonyAndroidAppID = s->DeserializeElement<std::string>("AdColonyAndroidAppID");
    AdColonyAndroidAppSecret = s->DeserializeElement<std::string>("AdColonyAndroidAppSecret");
    AdColonyAndroidZoneEarnChipsID = s->DeserializeElement<std::string>("AdColonyAndroidZoneEarnChipsID");
    AdColonyAndroidZoneRescueVideoID = s->DeserializeElement<std::string>("AdColonyAndroidZoneRescueVideoID");
    AdColonyAndroidZoneLottoCardID = s->DeserializeElement<std::string>("AdColonyAndroidZoneLottoCardID");
    AppleID = s->DeserializeElement<std::string>("AppleID");
    AppsFlyerAndroidDevKey = s->DeserializeElement<std::string>("AppsFlyerAndroidDevKey");
    AppsFlyeriOSDevKey = s->DeserializeElement<std::string>("AppsFlyeriOSDevKey");
    LeanplumAppID = s->DeserializeElement<std::string>("LeanplumAppID");
    LeanplumProdKey = s->DeserializeElement<std::string>("LeanplumProdKey");
    LeanplumDevKey = s->DeserializeElement<std::string>("LeanplumDevKey");
    LeanplumGcmSenderId = s->DeserializeElement<std::string>("LeanplumPushNotification_GcmSenderId");
    AppLovinAndroidSDKKey = s->DeserializeElement<std::string>("AppLovinAndroidSDKKey");
    AppLoviniOSSDKKey = s->DeserializeElement<std::string>("AppLoviniOSSDKKey");
    IsAppsFlyerEnabled = s->DeserializeElement<bool>("IsAppsFlyerEnabled");
    IsLeanplumEnabled = s->DeserializeElement<bool>("IsLeanplumEnabled");
    IsTRUSTeEnabled = s->DeserializeElement<bool>("IsTRUSTeEnabled");
    TRUSTeAppIdProd = s->DeserializeElement<std::string>("TRUSTeAppIdProd");
    TRUSTeAppIdQA = s->DeserializeElement<std::string>("TRUSTeAppIdQA");
    TRUSTeAccessTokenProd = s->DeserializeElement<std::string>("TRUSTeAccessTokenProd");
    TRUSTeAccessTokenQA = s->DeserializeElement<std::string>("TRUSTeAccessTokenQA");
    TRUSTeRefreshTokenProd = s->DeserializeElement<std::string>("TRUSTeRefreshTokenProd");
    TRUSTeRefreshTokenQA = s->DeserializeElement<std::string>("TRUSTeRefreshTokenQA");
    TRUSTeSignedClientIdProd = s->DeserializeElement<std::string>("TRUSTeSignedClientIdProd");
    TRUSTeSignedClientIdQA = s->DeserializeElement<std::string>("TRUSTeSignedClientIdQA");
    TRUSTeHasClientPrefUrlProd = s->DeserializeElement<bool>("TRUSTeHasClientPrefUrlProd");
    TRUSTeHasClientPrefUrlQA = s->DeserializeElement<bool>("TRUSTeHasClientPrefUrlQA");
    ShouldTrackGrowMobileiOS = s->DeserializeElement<bool>("ShouldTrackGrowMobileiOS");
    ShouldTrackGrowMobileAndroid = s->DeserializeElement<bool>("ShouldTrackGrowMobileAndroid");
    PromoBusinessUnitID = s->DeserializeElement<int32_t>("PromoBusinessUnitID");
    KenoPromoBusinessUnitID = s->DeserializeElement<int32_t>("KenoPromoBusinessUnitID");
}

}  // namespace Vexlo::Lotto::Data
