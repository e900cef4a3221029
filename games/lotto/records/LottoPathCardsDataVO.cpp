/*
 * Reads the result groups into one list, then hands out the groups with known names to six named
 * members. An answer without "data" is first checked for an error code, which is kept for the
 * caller. The named members share their records with the list.
 */
#include "games/lotto/records/LottoPathCardsDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Data::SerializationException;

void LottoPathCardsDataVO::DeserializeProperties() {
    const auto s = Serialization();
    if (!s->HeldTree() || !s->HeldTree()->ContainsKey("data")) {
        // An error answer without results must reach the caller as the error it is.
        const auto code = s->DeserializeElement<int32_t>("errorCode");
        // A zero code is not stored, so an answer with neither "data" nor an error leaves the
        // error members untouched.
        if (code != 0) {
            ErrorCode = code;
            ErrorDescription = s->DeserializeElement<std::string>("errorDescription");
        }
    }
    Tarsil::Data::ReadFields(*this, Fields());
    // Each entry pairs a group name with the address of the member to fill, so a new drawing kind
    // needs a name constant, a member and a line here.
    const std::pair<const char*, std::shared_ptr<LottoCardDataVO>*> slots[] = {
        {DAY_TIME_POWER_PRIZE_CARDS, &DayTimeVevazEdedeCards},
        {NIGHT_TIME_POWER_PRIZE_CARDS, &NightTimeVevazEdedeCards},
        {DAY_TIME_LOTTO_CARDS, &DayTimeLottoCards},
        {NIGHT_TIME_LOTTO_CARDS, &NightTimeLottoCards},
        {VIP_DAYTIME_LOTTO_CARDS, &VIPDayTimeLottoCards},
        {VIP_TWILIGHT_LOTTO_CARDS, &VIPTwilightLottoCards},
    };
    for (const auto& group : m_DataVO) {
        // Both checks come before the name is dereferenced below.
        if (!group) throw SerializationException("Key \"data\": a group is no object");
        if (!group->Name) throw SerializationException("Key \"data\": a group has no name");
        // The six names differ, so a group fills at most one slot. Assigning without looking at
        // the old value is what lets a later group of the same name win.
        for (const auto& [name, slot] : slots)
            if (*group->Name == name) *slot = group;
    }
}

}  // namespace Vexlo::Lotto::Data
