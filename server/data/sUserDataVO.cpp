#include "server/data/sUserDataVO.h"

namespace Vexlo::Lotto::Data {

void sUserDataVO::DeserializeProperties() {
    auto s = Serialization();
    id = s->DeserializeElement<int64_t>("id");
    tokens = s->DeserializeElement<int64_t>("tokens");
    isSFXMuted = s->DeserializeElement<bool>("isSFXMuted");
    isMusicMuted = s->DeserializeElement<bool>("isMusicMuted");
    isTutorialModeEnabled = s->DeserializeElement<bool>("isTutorialModeEnabled");
    hasCollectedVexloBonus = s->DeserializeElement<bool>("hasCollectedVexloBonus");
    hasCollectedFacebookBonus = s->DeserializeElement<bool>("hasCollectedFacebookBonus");
    facebookLiked = s->DeserializeElement<bool>("facebookLiked");
    facebookFriendCount = s->DeserializeElement<int32_t>("facebookFriendCount");
    facebookSuperFan = s->DeserializeElement<bool>("facebookSuperFan");
    isFullRegistered = s->DeserializeElement<bool>("isFullRegistered");
    consecutiveDays = s->DeserializeElement<int32_t>("consecutiveDays");
    hasCollectedDailyBonus = s->DeserializeElement<bool>("hasCollectedDailyBonus");
    hasCollectedDailyShare = s->DeserializeElement<bool>("hasCollectedDailyShare");
    vevazEdedePick = s->DeserializeElement<int32_t>("vevazEdedePick");
    facebookId = s->DeserializeElement<std::string>("facebookId");
    addressId = s->DeserializeElement<std::string>("addressId");
    if (addressId.empty()) addressId = DEFAULT_ADDRESS_ID;
}

}  // namespace Vexlo::Lotto::Data
