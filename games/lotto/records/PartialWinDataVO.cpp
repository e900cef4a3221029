/*
 * Reads the flat partial-win counts from JSON, then derives two things from them: one card record
 * per card kind, kept in a lookup, and the day of the month of the drawings. The win checks work
 * on the flat members, while GetCardData answers from the lookup, so it knows no card kind before
 * the first read.
 */
#include "games/lotto/records/PartialWinDataVO.h"

#include <stdexcept>

#include "framework/data/FieldTableSerialization.h"
#include "framework/system/DateTime.h"
#include "games/lotto/records/PartialWinConstants.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Data::SerializationException;
using Tarsil::System::DateTime;

bool PartialWinDataVO::HasWins() const {
    return PartialWinCards > 0 || PartialWinCash > 0 || VevazEdedeCards > 0 || VevazEdedeCash > 0 ||
           MegaPrizeCards > 0 || MegaPrizeCash > 0 || HasJackpot();
}

bool PartialWinDataVO::HasCash() const {
    return PartialWinCash > 0 || VevazEdedeCash > 0 || MegaPrizeCash > 0;
}

bool PartialWinDataVO::HasJackpot() const {
    return PartialWinJackpot || VevazEdedeJackpot || MegaPrizeJackpot;
}

// A known kind returns the record held in the lookup, so a caller's change to it shows up in later
// calls. The fallback is new on each call and is not stored.
std::shared_ptr<PartialWinCardVO> PartialWinDataVO::GetCardData(std::string_view cardType) const {
    if (const auto* card = m_PartialWinLookup.Find(cardType)) return *card;
    return Make<PartialWinCardVO>("unsupported", 0, 0, 0);
}

void PartialWinDataVO::DeserializeProperties() {
    // Must come first, because the records below copy the counts by value. Changing a count member
    // afterwards does not reach them.
    Tarsil::Data::ReadFields(*this, Fields());
    m_PartialWinLookup.Set(PartialWinConstants::CARD_TYPE_STANDARD,
                           Make<PartialWinCardVO>(PartialWinConstants::CARD_TYPE_STANDARD, PartialWinCards,
                                                  PartialWinTokens, PartialWinCash));
    m_PartialWinLookup.Set(PartialWinConstants::CARD_TYPE_POWER_PRIZE,
                           Make<PartialWinCardVO>(PartialWinConstants::CARD_TYPE_POWER_PRIZE, VevazEdedeCards,
                                                  VevazEdedeTokens, VevazEdedeCash));
    m_PartialWinLookup.Set(PartialWinConstants::CARD_TYPE_MEGA_PRIZE,
                           Make<PartialWinCardVO>(PartialWinConstants::CARD_TYPE_MEGA_PRIZE, MegaPrizeCards,
                                                  MegaPrizeTokens, MegaPrizeCash));

    const int64_t milliseconds = Serialization()->DeserializeElement<int64_t>("partialDate");
    try {
        // 86400000 is one day after the epoch, 2 January 1970, and gives 2. A missing date counts
        // as 0, which is 1 January, hence day 1.
        PartialWinDay = DateTime::FromUnixTimeMilliseconds(milliseconds).Day();
    } catch (const std::out_of_range& e) {
        // Turned into the serialization error type with the key named, so a date out of range
        // fails like other bad input.
        throw SerializationException(std::string("Key \"partialDate\": ") + e.what());
    }
}

}  // namespace Vexlo::Lotto::Data
