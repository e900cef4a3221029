#pragma once

#include <string>

#include "framework/system/DateTime.h"

namespace Vexlo::Keno {
class IKenoController;
}

namespace Vexlo::Run {

// The run's line about keno: once the app has its keno clock (after sign-in), one line for each
// new contest the clock learns of, with its draw time and the countdowns to the entries' close and
// to the draw.
class KenoLine {
public:
    // Looks at the app's keno clock after a frame; prints when its contest is new.
    void AfterFrame();

    // The line for a clock's current contest: "keno: contest 6:20 PM ET (tokens), entries close in
    // 3:30, draw in 4:30".
    static std::string Describe(const Keno::IKenoController& clock);

private:
    Tarsil::System::DateTime m_Contest;
};

}  // namespace Vexlo::Run
