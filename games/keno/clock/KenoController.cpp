/*
 * Runs a contest as a loop between server checks and a one-second tick. StartCheck sends one
 * command at a time, and HandleCheckComplete sorts its answer: code 0 replaces the state, while
 * other answers leave it alone and may schedule a retry. Tick measures the stored times against
 * the server's reckoned time, raises each event behind its own flag, and starts another check at
 * the shutdown. Init creates the handle that the tick and the retries run on, so neither works
 * before it; DisposeSelf takes everything down again.
 */
#include "games/keno/clock/KenoController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/application/TApplication.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/UpdateHandle.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/clock/CheckKenoPathCommand.h"
#include "games/keno/clock/KenoControllerInitData.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/clock/WatchCheckKenoPathCommand.h"
#include "games/keno/records/CheckKenoPathSRVO.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::ProgressBarElementVO;
using Tarsil::System::DateTime;

namespace {
// Grey, the theme colours' default, for a card without a configured colour.
const Engine::Color NO_CARD_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

// Subtracts as DateTime first and narrows to float last, so a short countdown keeps its fractions.
float SecondsBetween(DateTime from, DateTime to) {
    return static_cast<float>((to - from).TotalSeconds());
}
}  // namespace

// The null state's minimum draw time makes the first real contest count as new. A null initData
// falls back to the default settings, so the other methods read m_InitData unchecked.
KenoController::KenoController(std::shared_ptr<KenoControllerInitData> initData)
    : m_KenoPathState(Make<NullKenoPathStateVO>()),
      m_InitData(std::move(initData)),
      m_Progress(Make<Lotto::Data::ProgressBarVO>()) {
    if (!m_InitData) m_InitData = Make<KenoControllerInitData>();
}

DateTime KenoController::NextDrawTime() const {
    return m_KenoPathState->NextDrawTime();
}
// The shutdown and the draw warning are one moment under two names.
DateTime KenoController::NextDrawShutdownTime() const {
    return m_KenoPathState->NextDrawWarningTime();
}
bool KenoController::IsCashTimeActive() const {
    return m_KenoPathState->IsCashTimeActive();
}

Engine::Color KenoController::CardColor() const {
    const auto& colors = m_InitData->CardColors;
    // The index counts completed cards, so with five colours and all five cards done it is 5, past
    // the end, and gives grey.
    if (m_CardIndex < 0 || static_cast<size_t>(m_CardIndex) >= colors.size()) return NO_CARD_COLOR;
    return colors[static_cast<size_t>(m_CardIndex)];
}

// The reference belongs to the current bar. UpdateProgress may swap that bar, so fetch the list
// again after an update.
std::vector<std::shared_ptr<ProgressBarElementVO>>& KenoController::Progress() {
    return m_Progress->Items;
}

void KenoController::Init() {
    if (m_IsInitialized) {
        Engine::Log::Error("Already initialized. Destroy first before trying to initialize again.");
        return;
    }
    m_IsInitialized = true;
    // The handle must exist before StartCheck, because the answer's handler schedules the tick and
    // the retries on it.
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("KenoController");
    auto& resumed = Tarsil::Core::TApplication::OnAppResumed;
    resumed.Remove(m_AppResumedToken);
    m_AppResumedToken = resumed.Add(this, [this] { HandleAppResumed(); });
    StartCheck();
}

void KenoController::HandleAppResumed() {
    if (!IsDisposed()) StartCheck();
}

