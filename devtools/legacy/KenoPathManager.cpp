/*
 * Runs the keno loop: a draw clock fed by server answers, the games played between draws, and the
 * screens shown around each draw. UpdateKenoState moves the server's times onto the device clock
 * and registers timed events; these change the live-draw state, and each change goes out as a
 * mediator message. Path steps go through the base's check chains, where the keno checks make a
 * step active and open its game. Before each advance the clock decides whether there is still time
 * to play. When the path runs out, a casual slot machine fills the wait.
 */
#include "devtools/legacy/KenoPathManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ads/app/VideoAdBookendVO.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/CallComplete.h"
#include "assets/services/ShowViewCommand.h"
#include "assets/services/TutorialManager.h"
#include "devtools/DateTimeEventManager.h"
#include "engine/core/Log.h"
#include "framework/application/TApplication.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/SerializationHelper.h"
#include "games/instantwin/scratch/ViewScratchCardControllerNew.h"
#include "games/instantwin/scratch/ViewScratchCardInitData.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/card/ViewKenoCardsController.h"
#include "games/keno/card/ViewKenoCardsInitData.h"
#include "games/keno/card/ViewKenoTutorialController.h"
#include "games/keno/clock/CheckKenoPathCommand.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/path/KenoMaintenancePromptController.h"
#include "games/keno/path/KenoPathRegistrationModalController.h"
#include "games/keno/records/CheckKenoPathSRVO.h"
#include "games/keno/records/CompleteKenoMiniPathSRVO.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "games/keno/records/LoadKenoDrawingSRVO.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "lobby/modals/ShowContestModalCommand.h"
#include "path/data/DownloadedPathStepVO.h"
#include "path/data/GetSlotMachineSRVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/load/LoadPathSRVO.h"
#include "path/load/ViewPathGameController.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/TutorialConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/CompleteKenoMiniPathService.h"
#include "server/net/services/DownloadTextureService.h"
#include "server/net/services/GetSlotMachineService.h"
#include "server/net/services/LoadKenoDrawingService.h"
#include "server/net/services/LoadKenoPathService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace Vexlo::Lotto::Manager {

using Data::CopyConstants;
using Tarsil::System::DateTime;
using Ext = Data::GenericErrorDataVOExtensions;

