/*
 * Reports each contest the app's keno clock moves on to. AfterFrame polls the clock and keeps the
 * last draw time it printed, so later frames of the same contest print nothing.
 */
#include "app/KenoLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/Output.h"
#include "assets/services/DateTimeUtil.h"
#include "games/keno/clock/KenoController.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

namespace {
// Whole seconds as m:ss, none below zero.
std::string Countdown(float seconds) {
    // Rounds up, so 209.2 seconds reads 3:30 and 0:00 shows only once the time is up. Minutes
    // never roll into hours: 3600 gives 60:00.
    const int64_t whole = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}
}  // namespace

std::string KenoLine::Describe(const Keno::IKenoController& clock) {
    return fmt::format("keno: contest {} ({}), entries close in {}, draw in {}",
                       Lotto::DateTimeUtil::FormatDateString(clock.NextDrawTime(), "h:mm tt", true),
                       clock.IsCashTimeActive() ? "cash" : "tokens",
                       Countdown(clock.GetSecondsUntilNextDrawShutdown()),
                       Countdown(clock.GetSecondsUntilNextDraw()));
}

void KenoLine::AfterFrame() {
    if (!Lotto::AppContent::InstanceExists()) return;
    const auto& clock = Lotto::AppContent::Instance()->KenoController();
    if (!clock || clock->IsDisposed()) return;
    const auto contest = clock->NextDrawTime();
    // MinValue returns before m_Contest is written, so the last printed contest stays remembered.
    if (contest == Tarsil::System::DateTime::MinValue || contest == m_Contest) return;
    m_Contest = contest;
    Say(Describe(*clock));
}

}  // namespace Vexlo::Run
