#include "lobby/records/DailyPrizeVO.h"

#include "framework/system/Culture.h"

namespace Vexlo::Lotto::Data {

using Tarsil::System::Culture;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;

void DailyPrizeVO::DeserializeProperties() {
    auto s = Serialization();
    Code = s->DeserializeElement<std::string>("code");
    Title = s->DeserializeElement<std::string>("title");
    Detail = s->DeserializeElement<std::string>("detail");
    Description = s->DeserializeElement<std::string>("description");
    // Numbers as texts, read leniently: what does not parse counts as 0.
    uint64_t tokens = 0;
    Tokens = Culture::TryParseUInt64(s->DeserializeElement<std::string>("tokens"), tokens) ? tokens : 0;
    Image = s->DeserializeElement<std::string>("image");
    int64_t ticks = 0;
    if (!Culture::TryParseInt64(s->DeserializeElement<std::string>("timestamp"), ticks)) ticks = 0;
    Timestamp = DateTime(ticks, DateTimeKind::Utc);
}

}  // namespace Vexlo::Lotto::Data