namespace {

// Without a locale manager the key itself is returned, so a dialog shows a recognisable name
// instead of an empty label.
std::string Copy(const char* key) {
    auto app = AppContent::Instance();
    return app->LocaleManager ? app->LocaleManager->GetCopy(key) : std::string(key);
}

void Track(const std::string& event, const std::shared_ptr<Common::Tracking::TrackingParams>& parameters) {
    if (auto tracking = AppContent::Instance()->TrackingManager)
        tracking->TrackEvent(event, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

// Called before a large screen is built or left, to drop cached content first. Does nothing when
// there is no cache manager.
void WipeMemory() {
    if (const auto& memory = AppContent::Instance()->MemoryCacheManager()) memory->WipeMemory();
}

// Empty when no user is loaded; the services take the optional as it is.
std::optional<std::string> Gmt() {
    const auto& user = AppContent::Instance()->UserData();
    if (!user) return std::nullopt;
    return user->GMT();
}

// A server time on the device's clock: the record's offset is how far the device runs ahead.
DateTime OnDeviceClock(DateTime serverTime, double offsetMilliseconds) {
    // MinValue stands for "no time" and passes through unshifted, so later comparisons with it
    // still hold. A negative offset would also push it below the smallest date. Otherwise the
    // offset is added: a server time of 12:00:00 with an offset of 5000 becomes 12:00:05.
    if (serverTime == DateTime::MinValue) return serverTime;
    return DateTime::SpecifyKind(serverTime.AddMilliseconds(offsetMilliseconds),
                                 Tarsil::System::DateTimeKind::Utc);
}

std::string TimeText(DateTime time) {
    return time.ToString();
}

}  // namespace

// --- Construction and disposal ---------------------------------------------------------------------

KenoPathManager::KenoPathManager() = default;

std::shared_ptr<KenoPathManager> KenoPathManager::Create() {
    auto manager = Make<KenoPathManager>();
    manager->Init();
    return manager;
}

void KenoPathManager::Init() {
    m_CheckForLiveDrawCompleteInterval = CHECK_FOR_LIVE_DRAW_COMPLETE_INTERVAL;
    m_RedirectActionLookup.clear();
    BasePathManager::Init();
    // Assigned after the base's Init, so this is the last value written to the field during
    // set-up.
    m_TrackingScratchCardSuccessCatchAll = CATCHALL_SCRATCHCARDCOMPLETE;
    m_KenoEventManager = DateTimeEventManager::Create();
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("KenoPathManager");
    // The resume event belongs to the application and outlives this manager, so the token is kept
    // for DisposeSelf to remove.
    m_ResumeToken =
        Tarsil::Core::TApplication::OnAppResumed.Add(this, &KenoPathManager::LiveDrawHandleOnAppResumed);
}

// Timers go first, then screens, and the base last, because the steps above it still use state
// that the base owns. The members are moved out before Dispose is called, so code that re-enters
// during disposal finds null. Later uses of the update handle test it, so once it is gone nothing
// below can schedule a new call.
void KenoPathManager::DisposeSelf() {
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
    if (m_ResumeToken) Tarsil::Core::TApplication::OnAppResumed.Remove(m_ResumeToken);
    m_ResumeToken = 0;
    if (auto scheduler = std::move(m_KenoEventManager)) scheduler->Dispose();
    m_KenoDrawWarningEvent.reset();
    m_KenoDrawEvent.reset();
    CleanLiveDrawListeners();
    m_ViewLiveDrawingController.reset();
    CleanMiniPathController();
    CleanTimeWasterHUD();
    CleanTimeWasterSlots();
    if (m_LiveDrawNotificationController && m_NotificationClosedToken)
        m_LiveDrawNotificationController->OnPlayOutComplete.Remove(m_NotificationClosedToken);
    m_LiveDrawNotificationController.reset();
    m_LiveDrawNotificationVO.reset();
    m_RedirectActionLookup.clear();
    m_TutorialController.reset();
    m_PathSlotsController.reset();
    BasePathManager::DisposeSelf();
}

// --- Resume check ----------------------------------------------------------------------------------

void KenoPathManager::LiveDrawHandleOnAppResumed() {
    HandleOnAppResumedLoaderShown();
}

void KenoPathManager::HandleOnAppResumedLoaderShown() {
    auto command = Make<Keno::CheckKenoPathCommand>();
    command->OnComplete().Add(this, &KenoPathManager::HandleAppResumedCheckPathCommandOnComplete);
    command->Execute();
}

void KenoPathManager::HandleAppResumedCheckPathCommandOnComplete(Engine::Object* sender,
                                                                 const Engine::EventArgs&) {
    // A sender of another type makes the cast null. That case and a missing response both end as
    // an empty record, so the code below needs no null tests.
    auto* check = dynamic_cast<Keno::CheckKenoPathCommand*>(sender);
    auto response = check && check->Response ? check->Response : Make<Data::CheckKenoPathSRVO>();
    // The failed call's empty record holds the default time.
    const DateTime fresh =
        response->ErrorCode == 0
            ? OnDeviceClock(response->NextDrawWarningTimeUTC, response->OffsetFromServerTimeMilliseconds)
            : DateTime::MinValue;
    // Measures how far the stored warning time lies from the fresh one; the figure is only logged
    // here, and the stored times stay as they are. Stored 12:00:00 against fresh 12:00:03 gives 3.
    // After a failed call the fresh time is MinValue, which makes the figure enormous.
    const double delta = std::abs((m_NextDrawWarningTimeUTC - fresh).TotalSeconds());
    std::ostringstream text;
    text << "HandleAppResumedCheckPathSuccess - Stored Next Draw Warning "
         << TimeText(m_NextDrawWarningTimeUTC) << "\nNew Next Draw Warning " << TimeText(fresh)
         << "\nDraw Delta " << delta;
    Log(text.str());
}

// --- Draw clock ------------------------------------------------------------------------------------

DateTime KenoPathManager::GetServerAccurateUTCNow() {
    // Plain device time is enough because the draw times were moved onto the device clock when
    // they arrived. Adding the server offset here as well would count it twice.
    return DateTime::UtcNow();
}

void KenoPathManager::UpdateKenoState(const std::shared_ptr<Data::CheckKenoPathSRVO>& response) {
    if (!response) return;
    // An accepted answer makes the pending completion poll pointless. Left in place, it would send
    // another request and apply its result over this one.
    if (m_UpdateHandle) m_UpdateHandle->CancelCall(m_CheckLiveDrawStatusHandle);
    m_CheckLiveDrawStatusHandle = 0;
    m_OffsetFromServerTimeMillis = response->OffsetFromServerTimeMilliseconds;
    m_NextDrawWarningTimeUTC = OnDeviceClock(response->NextDrawWarningTimeUTC, m_OffsetFromServerTimeMillis);
    m_NextDrawTimeUTC = OnDeviceClock(response->NextDrawTimeUTC, m_OffsetFromServerTimeMillis);
    // The "no time" marker skips the conversion, since a time-zone shift would turn it into
    // something that no longer equals MinValue.
    m_NextDrawTimeLocal =
        m_NextDrawTimeUTC == DateTime::MinValue ? m_NextDrawTimeUTC : m_NextDrawTimeUTC.ToLocalTime();
    // Progress has to be stored before the state is set: the draw messages sent on a state change
    // carry CardsPlayed, which counts from this record.
    m_StoredProgess = response->ProgressBar;
    HandleProgressUpdated();
    // Works out the state at once instead of waiting for an event, so an answer that arrives
    // during the warning period enters that period immediately. The events registered below handle
    // the later transitions.
    SetCurrentLiveDrawState(GetCurrentStateFromTime());
    UpdateKenoTime();
    if (!m_KenoEventManager) return;
    // The earlier registration is withdrawn before its pointer is overwritten; otherwise the old
    // time could still fire beside the new one. The draw event below is replaced in the same way.
    m_KenoEventManager->UnregisterEvent(m_KenoDrawWarningEvent);
    m_KenoDrawWarningEvent =
        m_KenoEventManager->RegisterEvent(m_NextDrawWarningTimeUTC, m_OffsetFromServerTimeMillis);
    m_KenoDrawWarningEvent->OnComplete.Add(this, &KenoPathManager::HandleKenoDrawWarningEventOnComplete);
    m_KenoEventManager->UnregisterEvent(m_KenoDrawEvent);
    m_KenoDrawEvent = m_KenoEventManager->RegisterEvent(m_NextDrawTimeUTC, m_OffsetFromServerTimeMillis);
    m_KenoDrawEvent->OnComplete.Add(this, &KenoPathManager::HandleKenoDrawEventOnComplete);
    m_KenoDrawEvent->OnUpdate.Add(this, &KenoPathManager::HandleKenoDrawEventOnUpdate);
    Log("Next Draw Time: UTC=" + TimeText(m_NextDrawTimeUTC) + ", EST=" + TimeText(m_NextDrawTimeUTC));
    m_IsPathActive = response->IsKenoPathActive;
    m_IsCashTimeActive = response->IsCashTimeActive;
}

// Expects the warning time to come before the draw time. With a warning at 12:00 and a draw at
// 12:01, 11:59 gives the countdown, exactly 12:00 gives the warning and exactly 12:01 gives the
// live draw. If both times are MinValue, the result is the live draw.
KenoPathManager::LiveDrawState KenoPathManager::GetCurrentStateFromTime() const {
    const DateTime now = GetServerAccurateUTCNow();
    if ((m_NextDrawWarningTimeUTC - now).TotalMilliseconds() > 0) return LiveDrawState::PreDrawCountown;
    if ((m_NextDrawTimeUTC - now).TotalMilliseconds() > 0) return LiveDrawState::PreDrawWarning;
    return LiveDrawState::LiveDraw;
}

// Both figures turn negative once their moment has passed. HasTimeForActivities reads the first
// one, so it is only as fresh as the last draw-event update or server answer.
void KenoPathManager::UpdateKenoTime() {
    const DateTime now = GetServerAccurateUTCNow();
    SecondsUntilNextDrawWarning = static_cast<float>((m_NextDrawWarningTimeUTC - now).TotalSeconds());
    SecondsUntilNextDraw = static_cast<float>((m_NextDrawTimeUTC - now).TotalSeconds());
}

// Polling starts at the warning, not at the draw itself. From here the server is asked at
// intervals until it stops reporting a live draw.
void KenoPathManager::HandleKenoDrawWarningEventOnComplete() {
    SetCurrentLiveDrawState(LiveDrawState::PreDrawWarning);
    CheckForLiveDrawCompletion();
}

void KenoPathManager::HandleKenoDrawEventOnUpdate() {
    UpdateKenoTime();
}

void KenoPathManager::HandleKenoDrawEventOnComplete() {
    SetCurrentLiveDrawState(LiveDrawState::LiveDraw);
    TrackKenoLivedrawStart();
}

// Arms a single delayed poll. Cancelling first keeps at most one pending, even when the warning
// event and an error response both ask for one. The stored handle also lets UpdateKenoState call
// the poll off.
void KenoPathManager::CheckForLiveDrawCompletion() {
    if (!m_UpdateHandle) return;
    m_UpdateHandle->CancelCall(m_CheckLiveDrawStatusHandle);
    m_CheckLiveDrawStatusHandle = m_UpdateHandle->CallLaterSeconds(
        m_CheckForLiveDrawCompleteInterval, Engine::Bound(this, [this] { DoCheckForLiveDrawCompletion(); }));
}

void KenoPathManager::DoCheckForLiveDrawCompletion() {
    // The delayed call has just fired, so its handle is spent and must not be cancelled later.
    m_CheckLiveDrawStatusHandle = 0;
    auto command = Make<Keno::CheckKenoPathCommand>();
    command->OnComplete().Add(this, &KenoPathManager::HandleDCheckForLiveDrawCompleteOnComplete);
    command->Execute();
}

void KenoPathManager::HandleDCheckForLiveDrawCompleteOnComplete(Engine::Object* sender,
                                                                const Engine::EventArgs&) {
    auto* check = dynamic_cast<Keno::CheckKenoPathCommand*>(sender);
    auto response = check && check->Response ? check->Response : Make<Data::CheckKenoPathSRVO>();
    // While the draw is still running, the timer is armed again, which closes the loop of timer,
    // request and answer. The first answer without that error is a full new schedule and goes to
    // UpdateKenoState, which registers the next draw.
    if (response->HadLiveDrawError()) {
        Log("HandleCheckKenoPathSuccess - Live Drawing Now");
        CheckForLiveDrawCompletion();
        return;
    }
    Log("HandleCheckKenoPathSuccess - Live Drawing Complete");
    UpdateKenoState(response);
}

// Does more than test: true means that the response has already been dealt with and the caller
// should not use it further. A live-draw error forces the LiveDraw state whatever the local clock
// says, then starts polling for the end. A maintenance error raises the prompt. A null response
// counts as no error.
bool KenoPathManager::HasKenoPathErrors(const std::shared_ptr<Data::CheckKenoPathSRVO>& vo) {
    if (!vo) return false;
    if (vo->HadLiveDrawError()) {
        Log("HandleCheckKenoPathSuccess - Live Drawing Now");
        SetCurrentLiveDrawState(LiveDrawState::LiveDraw);
        CheckForLiveDrawCompletion();
        return true;
    }
    if (vo->HadMaintenanceError()) {
        Log("HandleCheckKenoPathSuccess - Maintenance Mode");
        ShowMaintenanceMode();
        return true;
    }
    return false;
}

// Undefined leaves the switch by break, so a value outside the enumeration ends at the same final
// return. With no default case, a compiler can warn about an enumerator added later.
const char* KenoPathManager::StateName(LiveDrawState state) {
    switch (state) {
        case LiveDrawState::PreDrawCountown:
            return "PreDrawCountown";
        case LiveDrawState::PreDrawWarning:
            return "PreDrawWarning";
        case LiveDrawState::LiveDraw:
            return "LiveDraw";
        case LiveDrawState::Undefined:
            break;
    }
    return "Undefined";
}

void KenoPathManager::SetCurrentLiveDrawState(LiveDrawState value) {
    // Compared before the assignment, because only a real change sends a message. Repeated answers
    // within the same period therefore do not announce it again. The new value is stored before
    // sending, so a receiver that asks for the state already sees it.
    const bool changed = value != m_CurrentLiveDrawState;
    m_CurrentLiveDrawState = value;
    Engine::Log::Info(std::string("CurrentLiveDrawState=") + StateName(value) +
                      ", hasChanged=" + (changed ? "True" : "False"));
    if (!changed) return;
    switch (value) {
        case LiveDrawState::LiveDraw:
            SendLiveDrawMessage();
            break;
        case LiveDrawState::PreDrawWarning:
            SendPreLiveDrawMessage();
            break;
        case LiveDrawState::PreDrawCountown:
            SendPreDrawCountdownMessage();
            break;
        case LiveDrawState::Undefined:
            break;
    }
}

void KenoPathManager::TrackKenoLivedrawStart() {
    Engine::Log::Error("ShowLiveDrawNotification");
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)["Played"] = CardsPlayed();
    Track("KENO_LIVEDRAW_START", parameters);
}

// --- Messages --------------------------------------------------------------------------------------

void KenoPathManager::SendPreDrawCountdownMessage() {
    Log("SendPreDrawCountdownMessage");
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    // A missing mediator and a message that nobody accepts are treated alike: both are logged and
    // neither stops the state change. The two messages below follow the same pattern.
    if (!mediator || !SendMessage(*mediator, "NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN", {}))
        Log("SendPreDrawCountdownMessage not handled.");
}

void KenoPathManager::SendPreLiveDrawMessage() {
    Log("SendPreLiveDrawMessage");
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    if (!mediator || !SendMessage(*mediator, "NOTIFY_KENO_PRE_DRAW_READY", CardsPlayed()))
        Log("SendPreLiveDrawMessage not handled.");
}

void KenoPathManager::SendLiveDrawMessage() {
    // The pre-draw dialog is closed before the live draw is announced. Its automatic redirect
    // would otherwise still be pending and could open the pre-draw screen during the draw.
    CleanupLiveDrawNotificationController();
    Log("SendLiveDrawMessage");
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    if (!mediator || !SendMessage(*mediator, "NOTIFY_KENO_LIVE_DRAW_READY", CardsPlayed()))
        Log("SendLiveDrawMessage not handled.");
}

void KenoPathManager::SendKenoHUDHideSubmissionBarMessage() {
    if (const auto& mediator = AppContent::Instance()->HUDMediator())
        SendMessage(*mediator, "HIDE_KENO_HUD_SUBMISSION_BAR", {});
}

void KenoPathManager::SendResetKenoProgressBarMessage() {
    if (const auto& mediator = AppContent::Instance()->HUDMediator())
        SendMessage(*mediator, "RESET_KENO_HUD_PROGRESS_BAR", {});
}

// The notification's own callback runs first, and OverrideRedirectFlow is read after it, so the
// callback can still decide whether the standard redirect follows. The record is held weakly: if
// it has gone, just the standard redirect runs.
void KenoPathManager::RedirectAction::operator()() const {
    auto notification = notificationVO.lock();
    if (notification && notification->RedirectCallback) notification->RedirectCallback();
    if (notification && notification->OverrideRedirectFlow) return;
    if (redirectCallback) redirectCallback();
}

// The payload must hold exactly this shared pointer type; any other content makes any_cast throw.
// The live-draw handler below has the same requirement.
void KenoPathManager::HandleShowPreLiveDrawNotificationMessage(const Mediator::MessageData& data) {
    ShowPreliveDrawingNotification(std::any_cast<std::shared_ptr<Data::KenoLiveDrawNotificationVO>>(data));
}

void KenoPathManager::HandleShowShowLiveDrawNotificationMessage(const Mediator::MessageData& data) {
    ShowLiveDrawNotification(std::any_cast<std::shared_ptr<Data::KenoLiveDrawNotificationVO>>(data));
}

bool KenoPathManager::ReceiveMessage(const std::string& message, const Mediator::MessageData& data) {
    BasePathManager::ReceiveMessage(message, data);  // its log line; the table answers here
    enum Case {
        PreLiveMessage,
        LiveMessage,
        PreDrawNotice,
        LiveDrawNotice,
        PreDrawView,
        LiveDrawView,
        ForceTutorial
    };
    // Built once, on first use. It maps message text to an enumerator because a switch cannot work
    // on strings. A new message needs an enumerator, a row here and a case below.
    static const std::map<std::string, Case> table{{"SEND_PRE_LIVE_DRAWING_MESSAGE", PreLiveMessage},
                                                   {"SEND_LIVE_DRAWING_MESSAGE", LiveMessage},
                                                   {"SHOW_KENO_PRE_DRAW_NOTIFICATION", PreDrawNotice},
                                                   {"SHOW_KENO_LIVE_DRAW_NOTIFICATION", LiveDrawNotice},
                                                   {"SHOW_KENO_PRE_DRAW_VIEW", PreDrawView},
                                                   {"SHOW_KENO_LIVE_DRAW_VIEW", LiveDrawView},
                                                   {"DEBUG_FORCE_KENO_TUTORIAL", ForceTutorial}};
    auto it = table.find(message);
    // False tells the mediator that the message was not handled here.
    if (it == table.end()) return false;
    switch (it->second) {
        case PreLiveMessage:
            SendPreLiveDrawMessage();
            break;
        case LiveMessage:
            SendLiveDrawMessage();
            break;
        case PreDrawNotice:
            HandleShowPreLiveDrawNotificationMessage(data);
            break;
        case LiveDrawNotice:
            HandleShowShowLiveDrawNotificationMessage(data);
            break;
        case PreDrawView:
            ShowPreLiveDrawingView();
            break;
        case LiveDrawView:
            ShowLiveDrawingView(std::any_cast<std::shared_ptr<Data::KenoLiveDrawVO>>(data));
            break;
        case ForceTutorial:
            // Takes effect when the tutorial controller is first made. TutorialController keeps
            // its first result, so a later change does not replace it.
            m_DebugForceTutorial = std::any_cast<bool>(data);
            break;
    }
    return true;
}

// --- Progress --------------------------------------------------------------------------------------

void KenoPathManager::HandleProgressUpdated() {
    if (!m_StoredProgess) return;
    const auto& items = m_StoredProgess->Items;
    // The number of finished cards doubles as the zero-based index of the next one: after two
    // cards the index is 2, the third card. It must be set before the colour and mini-path steps
    // below, which use it.
    CurrentCardIndex = CardsPlayed();
    // The conditional produces a temporary copy of the list, and binding it to a const reference
    // keeps that copy alive to the end of the function.
    const auto& colors = AppContent::Instance()->AppData && AppContent::Instance()->AppData->Config
                             ? AppContent::Instance()->AppData->Config->KenoCardColors
                             : std::vector<Engine::Color>{};
    // With index 5 or with too few configured colours, the previous colour is kept.
    if (CurrentCardIndex <= 4 && CurrentCardIndex < static_cast<int32_t>(colors.size()))
        CurrentKenoColor = colors[static_cast<size_t>(CurrentCardIndex)];
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->IsUnlocked = GetIsItemUnlocked(static_cast<int32_t>(i), items);
    // Has to follow the loop, which rewrites IsUnlocked on the items and would undo this unlock.
    UpdateCurrentMinipathUnlockedState();
    m_WasPathGameJustSubmitted = false;
}

bool KenoPathManager::GetIsItemUnlocked(
    int32_t i, const std::vector<std::shared_ptr<Data::ProgressBarElementVO>>& items) {
    // The first item is open from the start. After it, a card opens when the item before it is
    // completed, and other items open when the item after them is. With items card, mini path,
    // card and only the first completed, items 1 and 2 stay locked by this rule;
    // UpdateCurrentMinipathUnlockedState then opens item 1.
    if (i == 0) return true;
    const auto count = static_cast<int32_t>(items.size());
    // Neighbours outside the list and null entries count as not completed, so the first and last
    // items need no special handling by the callers.
    const auto completed = [&](int32_t index) {
        return index >= 0 && index < count && items[static_cast<size_t>(index)] &&
               items[static_cast<size_t>(index)]->IsCompleted;
    };
    if (i < 0 || i >= count || !items[static_cast<size_t>(i)]) return false;
    if (items[static_cast<size_t>(i)]->Type == Data::ProgressBarElementVO::TYPE_CARD) return completed(i - 1);
    return completed(i + 1);
}

void KenoPathManager::UpdateCurrentMinipathUnlockedState() {
    // Before the first card there is no mini path to open, and after the fifth there is none left.
    if (CurrentCardIndex == 0 || CurrentCardIndex == 5 || !m_StoredProgess) return;
    // Relies on a list that starts with a card and alternates with mini paths, so the one after
    // the nth card sits at 2n - 1: one card played gives index 1, two give 3, four give 7.
    const int32_t index = 2 * CurrentCardIndex - 1;
    if (index < 0 || index >= static_cast<int32_t>(m_StoredProgess->Items.size())) return;
    if (auto& item = m_StoredProgess->Items[static_cast<size_t>(index)]) item->IsUnlocked = true;
    Engine::Log::Info("[UpdateCurrentMinipathUnlockedState] minipathIndex=" + std::to_string(index) +
                      " - cardindex=" + std::to_string(CurrentCardIndex));
}

// Counts completed items of the card type and ignores completed mini paths. Without a progress
// record the count is 0, so messages and tracking can use it at any time.
int32_t KenoPathManager::CardsPlayed() const {
    if (!m_StoredProgess) return 0;
    int32_t count = 0;
    for (const auto& item : m_StoredProgess->Items)
        if (item && item->IsCompleted && item->Type == Data::ProgressBarElementVO::TYPE_CARD) ++count;
    return count;
}

Engine::Color KenoPathManager::GetKenoColorForCard(int32_t cardIndex) const {
    const auto app = AppContent::Instance();
    const auto& colors = app->AppData && app->AppData->Config ? app->AppData->Config->KenoCardColors
                                                              : std::vector<Engine::Color>{};
    const auto count = static_cast<int32_t>(colors.size());
    // An index out of range is logged and then pulled to the nearest end: with five colours, 7
    // uses index 4 and -1 uses index 0.
    if (cardIndex < 0 || cardIndex >= count) {
        Engine::Log::Error("The supplied cardIndex=" + std::to_string(cardIndex) +
                           ", is out of bounds (cardCount=" + std::to_string(count) + ").");
        // No colour configured at all: the current card's colour stands in.
        if (count == 0) return CurrentKenoColor;
        // The empty list has to be ruled out before this line, since clamp with an upper bound of
        // -1 below the lower bound 0 is undefined.
        cardIndex = std::clamp(cardIndex, 0, count - 1);
    }
    return colors[static_cast<size_t>(cardIndex)];
}

// Made on first demand and then reused, so the tutorial screen is shown at most once for the
// lifetime of the cached controller.
std::shared_ptr<Keno::ITutorialController> KenoPathManager::TutorialController() {
    if (m_TutorialController) return m_TutorialController;
    auto app = AppContent::Instance();
    const bool passed = app->TutorialManager && app->TutorialManager->IsFlagPassed(
                                                    Data::TutorialConstants::TUTORIAL_KENO_CARD_COACHING);
    if (m_DebugForceTutorial || !passed) {
        Log("Keno Tutorial is new.");
        auto tutorial = Make<Keno::ViewKenoTutorialController>();
        if (app->ContentManager) app->ContentManager->Show(tutorial, false);
        m_TutorialController = tutorial;
    } else {
        Log("Keno Tutorial has been seen already.");
        m_TutorialController = Make<Keno::NullKenoTutorialController>();
    }
    return m_TutorialController;
}

// --- Alerts ----------------------------------------------------------------------------------------

std::shared_ptr<Data::GenericErrorDataVO> KenoPathManager::ConfigureDataVO(
    const std::shared_ptr<Data::KenoLiveDrawNotificationVO>& record, std::function<void()> redirectCallback) {
    // Text sent with the record wins, and an empty field falls back to the localised copy. The
    // button labels below follow the same rule.
    const std::string header = record->NotificationHeaderCopy.empty()
                                   ? Copy(CopyConstants::CP_KENO_ALERT_HEADER)
                                   : record->NotificationHeaderCopy;
    auto vo = Ext::AddHeader(Data::GenericErrorDataVO::Create(), header, false);
    if (record->Dismiss) {
        const std::string label = record->NotificationDismissButtonCopy.empty()
                                      ? Copy(CopyConstants::CP_KENO_ALERT_DISMISS)
                                      : record->NotificationDismissButtonCopy;
        vo = Ext::AddButton(vo, label,
                            Engine::Bound(this,
                                          [this] {
                                              // The redirect timer must stop too, or the player
                                              // would still be taken to the draw after declining
                                              // it.
                                              CancelAutoRedirect();
                                              TrackKenoLivedrawSkip();
                                          }),
                            false, true);
    }
    if (record->Redirect) {
        const RedirectAction action{record, std::move(redirectCallback)};
        // The button and the timer share one action: the button holds a copy, and the timer's
        // handler finds this entry by its record.
        m_RedirectActionLookup[record] = action;
        const std::string label = record->NotificationRedirectButtonCopy.empty()
                                      ? Copy(CopyConstants::CP_KENO_ALERT_LETSGO)
                                      : record->NotificationRedirectButtonCopy;
        vo = Ext::AddButton(vo, label,
                            Engine::Bound(this,
                                          [this, action] {
                                              // A pressed redirect is the redirect: the timer must not run it
                                              // again.
                                              CancelAutoRedirect();
                                              action();
                                          }),
                            false, true);
    }
    // A dialog without either button would give the player no way out, so a plain close button is
    // added and the odd record is logged.
    if (!record->Dismiss && !record->Redirect) {
        Engine::Log::Error(
            "You're showing a Live Draw notification but you aren't giving the user any actionable buttons "
            "in the "
            "notification.");
        vo = Ext::AddCloseButton(vo, nullptr);
    }
    return vo;
}

// Builds and shows the pre-draw popup and, if the record asks for it, arms a timer that follows
// the redirect without a press. The button, the timer and the dialog's own closing each cancel or
// use up that timer, so the redirect runs at most once per popup.
void KenoPathManager::ShowPreliveDrawingNotification(
    const std::shared_ptr<Data::KenoLiveDrawNotificationVO>& record) {
    Log("ShowPreLiveDrawNotification");
    if (!record) return;
    // A repeated message must not stack a second popup or restart the countdown of the first.
    if (CurrentViewState == ViewState::PreLiveDrawNotification) {
        Log("Already showing pre live draw notification.");
        return;
    }
    CurrentViewState = ViewState::PreLiveDrawNotification;
    const std::string message = record->NotificationMessageCopy.empty()
                                    ? Copy(CopyConstants::CP_KENO_ALERT_NOW)
                                    : record->NotificationMessageCopy;
    auto vo = ConfigureDataVO(record, Engine::Bound(this, [this] { ShowPreLiveDrawingView(); }));
    vo = Ext::AddMessage(vo, message, false);
    auto app = AppContent::Instance();
    CancelAutoRedirect();
    // The old dialog is unhooked before its pointer and token are overwritten. If it finished
    // closing afterwards, its listener would cancel the timer that belongs to the new dialog.
    if (m_LiveDrawNotificationController && m_NotificationClosedToken)
        m_LiveDrawNotificationController->OnPlayOutComplete.Remove(m_NotificationClosedToken);
    m_NotificationClosedToken = 0;
    m_LiveDrawNotificationController = app->ShowGenericError(vo, std::string(NOTIFICATION_GROUP));
    if (m_LiveDrawNotificationController) {
        // The alert gone (closed by a button or by its group), its redirect may not come later.
        m_NotificationClosedToken = m_LiveDrawNotificationController->OnPlayOutComplete.Add(
            this, &KenoPathManager::CancelAutoRedirect);
    }
    // Zero or a negative number means no automatic redirect; the dialog waits for the player. The
    // record is remembered because the timer's handler needs it to look up the action.
    if (record->AutoRedirectAfterSeconds > 0 && m_UpdateHandle) {
        m_LiveDrawNotificationVO = record;
        m_PendingLiveDrawNotificationControllerClose = m_UpdateHandle->CallLaterSeconds(
            static_cast<float>(record->AutoRedirectAfterSeconds),
            Engine::Bound(this, [this] { HandleShowPreLiveDrawNotificationAutoRedirect(); }));
    }
    if (m_LiveDrawNotificationController && app->ContentManager)
        app->ContentManager->Show(m_LiveDrawNotificationController, true);
}

// The counterpart for a draw already under way. It does not read AutoRedirectAfterSeconds, so this
// popup leads to the draw through its button alone.
void KenoPathManager::ShowLiveDrawNotification(
    const std::shared_ptr<Data::KenoLiveDrawNotificationVO>& record) {
    Log("ShowLiveDrawNotification");
    TrackKenoLivedrawPopupDisplayed();
    if (!record) return;
    if (CurrentViewState == ViewState::LiveDrawNotification) {
        Log("Already showing live draw notification.");
        return;
    }
    CurrentViewState = ViewState::LiveDrawNotification;
    const std::string message = record->NotificationMessageCopy.empty()
                                    ? Copy(CopyConstants::CP_KENO_ALERT_NOW)
                                    : record->NotificationMessageCopy;
    auto vo = ConfigureDataVO(record, Engine::Bound(this, [this] { ShowLiveDrawingView(); }));
    vo = Ext::AddMessage(vo, message, false);
    auto app = AppContent::Instance();
    auto dialog = app->ShowGenericError(vo, std::string(NOTIFICATION_GROUP));
    if (dialog && app->ContentManager) app->ContentManager->Show(dialog, true);
}

// Harmless to repeat. It also serves as the listener for the dialog's play-out, which is why it
// takes no arguments and does not depend on how the dialog was closed.
void KenoPathManager::CancelAutoRedirect() {
    if (m_UpdateHandle) m_UpdateHandle->CancelCall(m_PendingLiveDrawNotificationControllerClose);
    m_PendingLiveDrawNotificationControllerClose = 0;
}

void KenoPathManager::HandleShowPreLiveDrawNotificationAutoRedirect() {
    m_PendingLiveDrawNotificationControllerClose = 0;
    auto it = m_LiveDrawNotificationVO ? m_RedirectActionLookup.find(m_LiveDrawNotificationVO)
                                       : m_RedirectActionLookup.end();
    if (it != m_RedirectActionLookup.end()) {
        // Copied out of the table before it runs: the redirect opens screens and calls callbacks,
        // and a change to the table during that time would leave the iterator invalid.
        auto action = it->second;
        action();
        CleanupLiveDrawNotificationController();
    } else {
        Engine::Log::Error("Could not find redirect action.");
    }
    m_RedirectActionLookup.clear();
}

// The pointer is moved out and the play-out listener removed before Close, so a call that
// re-enters while the dialog is closing finds nothing left to clean up. With no dialog open,
// nothing happens.
void KenoPathManager::CleanupLiveDrawNotificationController() {
    auto dialog = std::move(m_LiveDrawNotificationController);
    if (!dialog) return;
    if (m_NotificationClosedToken) dialog->OnPlayOutComplete.Remove(m_NotificationClosedToken);
    m_NotificationClosedToken = 0;
    CancelAutoRedirect();
    dialog->Close();
}

void KenoPathManager::TrackKenoLivedrawPopupDisplayed() {
    Engine::Log::Error("ShowLiveDrawNotification");
    Track("KENO_LIVEDRAW_POPUP_DISPLAYED", nullptr);
}

void KenoPathManager::TrackKenoLivedrawSkip() {
    Engine::Log::Error("TrackKenoLivedrawSkip");
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)["Played"] = CardsPlayed();
    (*parameters)["Tokens"] = std::string();
    (*parameters)["Cash"] = std::string();
    Track("KENO_LIVEDRAW_SKIP", parameters);
}

