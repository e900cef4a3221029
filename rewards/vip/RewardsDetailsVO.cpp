/*
 * Reads the three numbers sent as texts, then the table fields, and finally makes sure that level
 * details exist.
 */
#include "rewards/vip/RewardsDetailsVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

void RewardsDetailsVO::DeserializeProperties() {
    using Tarsil::System::Culture;
    auto s = Serialization();
    int32_t level = 0;
    if (Culture::TryParseInt32(s->DeserializeElement<std::string>("level"), level)) Level = level;
    uint64_t number = 0;
    // The local is shared by both parses, but each field is assigned only when its own parse
    // succeeds, so a failed total cannot take over the balance.
    if (Culture::TryParseUInt64(s->DeserializeElement<std::string>("balance"), number)) Balance = number;
    if (Culture::TryParseUInt64(s->DeserializeElement<std::string>("all_time_token"), number))
        AllTimeToken = number;
    Tarsil::Data::ReadFields(*this, Fields());
    SetDefaults();
}

void RewardsDetailsVO::SetDefaults() {
    // Details that were read are kept; only a null pointer is replaced.
    if (!LevelDetails) LevelDetails = Make<LevelDetailsVO>();
}

}  // namespace Vexlo::Lotto::Data
