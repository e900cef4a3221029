/*
 * Reads the daily prize in two passes, the plain texts through the field table and the two numeric
 * texts by hand.
 */
#include "lobby/records/DailyPrizeVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

using Tarsil::System::Culture;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;

void DailyPrizeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    auto s = Serialization();
    // Numbers as texts, read leniently: what does not parse counts as 0.
    uint64_t tokens = 0;
    Tokens = Culture::TryParseUInt64(s->DeserializeElement<std::string>("tokens"), tokens) ? tokens : 0;
    int64_t ticks = 0;
    if (!Culture::TryParseInt64(s->DeserializeElement<std::string>("timestamp"), ticks)) ticks = 0;
    // The number is taken as a tick count in UTC; 0 gives the same value as the field's default.
    Timestamp = DateTime(ticks, DateTimeKind::Utc);
}

}  // namespace Vexlo::Lotto::Data
