#pragma once

#include <memory>

#include "framework/system/DateTime.h"
#include "games/keno/records/ProgressBarVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the keno path check. After a non-zero error code nothing but the envelope is read.
// The two times are the server's own, as it sends them; the offset is how far the device's clock
// is ahead of the server's when the answer was read, so the server's "now" is the device's minus it.
// A record made without an answer has both times at the minimum and no progress bar.
class CheckKenoPathSRVO : public BaseKenoServerDataVO {
public:
    bool IsKenoPathActive = false;
    bool IsCashTimeActive = false;
    // The contest's shutdown ("nextDrawTime") and draw ("nextDrawActualTime") times.
    Tarsil::System::DateTime NextDrawWarningTimeUTC = Tarsil::System::DateTime::MinValue;
    Tarsil::System::DateTime NextDrawTimeUTC = Tarsil::System::DateTime::MinValue;
    double CurrentServerTimeMilliseconds = 0;
    double OffsetFromServerTimeMilliseconds = 0;
    std::shared_ptr<ProgressBarVO> ProgressBar;

    // Writes the message, marked red, to the diagnostic log.
    static void Log(const std::string& message);

    void DeserializeProperties() override;

private:
    // Read before the times, then after them.
    static constexpr auto LeadingFields() {
        return FieldTable(Field("kenoPathActive", &CheckKenoPathSRVO::IsKenoPathActive),
                          Field("cashTimeActive", &CheckKenoPathSRVO::IsCashTimeActive),
                          Field("currentServerTime", &CheckKenoPathSRVO::CurrentServerTimeMilliseconds));
    }
    static constexpr auto TrailingFields() {
        return FieldTable(Field("progressBar", &CheckKenoPathSRVO::ProgressBar));
    }
};

}  // namespace Vexlo::Lotto::Data