// --- Drawing screens -------------------------------------------------------------------------------

void KenoPathManager::ShowPreLiveDrawingView() {
    Log("ShowPreLiveDrawingView");
    // Several routes lead here: the popup's button, its timer, the mini-path exit and the time
    // check in ProcessStepInQueue. Whichever arrives second is ignored.
    if (CurrentViewState == ViewState::PreLiveDrawView) {
        Log("Already showing pre live draw view.");
        return;
    }
    WipeMemory();
    CurrentViewState = ViewState::PreLiveDrawView;
    KenoPathScreens::ShowPreLiveDrawing(
        {Make<Data::KenoLiveDrawVO>(m_NextDrawTimeLocal, true, m_IsCashTimeActive), nullptr});
}

// For callers that hold no drawing record, such as the popup redirect and the mini-path exit. It
// describes the coming draw by its UTC time, whereas the pre-draw screen is given the local time.
void KenoPathManager::ShowLiveDrawingView() {
    ShowLiveDrawingView(Make<Data::KenoLiveDrawVO>(m_NextDrawTimeUTC, true, m_IsCashTimeActive));
}

void KenoPathManager::ShowLiveDrawingView(const std::shared_ptr<Data::KenoLiveDrawVO>& record) {
    if (!record) return;
    Log("ShowLiveDrawingView: " + TimeText(record->DrawingDate));
    auto service = Make<Net::LoadKenoDrawingService>(Gmt(), record);
    service->Call(Engine::Bound(this,
                                [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                                    auto call = args.CastService<Net::LoadKenoDrawingService>();
                                    // The success callback alone is not enough: an answer that is
                                    // of the wrong kind, invalid or empty is handed to the failure
                                    // path, which shows the fatal sync screen. Maintenance is
                                    // tested after that, because reading it needs a response
                                    // record.
                                    if (!call || !call->IsValidResponse() || !call->ResponseVO) {
                                        Log("HandleLoadKenoDrawingSuccess - Not Valid Response");
                                        HandleLoadKenoDrawingFailure(args);
                                        return;
                                    }
                                    if (call->ResponseVO->HadMaintenanceError()) {
                                        ShowMaintenanceMode();
                                        return;
                                    }
                                    ActualShowLiveDrawing(call->ResponseVO, call->DrawVO);
                                }),
                  Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                      HandleLoadKenoDrawingFailure(args);
                  }));
}

