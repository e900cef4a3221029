/*
 * Holds the player's state as public members and lists, in Fields(), which JSON key fills which
 * member. DeserializeProperties is the override that fills a record when it is read. The table
 * covers the keys that need no special treatment, while addressId takes a separate route. A new
 * member needs a table entry or a reading step of its own, or it keeps its initial value.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The "userData" record of the user-data answer: the player's flags and counters.
class sUserDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    // The address id that the ad network is given when the server sends none.
    static constexpr char DEFAULT_ADDRESS_ID[] = "229815";

    // The initializers matter: a record that was never filled reads as zero, false and empty
    // instead of holding indeterminate values.
    int64_t id = 0;
    int64_t tokens = 0;
    bool isSFXMuted = false;
    bool isMusicMuted = false;
    bool isTutorialModeEnabled = false;
    bool hasCollectedVexloBonus = false;
    bool hasCollectedFacebookBonus = false;
    bool facebookLiked = false;
    int32_t facebookFriendCount = 0;
    bool facebookSuperFan = false;
    bool isFullRegistered = false;
    int32_t consecutiveDays = 0;
    bool hasCollectedDailyBonus = false;
    bool hasCollectedDailyShare = false;
    int32_t vevazEdedePick = 0;
    std::string facebookId;
    // Starts empty, not at DEFAULT_ADDRESS_ID, so the default has to be applied while reading.
    std::string addressId;

    // "addressId" has a default of its own and is read by hand.
    static constexpr auto Fields() {
        // Each entry pairs a key string with a member pointer, so renaming a member leaves the
        // JSON key as it was.
        return FieldTable(Field("id", &sUserDataVO::id), Field("tokens", &sUserDataVO::tokens),
                          Field("isSFXMuted", &sUserDataVO::isSFXMuted),
                          Field("isMusicMuted", &sUserDataVO::isMusicMuted),
                          Field("isTutorialModeEnabled", &sUserDataVO::isTutorialModeEnabled),
                          Field("hasCollectedVexloBonus", &sUserDataVO::hasCollectedVexloBonus),
                          Field("hasCollectedFacebookBonus", &sUserDataVO::hasCollectedFacebookBonus),
                          Field("facebookLiked", &sUserDataVO::facebookLiked),
                          Field("facebookFriendCount", &sUserDataVO::facebookFriendCount),
                          Field("facebookSuperFan", &sUserDataVO::facebookSuperFan),
                          Field("isFullRegistered", &sUserDataVO::isFullRegistered),
                          Field("consecutiveDays", &sUserDataVO::consecutiveDays),
                          Field("hasCollectedDailyBonus", &sUserDataVO::hasCollectedDailyBonus),
                          Field("hasCollectedDailyShare", &sUserDataVO::hasCollectedDailyShare),
                          Field("vevazEdedePick", &sUserDataVO::vevazEdedePick),
                          Field("facebookId", &sUserDataVO::facebookId));
    }
    // A bare walk over Fields() would leave addressId empty.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