DateTime KenoController::GetServerAccurateUTCNow() const {
    const double offset = m_KenoPathState->MillisecondsOffsetFromServerTime();
    // The offset is device minus server, hence the minus sign, and a millisecond is 10,000 ticks.
    // A server 7 minutes ahead gives -420,000 ms, which adds 4,200,000,000 ticks to the device's
    // time.
    return DateTime::UtcNow().AddTicks(-static_cast<int64_t>(std::llround(offset * 10'000.0)));
}

float KenoController::GetSecondsUntilNextDrawShutdown() const {
    return SecondsBetween(GetServerAccurateUTCNow(), m_KenoPathState->NextDrawWarningTime());
}

float KenoController::GetSecondsUntilNextDraw() const {
    return SecondsBetween(GetServerAccurateUTCNow(), m_KenoPathState->NextDrawTime());
}

bool KenoController::HasTimeForNextNode() const {
    // Strictly more than the threshold: with 5 s set, exactly 5 s left is too little. Before the
    // first contest the countdown is hugely negative, so the answer is false.
    return GetSecondsUntilNextDrawShutdown() > m_InitData->TimeForActivitiesThreshold;
}

// Reads the app's configuration at each call, not the copy in m_InitData that CardColor uses.
Engine::Color KenoController::GetKenoColorForCard(int32_t cardIndex) const {
    auto app = Lotto::AppContent::Instance();
    const std::vector<Engine::Color>* colors =
        app->AppData && app->AppData->Config ? &app->AppData->Config->KenoCardColors : nullptr;
    const int32_t count = colors ? static_cast<int32_t>(colors->size()) : 0;
    int32_t index = cardIndex;
    if (cardIndex < 0 || cardIndex >= count) {
        Engine::Log::Error(
            fmt::format("The supplied cardIndex={}, is out of bounds (cardCount={}).", cardIndex, count));
        index = cardIndex < 0 ? 0 : count - 1;
    }
    // With three colours, -1 was clamped to 0 and 3 to 2. An empty list leaves no valid index, and
    // this second test catches it.
    if (index < 0 || index >= count) return NO_CARD_COLOR;
    return (*colors)[static_cast<size_t>(index)];
}

std::shared_ptr<ITutorialController> KenoController::GetTutorialController() const {
    return Make<NullKenoTutorialController>();
}

std::shared_ptr<KenoPathStateVO> KenoController::GetCurrentPathState() const {
    // Hands out a copy, so a caller's setters can't alter the clock's own state.
    return Make<KenoPathStateVO>(*m_KenoPathState);
}

// Takes over the caller's bar and rewrites its unlock marks. A bar without exactly nine items is
// refused, leaving the old bar and card index in place.
void KenoController::UpdateProgress(const std::shared_ptr<Lotto::Data::ProgressBarVO>& progress) {
    if (!progress || progress->Items.size() != PROGRESS_ITEM_COUNT) return;
    m_Progress = progress;
    auto& items = m_Progress->Items;
    // Tolerates an index past the end and an item the loop below hasn't filled in yet; both count
    // as not completed.
    auto completed = [&items](size_t i) { return i < items.size() && items[i] && items[i]->IsCompleted; };
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) items[i] = Make<ProgressBarElementVO>();
        if (i == 0)
            items[i]->IsUnlocked = true;
        else if (items[i]->Type == ProgressBarElementVO::TYPE_CARD)
            items[i]->IsUnlocked = completed(i - 1);
        else
            items[i]->IsUnlocked = completed(i + 1);
    }
    int32_t cards = 0;
    for (const auto& item : items)
        if (item->Type == ProgressBarElementVO::TYPE_CARD && item->IsCompleted) ++cards;
    m_CardIndex = cards;
    Engine::Log::Info(fmt::format("Card Index: {}", m_CardIndex));
    // Cards sit at even positions, so the next card after n completed ones is item 2n. With cards
    // 0 and 2 done, the loop opens item 1 but not item 4, whose mini path is undone; this opens
    // it. Zero is covered by the first item, and five would point at 10.
    if (m_CardIndex != 0 && m_CardIndex != CARD_COUNT && static_cast<size_t>(2 * m_CardIndex) < items.size())
        items[static_cast<size_t>(2 * m_CardIndex)]->IsUnlocked = true;
}

std::shared_ptr<Tarsil::Command::ICommand> KenoController::CheckPath() {
    StartCheck();
    // The pointer is null if the check has already finished or the clock is disposed; the watcher
    // then completes as soon as it is executed.
    return Make<WatchCheckKenoPathCommand>(m_CheckPathCommand);
}

void KenoController::StartCheck() {
    if (m_CheckPathCommand || IsDisposed()) return;
    // This check takes the place of a waiting retry; its own answer decides whether another is
    // needed.
    if (m_RetryCallID && m_UpdateHandle) m_UpdateHandle->CancelCall(m_RetryCallID);
    m_RetryCallID = 0;
    m_CheckPathCommand = Make<CheckKenoPathCommand>();
    // Listens before executing, so a completion during Execute is not missed.
    m_CheckToken = m_CheckPathCommand->OnComplete().Add(this, [this] { HandleCheckComplete(); });
    m_CheckPathCommand->Execute();
}

void KenoController::ScheduleRetry() {
    if (!m_UpdateHandle) return;
    if (m_RetryCallID) m_UpdateHandle->CancelCall(m_RetryCallID);
    m_RetryCallID =
        m_UpdateHandle->CallLaterSeconds(m_InitData->CheckKenoPathInterval, Engine::Bound(this, [this] {
                                             // Cleared first, so StartCheck doesn't try to cancel
                                             // the call that is now running.
                                             m_RetryCallID = 0;
                                             StartCheck();
                                         }));
}

void KenoController::HandleCheckComplete() {
    // Emptying the member lets the next StartCheck through; while it is set, each request joins
    // the check in flight.
    auto command = std::move(m_CheckPathCommand);
    m_CheckPathCommand.reset();
    if (!command) return;
    command->OnComplete().Remove(m_CheckToken);
    m_CheckToken = 0;
    const auto response = command->Response;
    if (!command->WasSuccessful() || !response) {
        // A failed call carries no contest: the state stays as it was and the clock asks again.
        Engine::Log::Warning("KenoController: the keno path check failed; checking again later");
        ScheduleRetry();
    } else if (response->HadLiveDrawError()) {
        Engine::Log::Info("HadLiveDrawError");
        ScheduleRetry();
    } else if (response->HadCheatingError()) {
        Engine::Log::Info("HadCheatingError");
    } else if (response->HadMaintenanceError()) {
        // As with the cheating answer, no retry follows: the next check comes from a resume, a
        // CheckPath call or a tick reaching the shutdown.
        Engine::Log::Info("HadMaintenanceError");
    } else if (response->ErrorCode != 0) {
        // Other accepted codes read no payload; a logged-out player (207) is not asked about again.
        Engine::Log::Info(fmt::format("KenoController: check answered code {}", response->ErrorCode));
        if (response->ErrorCode != 207) ScheduleRetry();
    } else {
        // Must run before the state is replaced, since it compares with the old draw time. The
        // check made at the shutdown usually finds the same contest, and the flags then stay set,
        // so the warning isn't repeated.
        if (response->NextDrawTimeUTC > m_KenoPathState->NextDrawTime()) {
            Reset();
            if (m_UpdateHandle) {
                if (m_UpdateDrawTimeLeft) m_UpdateHandle->CancelCall(m_UpdateDrawTimeLeft);
                m_UpdateDrawTimeLeft =
                    m_UpdateHandle->CallLaterEverySeconds(1.0f, Engine::Bound(this, [this] { Tick(); }), 0);
            }
        }
        m_KenoPathState = Make<KenoPathStateVO>(
            response->IsKenoPathActive, response->IsCashTimeActive, response->HadLiveDrawError(),
            response->HadMaintenanceError(), response->HadCheatingError(), response->NextDrawWarningTimeUTC,
            response->NextDrawTimeUTC, response->OffsetFromServerTimeMilliseconds);
        // If this bar is refused, the old one stays, already cleared when the contest is new.
        UpdateProgress(response->ProgressBar);
    }
    command->Dispose();
}

// Leaves the times alone, so with a moment already reached the next tick raises its event again.
void KenoController::Reset() {
    m_HadCheatingError = false;
    m_DispatchedDraw = false;
    m_DispatchedDrawWarning = false;
    m_CardIndex = 0;
    ResetProgress();
}

void KenoController::ResetProgress() {
    for (const auto& item : m_Progress->Items) {
        if (!item) continue;
        item->IsUnlocked = false;
        item->IsCompleted = false;
    }
    if (!m_Progress->Items.empty() && m_Progress->Items.front()) m_Progress->Items.front()->IsUnlocked = true;
}

void KenoController::Tick() {
    // An answer without a contest has no moments to count down to.
    if (m_KenoPathState->NextDrawTime() == DateTime::MinValue) return;
    // Below one second counts as reached, because ticks are a second apart: a shutdown 30.5 s away
    // is raised on the 30th tick, with 0.5 s left.
    const bool drawingBegan = GetSecondsUntilNextDraw() < 1;
    if (drawingBegan && !m_DispatchedDraw) {
        m_DispatchedDraw = true;
        Tarsil::Core::RunMonitor::ReportState("draw");
        Dispatch(m_OnDraw, this);
        // The warning waits for the next tick, which then sees the draw flag set and handles the
        // shutdown.
        return;
    }
    if (GetSecondsUntilNextDrawShutdown() < 1 && !m_DispatchedDrawWarning) {
        m_DispatchedDrawWarning = true;
        // Once the drawing has begun, a warning would send players to a drawing already under way.
        if (!drawingBegan) Dispatch(m_OnDrawWarning, this);
        StartCheck();
    }
}

// A zero offset makes the server's time equal the device's, from which both moments are set. The
// flags stay, and the next answer with code 0 overwrites these times.
void KenoController::CheatSetClockForward() {
    const DateTime now = DateTime::UtcNow();
    auto state = Make<KenoPathStateVO>(*m_KenoPathState);
    state->SetNextDrawWarningTime(now.AddTicks(10 * Tarsil::System::TimeSpan::TicksPerSecond));
    state->SetNextDrawTime(now.AddTicks(70 * Tarsil::System::TimeSpan::TicksPerSecond));
    state->SetMillisecondsOffsetFromServerTime(0);
    m_KenoPathState = state;
}

void KenoController::DisposeSelf() {
    Tarsil::Core::TApplication::OnAppResumed.Remove(m_AppResumedToken);
    m_AppResumedToken = 0;
    if (m_UpdateHandle) {
        if (m_UpdateDrawTimeLeft) m_UpdateHandle->CancelCall(m_UpdateDrawTimeLeft);
        if (m_RetryCallID) m_UpdateHandle->CancelCall(m_RetryCallID);
    }
    m_UpdateDrawTimeLeft = 0;
    m_RetryCallID = 0;
    if (auto command = std::move(m_CheckPathCommand)) {
        // Unhooked before disposal, so nothing the command does while closing can reach
        // HandleCheckComplete.
        command->OnComplete().Remove(m_CheckToken);
        command->Dispose();
    }
    m_CheckToken = 0;
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    // Defaults instead of null, so CardColor and HasTimeForNextNode can still be called
    // afterwards.
    m_InitData = Make<KenoControllerInitData>();
    m_OnDraw.Clear();
    m_OnDrawWarning.Clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Keno