void KenoPathManager::HandleLoadKenoDrawingFailure(const Tarsil::Net::RESTServiceEventArgs& args) {
    Log("HandleLoadKenoDrawingFailure");
    ShowSyncFatalError(args, "HandleLoadKenoDrawingFailure");
}

void KenoPathManager::ActualShowLiveDrawing(const std::shared_ptr<Data::LoadKenoDrawingSRVO>& response,
                                            const std::shared_ptr<Data::KenoLiveDrawVO>& record) {
    Log("ActualShowLiveDrawing");
    CurrentViewState = ViewState::LiveDrawView;
    // Must come before the pointer is replaced, since the listener can only be removed from the
    // screen it was added to.
    CleanLiveDrawListeners();
    WipeMemory();
    m_ViewLiveDrawingController = KenoPathScreens::ShowLiveDrawing({response, record});
    if (m_ViewLiveDrawingController)
        m_LiveDrawingToken = m_ViewLiveDrawingController->OnPlayOutComplete().Add(
            this, &KenoPathManager::HandleLiveDrawingPlayOutComplete);
}

void KenoPathManager::HandleLiveDrawingPlayOutComplete() {
    // The local copy keeps the screen alive while its listener is removed and its drawing record
    // is read.
    auto screen = m_ViewLiveDrawingController;
    if (!screen) return;
    CleanLiveDrawListeners();
    const auto drawing = screen->DrawingVO();
    // Only the end of a live draw sends the player to the lobby and asks the server again; closing
    // a screen for another drawing just unhooks it. Moving to Waiting also lets the notification
    // guards accept the next draw's popups.
    if (drawing && drawing->IsLiveDraw) {
        CurrentViewState = ViewState::Waiting;
        Make<Keno::CheckKenoPathCommand>()->Execute();
        WipeMemory();
        AppContent::Instance()->ShowAppLobby();
    }
    CleanLiveDrawListeners();
}

