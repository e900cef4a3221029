/*
 * Reads the path check's answer and works out how far the device clock differs from the server's.
 */
#include "games/keno/records/CheckKenoPathSRVO.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"
#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Data::SerializationException;
using Tarsil::System::DateTime;

namespace {
// Epoch milliseconds as a UTC date; a missing or zero value stays at the minimum.
DateTime ReadEpochMilliseconds(Tarsil::Data::SerializationHelper& s, const char* key) {
    const double milliseconds = s.DeserializeElement<double>(key);
    if (milliseconds == 0) return DateTime::MinValue;
    try {
        // Rejected before rounding, since llround has no defined result for NaN or infinity. The
        // throw lands in the handler below, which reports it with the key's name.
        if (!std::isfinite(milliseconds)) throw std::out_of_range("not a finite number");
        return DateTime::FromUnixTimeMilliseconds(static_cast<int64_t>(std::llround(milliseconds)));
    } catch (const std::out_of_range& e) {
        throw SerializationException(fmt::format("Key \"{}\": {}", key, e.what()));
    }
}
}  // namespace

// The message is a format argument, so braces inside it are printed unchanged.
void CheckKenoPathSRVO::Log(const std::string& message) {
    Engine::Log::Info(fmt::format("<color=#FF0000>{}</color>", message));
}

void CheckKenoPathSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    // Must come before the offset, which uses the server time read here.
    Tarsil::Data::ReadFields(*this, LeadingFields());
    auto s = Serialization();
    // Without the server's time there is nothing to measure: the clocks are taken to agree.
    const double deviceNow = static_cast<double>(DateTime::UtcNow().ToUnixTimeMilliseconds());
    // Positive when the device is ahead: device 10,000 and server 7,000 give 3,000.
    OffsetFromServerTimeMilliseconds =
        CurrentServerTimeMilliseconds == 0 ? 0 : deviceNow - CurrentServerTimeMilliseconds;
    NextDrawWarningTimeUTC = ReadEpochMilliseconds(*s, "nextDrawTime");
    NextDrawTimeUTC = ReadEpochMilliseconds(*s, "nextDrawActualTime");
    Tarsil::Data::ReadFields(*this, TrailingFields());
}

}  // namespace Vexlo::Lotto::Data