// Zeroing the token makes repeated calls harmless. The screen pointer stays set; replacing or
// dropping it is left to the caller.
void KenoPathManager::CleanLiveDrawListeners() {
    if (m_ViewLiveDrawingController && m_LiveDrawingToken)
        m_ViewLiveDrawingController->OnPlayOutComplete().Remove(m_LiveDrawingToken);
    m_LiveDrawingToken = 0;
}

// --- Starting a path and the base's hooks ----------------------------------------------------------

void KenoPathManager::ShowKenoPath() {
    // The commands run in the order appended: the loader goes up, the keno check is made, and the
    // path starts after that. The check belongs before the start because ProcessStepInQueue
    // decides by the draw clock whether a game may begin.
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    sequence->AppendCommand(Make<Command::ShowLoaderCommand>("", nullptr));
    sequence->AppendCommand(Make<Keno::CheckKenoPathCommand>());
    sequence->AppendCommand(
        Make<Tarsil::Command::ExecuteActionCommand>(Engine::Bound(this, [this] { ShowKenoPath(0); })));
    sequence->Execute();
}

void KenoPathManager::ShowKenoPath(int32_t pathGameScheduleId) {
    Log("ShowKenoPath PathGameScheduleId: " + std::to_string(pathGameScheduleId));
    m_DidJustStartOrContinuePath = true;
    // Must be set before processing begins, because CreateLoadPathService passes it to the
    // service. 0 starts without a chosen schedule.
    m_PathScheduleId = pathGameScheduleId;
    ProcessStepInQueue();
}

// Every advance along the path comes through this gate, so a new game is not started just before a
// draw. The queue is left untouched when the player is diverted.
void KenoPathManager::ProcessStepInQueue() {
    if (HasTimeForActivities()) {
        BasePathManager::ProcessStepInQueue();
        return;
    }
    ShowPreLiveDrawingView();
}

bool KenoPathManager::HasTimeForActivities() const {
    const auto app = AppContent::Instance();
    int32_t threshold =
        app->AppData && app->AppData->Config ? app->AppData->Config->KenoPreDrawRedirectThreshold : 0;
    // A missing or non-positive setting falls back to 10 seconds. The comparison is strict and
    // measures the time to the warning, not to the draw: with 10 seconds left the answer is no,
    // with 10.5 it is yes.
    if (threshold < 1) threshold = 10;
    return SecondsUntilNextDrawWarning > static_cast<float>(threshold);
}

void KenoPathManager::PopulatePSChecks() {
    Log("PopulatePSChecks");
    // Goes to the front because the end of a mini path looks like the end of a whole path. The
    // general end-of-path check would otherwise be able to claim the step first.
    m_ProcessStepInQueueChecks.insert(
        m_ProcessStepInQueueChecks.begin(),
        MakeCheck("PS_CheckMiniPathComplete", &KenoPathManager::PS_CheckMiniPathComplete));
}

void KenoPathManager::PopulateHNQSChecks() {
    Log("PopulateHNQSChecks");
    // At the front for the same reason as in the other chain. The four appended below each match
    // on a single element type.
    m_HandleNextQueuedStepChecks.insert(
        m_HandleNextQueuedStepChecks.begin(),
        MakeCheck("HNQS_CheckMiniPathComplete", &KenoPathManager::HNQS_CheckMiniPathComplete));
    m_HandleNextQueuedStepChecks.push_back(
        MakeCheck("HNQS_CheckScratchCard", &KenoPathManager::HNQS_CheckScratchCard));
    m_HandleNextQueuedStepChecks.push_back(
        MakeCheck("HNQS_CheckKenoCard", &KenoPathManager::HNQS_CheckKenoCard));
    m_HandleNextQueuedStepChecks.push_back(
        MakeCheck("HNQS_CheckMiniPath", &KenoPathManager::HNQS_CheckMiniPath));
    m_HandleNextQueuedStepChecks.push_back(
        MakeCheck("HNQS_CheckSlotMachine", &KenoPathManager::HNQS_CheckSlotMachine));
}

// A step whose type is empty or unknown counts as blocking too, since advertisements are the one
// exception.
bool KenoPathManager::IsElementTypeBlocking(const std::string& type) {
    Log("IsElementTypeBlocking");
    return type != TYPE_ADVERTISEMENT;
}

std::shared_ptr<Net::LoadPathService> KenoPathManager::CreateLoadPathService() {
    Log("CreateLoadPathService");
    // The schedule id is read when the service is built. Changing m_PathScheduleId before the next
    // load is therefore how the manager switches between the main path and a mini path.
    return Make<Net::LoadKenoPathService>(Gmt(), m_PathScheduleId);
}

bool KenoPathManager::HasIssueWithLoadPathResult(const std::shared_ptr<Net::LoadPathService>& service) {
    // The prompt is raised here as a side effect, while the answer is false in both cases.
    if (service && service->ResponseVO && service->ResponseVO->HadMaintenanceError()) ShowMaintenanceMode();
    return false;
}

bool KenoPathManager::CanSkipAds() {
    Log("CanSkipAds");
    return false;
}

void KenoPathManager::ShowPartialWins() {
    // Keno has no screen for partial wins, so the path simply moves on to the next step.
    ProcessStepInQueue();
}

// An absent element means that nothing is left to play before the draw. The path is closed first,
// then the server is asked again, and the slot machine is offered to fill the time.
void KenoPathManager::HandleNullElement() {
    Log("HandleNullElement");
    HandlePathComplete();
    Make<Keno::CheckKenoPathCommand>()->Execute();
    ShowTimeWaster();
}

void KenoPathManager::HandlePathComplete() {
    BasePathManager::HandlePathComplete();
    Log("HandlePathComplete");
    SendResetKenoProgressBarMessage();
}

// Zeroing both ids also switches off the mini-path completion checks, which need each of them to
// be at least 1.
void KenoPathManager::ResetPath() {
    m_PathScheduleId = 0;
    m_MiniPathSetItemID = 0;
}

void KenoPathManager::InternalHandlePathGameContinuePath() {
    SendKenoHUDHideSubmissionBarMessage();
    // Stays set until HandleProgressUpdated has applied the next progress record.
    m_WasPathGameJustSubmitted = true;
}

void KenoPathManager::ExitToMainMenu() {
    WipeMemory();
    AppContent::Instance()->ShowAppLobby();
}

std::shared_ptr<Data::VideoAdBookendVO> KenoPathManager::CreateAdBookendVO() {
    Log("CreateAdBookendVO");
    auto vo = Make<Data::VideoAdBookendVO>();
    vo->AnimateTimeSeconds = 2.0f;
    vo->Copy = "Keno Copy";
    if (const auto& keno = AppContent::Instance()->KenoController()) vo->Color = keno->CardColor();
    return vo;
}

void KenoPathManager::DisplayErrorAndRedirect() {
    auto vo = Ext::AddHeader(Data::GenericErrorDataVO::Create(), "ERROR", false);
    vo = Ext::AddMessage(vo, "Technical difficulties  - Next Keno Card", false);
    vo = Ext::AddButton(vo, "Back to Choices", Engine::Bound(this, [this] { RedirectAfterIWEError(); }),
                        false, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void KenoPathManager::RedirectAfterIWEError() {
    ClearCurrentStep();
    // An instant-win error on the first load leaves no step to go back to: the lobby instead.
    if (!ActiveElement()) {
        ExitToMainMenu();
        return;
    }
    ShowMiniPath();
}

void KenoPathManager::HandlePathGameRequiresRegistration() {
    const auto& user = AppContent::Instance()->UserData();
    // A player who is already registered needs no modal, so the waiting game is told to carry on
    // at once.
    if (user && user->IsFullRegistered()) {
        Log("HandlePathGameRequiresRegistration - Is already full reg");
        if (m_ActivePathGameController) m_ActivePathGameController->HandlePostRegistrationSuccess();
        return;
    }
    Log("HandlePathGameRequiresRegistration - Not Full Reg");
    // Saved before the modal opens, so the interrupted step is still known when the modal plays
    // out and the base's handler takes over.
    m_RegStoredStep = m_ActiveStep;
    auto modal = Make<Keno::KenoPathRegistrationModalController>();
    if (auto manager = AppContent::Instance()->ContentManager) manager->Show(modal, true);
    m_RegController = modal;
    m_RegToken = modal->OnPlayOutComplete.Add(this, &KenoPathManager::HandleRegControllerPlayoutComplete);
}

void KenoPathManager::ShowMaintenanceMode() {
    if (auto manager = AppContent::Instance()->ContentManager)
        manager->Show(Make<Keno::KenoMaintenancePromptController>(), false);
}

// --- Step checks -----------------------------------------------------------------------------------

std::shared_ptr<Data::PathElementDataVO> KenoPathManager::ActiveElement() const {
    // Null if any link of the chain is missing. Callers test the result once instead of checking
    // the step, its data and its node.
    return m_ActiveStep && m_ActiveStep->Data ? m_ActiveStep->Data->Node : nullptr;
}

namespace {
std::string StepType(const BasePathManager::Step& step) {
    // A missing step, data, node or type gives an empty string, so the type checks can compare
    // without null tests of their own.
    if (!step || !step->Data || !step->Data->Node) return "";
    return step->Data->Node->Type().value_or("");
}
}  // namespace

bool KenoPathManager::MatchesMiniPathComplete(const Step& step) const {
    // A null step or one without an element counts as an end, just like an explicit end-path
    // element.
    const bool endPath = !step || !step->Data || !step->Data->Node || step->Data->Node->IsEndPath();
    // Both ids must be at least 1, which holds only while a mini path is being played. Set item 12
    // with schedule 40 and an empty step matches; schedule -1, as long as no mini path is in
    // progress, does not, and neither do the zeros left by ResetPath.
    return m_MiniPathSetItemID >= 1 && m_PathScheduleId >= 1 && endPath;
}

// Recognises the end but leaves the work to the second chain: HandleNextQueuedStep runs the checks
// where HNQS_CheckMiniPathComplete applies the same test and completes the mini path. Both use
// MatchesMiniPathComplete so that they cannot disagree.
bool KenoPathManager::PS_CheckMiniPathComplete(const Step& step) {
    if (!MatchesMiniPathComplete(step)) return false;
    Log("PS_CheckMiniPathComplete - Success");
    HandleNextQueuedStep();
    return true;
}

bool KenoPathManager::HNQS_CheckMiniPathComplete(const Step& step) {
    if (!MatchesMiniPathComplete(step)) return false;
    Log("HNQS_CheckMiniPathComplete - Success");
    // Takes the end step off the queue before the completion call, so the same step is not met
    // again when the next one arrives.
    m_ActiveStep = GetNextStep();
    CompleteMiniPath();
    return true;
}

bool KenoPathManager::HNQS_CheckScratchCard(const Step& step) {
    if (StepType(step) != TYPE_SCRATCH_CARD) return false;
    Log("HNQS_CheckScratchCard - Success");
    // The step must be active before the screen is prepared, because ShowScratchCard finds its
    // element through ActiveElement. The other type checks keep the same order: compare, take the
    // step, show.
    m_ActiveStep = GetNextStep();
    ShowScratchCard();
    return true;
}

bool KenoPathManager::HNQS_CheckKenoCard(const Step& step) {
    if (StepType(step) != TYPE_KENO_CARD) return false;
    Log("HNQS_CheckKenoCard - Success");
    m_ActiveStep = GetNextStep();
    ShowKenoCard();
    return true;
}

bool KenoPathManager::HNQS_CheckMiniPath(const Step& step) {
    if (StepType(step) != TYPE_MINI_PATH) return false;
    Log("HNQS_CheckMiniPath - Success");
    m_ActiveStep = GetNextStep();
    ShowMiniPath();
    return true;
}

bool KenoPathManager::HNQS_CheckSlotMachine(const Step& step) {
    if (StepType(step) != TYPE_SLOT_MACHINE) return false;
    Log("HNQS_CheckSlotMachine - Success");
    m_ActiveStep = GetNextStep();
    ShowSlotMachine();
    return true;
}

// --- Keno card -------------------------------------------------------------------------------------

void KenoPathManager::ShowKenoCard() {
    Log("ShowKenoCard");
    // Called at the start of each kind of game, since any of them can be the first step of a path.
    TrackPathStart();
    auto element = ActiveElement();
    if (!element) return;
    const std::string banner = element->ContestBannerImagePath().value_or("");
    // The banner is fetched before the card opens, so the contest modal that follows the card
    // finds its image on the element. Without a path there is nothing to wait for.
    if (banner.empty()) {
        LoadKenoPathCard();
        return;
    }
    auto service = Make<Net::DownloadTextureService>(banner);
    // The callback holds the element itself, so the texture ends up on the one it was requested
    // for even if the active step changes during the download. A failed download stops here with
    // the fatal sync screen, and the card is not opened.
    service->Call(
        Engine::Bound(this,
                      [this, element](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                          Log("HandleBannerImageSuccess");
                          if (auto call = args.CastService<Net::DownloadTextureService>())
                              element->SetContestBannerImage(call->Texture);
                          LoadKenoPathCard();
                      }),
        Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
            Log("HandleBannerImageFailure");
            ShowSyncFatalError(args, "HandleBannerImageFailure");
        }));
}

void KenoPathManager::LoadKenoPathCard() {
    Log("LoadKenoPathCard");
    auto element = ActiveElement();
    // Tested again because this can run after a download, and the active step may have been
    // cleared by then.
    if (!element) return;
    WipeMemory();
    auto data = Make<Keno::ViewKenoCardsInitData>(element->GameID(), element->ItemID(), "KenoCard",
                                                  CardsPlayed(), element->NumbersToPick(),
                                                  element->NumbersToPickFrom(), false, TutorialController());
    auto screen = Make<Keno::ViewKenoCardsController>(data);
    // Registered before the sequence runs, so the manager's listeners are in place by the time the
    // screen opens and can raise events.
    SetActivePathGame(screen);
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    // The contest modal is queued behind the card's opening, which makes it appear over the card
    // and not before it.
    sequence->AppendCommand(Make<ShowViewCommand>(screen, CallComplete::OnOpen, true));
    sequence->AppendCommand(
        Make<ShowContestModalCommand>(element->ContestBannerImagePath().value_or(""), "CG_Contests", 0.0f));
    sequence->Execute();
}

// --- Mini path -------------------------------------------------------------------------------------

int32_t KenoPathManager::GetMinipathScheduleId() const {
    // Returns the first mini path marked as in progress. The result is -1 when there is no active
    // element or none of its mini paths has been started.
    if (auto element = ActiveElement())
        for (const auto& miniPath : element->MiniPaths())
            if (miniPath && miniPath->Status == Data::KenoMiniPathElementVO::STATUS_IN_PROGRESS)
                return miniPath->Id;
    return -1;
}

bool KenoPathManager::GetIsInMinipath() const {
    return GetMinipathScheduleId() != -1;
}

void KenoPathManager::ShowMiniPath() {
    Log("ShowMiniPath");
    TrackPathStart();
    auto element = ActiveElement();
    if (!element) return;
    // Remembered here because CompleteMiniPath needs it long after this step has been replaced.
    // Together with a schedule id of at least 1 it marks the manager as being inside a mini path.
    m_MiniPathSetItemID = element->ItemID();
    // -1 until the player has chosen; HandleMiniPathChosen then puts the chosen id in its place.
    m_PathScheduleId = GetMinipathScheduleId();
    // A mini path started earlier is resumed without asking again: the schedule id is already set,
    // so the next load fetches its steps.
    if (GetIsInMinipath()) {
        Log("ShowMiniPath - Already In MiniPath");
        ProcessStepInQueue();
        return;
    }
    Log("ShowMiniPath - Need to choose");
    WipeMemory();
    KenoPathScreens::MiniPathChoicesInit init{element, TutorialController(), {}, 1};
    if (const auto& keno = AppContent::Instance()->KenoController()) {
        init.CardColor = keno->CardColor();
        // The controller counts cards from 0 and the screen from 1, so index 2 is shown as card 3.
        // Without a controller the number stays at the initial 1.
        init.CardNumber = keno->CardIndex() + 1;
    }
    // Unhooks the previous choice screen while its tokens are still at hand; the assignments below
    // overwrite both.
    CleanMiniPathController();
    m_MiniPathChoicesController = KenoPathScreens::ShowMiniPathChoices(init);
    auto screen = m_MiniPathChoicesController;
    if (!screen) return;
    // The order of this list is a contract: CleanMiniPathController removes the listeners by
    // position. Add or move an entry in both places, and adjust the size it tests for.
    m_MiniPathTokens = {
        screen->OnPathChosen().Add(this, &KenoPathManager::HandleMiniPathChosen),
        screen->OnExitToMainMenu().Add(this, &KenoPathManager::HandleMiniPathExitToMainMenu),
        screen->OnExitPathToPreLiveDraw().Add(this, &KenoPathManager::HandleMiniPathExitPathToPreLiveDraw),
        screen->OnExitPathToLiveDraw().Add(this, &KenoPathManager::HandleMiniPathExitPathToLiveDraw),
        screen->OnPlayInComplete().Add(this, &KenoPathManager::HandleMiniPathPlayInComplete)};
}

void KenoPathManager::HandleMiniPathChosen() {
    Log("HandleMiniPathChosen");
    // Read before the cleanup, which lets go of the screen that holds the choice. The id must also
    // be set before ProcessStepInQueue, since it decides which path is loaded.
    if (m_MiniPathChoicesController) m_PathScheduleId = m_MiniPathChoicesController->ChosenMiniPathID();
    AppContent::Instance()->ShowViewLottoLoader();
    CleanMiniPathController();
    ProcessStepInQueue();
}

void KenoPathManager::HandleMiniPathExitToMainMenu() {
    Log("HandleMiniPathExitToMainMenu");
    // Leaving without a choice clears the ids, so the next step is not mistaken for the end of a
    // mini path. The two exits to the draw screens below do the same before they switch.
    ResetPath();
    CleanMiniPathController();
    ExitToMainMenu();
}

void KenoPathManager::HandleMiniPathExitPathToPreLiveDraw() {
    ResetPath();
    CleanMiniPathController();
    ShowPreLiveDrawingView();
}

void KenoPathManager::HandleMiniPathExitPathToLiveDraw() {
    ResetPath();
    CleanMiniPathController();
    ShowLiveDrawingView();
}

void KenoPathManager::HandleMiniPathPlayInComplete() {
    // Ends the "just started" phase that ShowKenoPath opened, once the choice screen has finished
    // its entrance.
    m_DidJustStartOrContinuePath = false;
}

void KenoPathManager::CleanMiniPathController() {
    auto screen = std::move(m_MiniPathChoicesController);
    // The local pointer keeps the screen alive during removal. Five tokens means that the full set
    // was hooked; with fewer, no removal is attempted, and the list is cleared in either case.
    if (screen && m_MiniPathTokens.size() == 5) {
        screen->OnPathChosen().Remove(m_MiniPathTokens[0]);
        screen->OnExitToMainMenu().Remove(m_MiniPathTokens[1]);
        screen->OnExitPathToPreLiveDraw().Remove(m_MiniPathTokens[2]);
        screen->OnExitPathToLiveDraw().Remove(m_MiniPathTokens[3]);
        screen->OnPlayInComplete().Remove(m_MiniPathTokens[4]);
    }
    m_MiniPathTokens.clear();
}

void KenoPathManager::CompleteMiniPath() {
    Log("CompleteMiniPath");
    auto service = Make<Net::CompleteKenoMiniPathService>(Gmt(), m_MiniPathSetItemID);
    service->Call(Engine::Bound(this,
                                [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                                    Log("HandleCompleteMiniPathSuccess");
                                    auto call = args.CastService<Net::CompleteKenoMiniPathService>();
                                    // Under maintenance the ids are kept, so the mini path still
                                    // counts as unfinished. The loader is taken down before the
                                    // prompt goes up.
                                    if (call && call->ResponseVO && call->ResponseVO->HadMaintenanceError()) {
                                        AppContent::Instance()->HideViewLottoLoader();
                                        ShowMaintenanceMode();
                                        return;
                                    }
                                    // Cleared before the next request: the load then asks for the
                                    // main path instead of the finished mini path, and the
                                    // completion checks stop matching.
                                    m_PathScheduleId = 0;
                                    m_MiniPathSetItemID = 0;
                                    GetNextStepFromServer();
                                }),
                  Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                      Log("HandleCompleteMiniPathFailure");
                      // The ids are dropped after a failure too, so an empty step seen later does
                      // not trigger the completion call again.
                      m_PathScheduleId = 0;
                      m_MiniPathSetItemID = 0;
                      ShowSyncFatalError(args, "HandleCompleteMiniPathFailure");
                  }));
}

// --- Scratch card ----------------------------------------------------------------------------------

void KenoPathManager::ShowScratchCard() {
    Log("ShowScratchCard");
    TrackPathStart();
    auto element = ActiveElement();
    if (!element) return;
    auto app = AppContent::Instance();
    // A winning card needs the cash image, which the app keeps once loaded. The first winner waits
    // for it and continues in the callback; later ones go straight on.
    if (element->IsWinner() && !app->IWECashImage()) {
        Log("ShowScratchCard - Need IWE Image");
        // The address is optional at two levels, the prize and its tablet image. If either is
        // missing, an empty string is passed.
        const std::string url =
            element->Prize() && element->Prize()->ImageUrlTablet ? *element->Prize()->ImageUrlTablet : "";
        app->LoadIWECashImage(url, Engine::Bound(this, [this] { ActualShowScratchCard(); }));
        return;
    }
    ActualShowScratchCard();
}

namespace {
std::shared_ptr<Data::ScratchCardConfigVO> ReadScratchConfig(
    const std::shared_ptr<Data::PathElementDataVO>& element) {
    auto config = Make<Data::ScratchCardConfigVO>();
    try {
        // An element without configuration is read as an empty JSON object. Unparsable text is
        // logged and swallowed, so the caller still gets a non-null object and the card can open
        // with whatever was read.
        config->Serialization()->DeserializeFromJSONString(element->ConfigData().value_or("{}"));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Unreadable scratch-card configuration: ") + e.what());
    }
    return config;
}
// Lists the images that are present and not empty. Loading and releasing both go through this
// function, which keeps the two sets equal.
std::vector<std::string> ScratchImages(const Data::ScratchCardConfigVO& config) {
    std::vector<std::string> images;
    // Walks over pointers to the optional paths, so just the strings that are used get copied.
    for (const auto* path : {&config.CardBackgroundPath, &config.CardLogoPath, &config.ScratchBackgroundPath,
                             &config.ScratchForegroundPath})
        if (*path && !(*path)->empty()) images.push_back(**path);
    return images;
}
}  // namespace

void KenoPathManager::ActualShowScratchCard() {
    Log("ActualShowScratchCard");
    auto element = ActiveElement();
    if (!element) return;
    // Kept beside the element because the images are released after the card has played out, when
    // another step may already be active.
    m_LastScratchConfig = ReadScratchConfig(element);
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    if (const auto& textures = AppContent::Instance()->TextureManager())
        for (const auto& image : ScratchImages(*m_LastScratchConfig))
            sequence->AppendCommand(textures->LoadTexture(image, "CG_KenoScratchCards"));
    sequence->OnComplete().Add(this, &KenoPathManager::HandleLoadScratchAssetsOnComplete);
    sequence->Execute();
}

void KenoPathManager::HandleLoadScratchAssetsOnComplete() {
    auto screen = GetScratchCardForPath();
    // No element means that the step went away while the images were loading, so there is nothing
    // to hook or register.
    if (!screen) return;
    screen->OnPlayOutComplete().Add(this, &KenoPathManager::HandleScratchCardPlayoutComplete);
    SetActivePathGame(screen);
}

std::shared_ptr<Path::ViewPathGameController> KenoPathManager::GetScratchCardForPath() {
    auto element = ActiveElement();
    if (!element) return nullptr;
    WipeMemory();
    auto data = Make<Scratch::ViewScratchCardInitData>(element->GameID(), element->ItemID(),
                                                       "CG_KenoScratchCards", false);
    data->IsWinner = element->IsWinner();
    // Parsed afresh, so the screen gets its own object. Whatever the screen does to it cannot
    // alter m_LastScratchConfig, from which the images are released.
    data->ConfigVO = ReadScratchConfig(element);
    data->Prizes = element->Prizes();
    data->Prize = element->Prize();
    data->WasAutoClaimed = element->AutoClaim();
    data->TrackingName = element->LeanplumTrackingName().value_or("");
    data->AssetBundleData = element->AssetBundleData().value_or("");
    data->AssetBundlePrefix = element->AssetBundlePrefix().value_or("");
    data->IWEPrizeVO = element->IWEPrizeVO();
    data->SubmissionURL = "api/1.0/keno/play-bonus-game";
    data->TrackingScratchCardSuccess = m_TrackingScratchCardSuccess;
    data->TrackingScratchCardSuccessCatchAll = m_TrackingScratchCardSuccessCatchAll;
    data->TrackingScratchCardFailure = m_TrackingScratchCardFailure;
    data->TrackingPathGameError = m_TrackingPathGameError;
    return Scratch::ViewScratchCardControllerNew::ShowGame(data);
}

void KenoPathManager::HandleScratchCardPlayoutComplete(Engine::Object* sender, const Engine::EventArgs&) {
    // No token was stored for this listener, so it is removed from the sender by owner and method.
    // A sender of another type is skipped, and the images are still released.
    if (auto* screen = dynamic_cast<Path::ViewPathGameController*>(sender))
        screen->OnPlayOutComplete().Remove(this, &KenoPathManager::HandleScratchCardPlayoutComplete);
    if (!m_LastScratchConfig) return;
    if (const auto& textures = AppContent::Instance()->TextureManager())
        for (const auto& image : ScratchImages(*m_LastScratchConfig))
            textures->ReleaseTexture(image);
}

// --- Slot machine ----------------------------------------------------------------------------------

void KenoPathManager::ShowSlotMachine() {
    Log("ShowSlotMachine");
    TrackPathStart();
    auto element = ActiveElement();
    if (!element) return;
    WipeMemory();
    // Kept for the release step, which happens after the game has closed and the active step may
    // have moved on.
    m_LastSlotConfig = element->SlotMachine();
    auto sequence = Make<Tarsil::Command::SequentialCommand>();
    const auto& textures = AppContent::Instance()->TextureManager();
    if (textures && m_LastSlotConfig) {
        // The braced list copies the two paths, and empty ones are left out of the load.
        for (const auto& image : {m_LastSlotConfig->BackgroundPath, m_LastSlotConfig->LogoPath})
            if (!image.empty()) sequence->AppendCommand(textures->LoadTexture(image, "CG_KenoSlotMachines"));
    }
    sequence->OnComplete().Add(this, &KenoPathManager::HandleLoadSlotsAssetsSequenceOnComplete);
    sequence->Execute();
}

void KenoPathManager::HandleLoadSlotsAssetsSequenceOnComplete() {
    auto element = ActiveElement();
    // Checked again after the asynchronous load, because the active step may have changed since
    // ShowSlotMachine started it.
    if (!element || !element->SlotMachine()) return;
    auto screen = KenoPathScreens::MakeSlotMachine({element->GameID(), element->ItemID(),
                                                    "CG_KenoSlotMachines", element->SlotMachine(),
                                                    element->SlotMachineNumberOfSpins(), false});
    // Held as a member because the game's screen comes from this controller; it is let go when the
    // game has played out.
    m_PathSlotsController = screen;
    if (!screen) return;
    auto game = screen->PathGame();
    // Hooked before Show, so a play-out that follows quickly is not missed.
    if (game) game->OnPlayOutComplete().Add(this, &KenoPathManager::HandleSlotMachineOnPlayoutComplete);
    screen->Show();
    SetActivePathGame(game);
}

void KenoPathManager::HandleSlotMachineOnPlayoutComplete(Engine::Object* sender, const Engine::EventArgs&) {
    if (auto* screen = dynamic_cast<Path::ViewPathGameController*>(sender))
        screen->OnPlayOutComplete().Remove(this, &KenoPathManager::HandleSlotMachineOnPlayoutComplete);
    // Released before the test for the slot configuration, so the controller goes even when there
    // are no images to give back.
    m_PathSlotsController.reset();
    if (!m_LastSlotConfig) return;
    if (const auto& textures = AppContent::Instance()->TextureManager()) {
        textures->ReleaseTexture(m_LastSlotConfig->BackgroundPath);
        textures->ReleaseTexture(m_LastSlotConfig->LogoPath);
    }
}

// --- Time waster -----------------------------------------------------------------------------------

void KenoPathManager::ShowTimeWaster() {
    auto app = AppContent::Instance();
    // The loader is still up from the search for the next step, and no game screen is coming to
    // replace it.
    app->HideViewLottoLoader();
    CleanTimeWasterHUD();
    // The bar goes up before the machine has been requested. Its play mode starts after a machine
    // arrives, so the failure path has to take it down itself.
    m_TimeWasterHUDController = KenoPathScreens::ShowTimeWasterHUD();
    auto service = Make<Net::GetSlotMachineService>(Gmt());
    service->Call(Engine::Bound(this,
                                [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs& args) {
                                    HandleGetSlotMachineServiceSuccess(args);
                                }),
                  Engine::Bound(this, [this](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                      HandleGetSlotMachineServiceFailure();
                  }));
}

void KenoPathManager::HandleGetSlotMachineServiceSuccess(const Tarsil::Net::RESTServiceEventArgs& args) {
    auto call = args.CastService<Net::GetSlotMachineService>();
    auto machine = call && call->ResponseVO ? call->ResponseVO->SlotMachineVO : nullptr;
    // An accepted answer without a machine (maintenance, live drawing) is the call's failure.
    if (!machine) {
        HandleGetSlotMachineServiceFailure();
        return;
    }
    WipeMemory();
    // Removes the listeners of an earlier machine while its controller is still held; the next
    // assignment replaces it.
    CleanTimeWasterSlots();
    // The machine's images go to the keno slot machines' cache group: the app registers no group
    // named "SlotMachine", and a machine themed on a missing group never loads.
    m_TimeWasterSlotsController = KenoPathScreens::MakeSlotMachine(
        {machine->Id, machine->Id, TIME_WASTER_THEME_CACHE_GROUP, machine, -1, true});
    auto screen = m_TimeWasterSlotsController;
    if (!screen) return;
    auto game = screen->PathGame();
    // Position matters: entry 0 is the exit listener on the controller and entry 1, present only
    // if there is a game, is the one on the game. The cleanup relies on a size of 2 to know that
    // both were added.
    m_TimeWasterSlotsTokens.push_back(
        screen->OnExitCasualSlots().Add(this, &KenoPathManager::HandleTimeWasterOnSubmitScore));
    if (game)
        m_TimeWasterSlotsTokens.push_back(game->OnPathGameExitToPreLiveDraw.Add(
            this, &KenoPathManager::HandleTimeWasterOnExitToPreLiveDraw));
    SetActivePathGame(game);
    screen->Show();
    if (m_TimeWasterHUDController) {
        m_TimeWasterPlayToken = m_TimeWasterHUDController->OnPlayClicked().Add(
            this, &KenoPathManager::HandleTimeWasterHUDOnPlayClicked);
        m_TimeWasterHUDController->StartPlayMode();
    }
}

void KenoPathManager::HandleTimeWasterHUDOnPlayClicked() {
    // Unhooks and forgets the bar without calling Close on it, unlike the failure and pre-draw
    // routes.
    CleanTimeWasterHUD();
}

void KenoPathManager::HandleGetSlotMachineServiceFailure() {
    // The bar's play-now button comes only with a machine; left up, it would dim the lobby for good.
    if (m_TimeWasterHUDController) {
        // Close comes first because CleanTimeWasterHUD gives up the pointer.
        m_TimeWasterHUDController->Close();
        CleanTimeWasterHUD();
    }
    auto vo = Ext::AddHeader(Data::GenericErrorDataVO::Create(), CopyConstants::CP_KENO_ALERT_HEADER, true);
    vo = Ext::AddMessage(vo, CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
    vo = Ext::AddButton(vo, Copy("CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY"), nullptr, false, true);
    AppContent::Instance()->ShowGenericError(vo, std::string(NOTIFICATION_GROUP));
    ExitToMainMenu();
}

// Takes down the bar alone. The slot controller and its exit listener stay until
// CleanTimeWasterSlots runs.
void KenoPathManager::HandleTimeWasterOnExitToPreLiveDraw() {
    if (m_TimeWasterSlotsController) {
        if (auto game = m_TimeWasterSlotsController->PathGame(); game && m_TimeWasterSlotsTokens.size() == 2)
            game->OnPathGameExitToPreLiveDraw.Remove(m_TimeWasterSlotsTokens[1]);
    }
    if (m_TimeWasterHUDController) {
        m_TimeWasterHUDController->Close();
        CleanTimeWasterHUD();
    }
}

void KenoPathManager::HandleTimeWasterOnSubmitScore() {
    // The listeners are removed before the active game is cleaned and the lobby opened, so nothing
    // raised during the switch comes back to this manager through them.
    CleanTimeWasterSlots();
    CleanActivePathGame();
    ExitToMainMenu();
}

// Detaches from the bar but does not close it; a caller that wants it off the screen must call
// Close beforehand. Safe to call when there is no bar.
void KenoPathManager::CleanTimeWasterHUD() {
    auto hud = std::move(m_TimeWasterHUDController);
    if (hud && m_TimeWasterPlayToken) hud->OnPlayClicked().Remove(m_TimeWasterPlayToken);
    m_TimeWasterPlayToken = 0;
}

void KenoPathManager::CleanTimeWasterSlots() {
    // The local pointer keeps the controller alive until its listeners are gone, while the member
    // is already null for anything that re-enters.
    auto screen = std::move(m_TimeWasterSlotsController);
    if (screen && !m_TimeWasterSlotsTokens.empty()) {
        screen->OnExitCasualSlots().Remove(m_TimeWasterSlotsTokens[0]);
        // The game is asked for again instead of being stored, and its listener is removed only if
        // a second token shows that it was added.
        if (auto game = screen->PathGame(); game && m_TimeWasterSlotsTokens.size() == 2)
            game->OnPathGameExitToPreLiveDraw.Remove(m_TimeWasterSlotsTokens[1]);
    }
    m_TimeWasterSlotsTokens.clear();
}

}  // namespace Vexlo::Lotto::Manager
