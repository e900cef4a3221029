/*
 * Declares the runner of a keno path and the state it holds between calls. A clock part works out
 * the time to the next draw and keeps it as a LiveDrawState; an alert part turns notice records
 * into popups and drawing screens; a path part checks steps and opens cards, mini-paths, scratch
 * cards and slot machines. The parts meet in shared fields such as the view state, the draw times
 * and the pending handles. Screens are reached through the KenoPathScreens interfaces, so this
 * class holds views of them together with the listener tokens for their events.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "devtools/legacy/BasePathManager.h"
#include "devtools/legacy/KenoPathScreens.h"
#include "engine/core/Color.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Game {
// Named without a definition here, as shared_ptr members and references compile with incomplete
// types. A source file that looks inside one of these classes has to include its real header
// first.
class SlotMachineVO;
}
namespace Vexlo::Keno {
class ITutorialController;
}
namespace Vexlo::Lotto::Data {
class CheckKenoPathSRVO;
class KenoLiveDrawNotificationVO;
class KenoLiveDrawVO;
class LoadKenoDrawingSRVO;
class ProgressBarElementVO;
class ScratchCardConfigVO;
class GenericErrorDataVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::UI {
class GenericErrorController;
}

namespace Vexlo::Lotto::Manager {

class DateTimeEvent;
class DateTimeEventManager;

// The older keno path runner. The app context makes one at every start; what runs of it there is its
// scheduler and the check on every resume. The rest (draw clock, alerts, drawing screens, path
// steps) is carried complete for the keno path it once drove.
class KenoPathManager : public BasePathManager {
public:
    // Where the draw clock stands. Undefined is the value a new manager starts with, so it has to
    // be handled as a real case until a state has been set.
    enum class LiveDrawState : int32_t {
        Undefined = 0,
        PreDrawCountown = 1,
        PreDrawWarning = 2,
        LiveDraw = 3
    };
    // What the player is being shown, kept apart from LiveDrawState because the clock can move on
    // while a notice or a view is still open.
    enum class ViewState : int32_t {
        Waiting = 0,
        PreLiveDrawNotification = 1,
        LiveDrawNotification = 2,
        PreLiveDrawView = 3,
        LiveDrawView = 4
    };

    // These are character arrays, so compare them with a std::string. Using == between one of them
    // and a plain char pointer would compare addresses, not text.
    static constexpr char TYPE_KENO_CARD[] = "kenoCard";
    static constexpr char TYPE_SLOT_MACHINE[] = "slotMachine";
    static constexpr char TYPE_MINI_PATH[] = "miniPath";
    static constexpr char NOTIFICATION_GROUP[] = "UGUI KENO NOTIFICATION";
    static constexpr char TIME_WASTER_THEME_CACHE_GROUP[] = "CG_KenoSlotMachines";
    static constexpr char CATCHALL_SCRATCHCARDCOMPLETE[] = "CATCHALL_SCRATCHCARDCOMPLETE";
    static constexpr float CHECK_FOR_LIVE_DRAW_COMPLETE_INTERVAL = 6.0f;

    // Makes the manager, builds its chains and hooks it to the app's resume.
    static std::shared_ptr<KenoPathManager> Create();
    KenoPathManager();

    // --- Draw clock ---
    void UpdateKenoState(const std::shared_ptr<Data::CheckKenoPathSRVO>& response);
    // Static, so it has no instance whose m_OffsetFromServerTimeMillis it could read directly.
    static Tarsil::System::DateTime GetServerAccurateUTCNow();
    // Const, so it works the state out without storing it. Keeping the result takes a separate
    // call to SetCurrentLiveDrawState.
    LiveDrawState GetCurrentStateFromTime() const;
    void UpdateKenoTime();
    void CheckForLiveDrawCompletion();
    bool HasKenoPathErrors(const std::shared_ptr<Data::CheckKenoPathSRVO>& vo);

    LiveDrawState CurrentLiveDrawState() const { return m_CurrentLiveDrawState; }
    void SetCurrentLiveDrawState(LiveDrawState value);
    static const char* StateName(LiveDrawState state);

    // A write to these public fields runs no code of the manager, so nobody is told of the change.
    ViewState CurrentViewState = ViewState::Waiting;
    Engine::Color CurrentKenoColor;
    int32_t CurrentCardIndex = 0;
    // Both start at 0, which is also the value for a draw that is due now. Before the clock has
    // been updated, 0 therefore says nothing about the draw.
    float SecondsUntilNextDrawWarning = 0;
    float SecondsUntilNextDraw = 0;
    bool IsCashTimeActive() const { return m_IsCashTimeActive; }
    Tarsil::System::DateTime NextDrawTimeLocal() const { return m_NextDrawTimeLocal; }
    Tarsil::System::DateTime NextDrawWarningTimeUTC() const { return m_NextDrawWarningTimeUTC; }
    Tarsil::System::DateTime NextDrawTimeUTC() const { return m_NextDrawTimeUTC; }
    // This getter and the two below return references to the members. Copy the shared_ptr to keep
    // an event alive across a call that may replace the member, since the reference would then
    // show the new one.
    const std::shared_ptr<DateTimeEvent>& KenoDrawWarningEvent() const { return m_KenoDrawWarningEvent; }
    const std::shared_ptr<DateTimeEvent>& KenoDrawEvent() const { return m_KenoDrawEvent; }
    const std::shared_ptr<DateTimeEventManager>& EventManager() const { return m_KenoEventManager; }
    uint32_t PendingPoll() const { return m_CheckLiveDrawStatusHandle; }
    int32_t CardsPlayed() const;
    // Not const, unlike the getters above, so a call may change the manager. The member behind it
    // starts null.
    std::shared_ptr<Keno::ITutorialController> TutorialController();

    // --- Messages ---
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;
    void SendPreDrawCountdownMessage();
    void SendPreLiveDrawMessage();
    void SendLiveDrawMessage();
    void SendKenoHUDHideSubmissionBarMessage();
    void SendResetKenoProgressBarMessage();
    void SendShowKenoProgressBarMessage() {}

    // --- Progress ---
    static bool GetIsItemUnlocked(int32_t i,
                                  const std::vector<std::shared_ptr<Data::ProgressBarElementVO>>& items);
    void UpdateCurrentMinipathUnlockedState();
    Engine::Color GetKenoColorForCard(int32_t cardIndex) const;

    // --- Alerts and drawing screens ---
    void ShowPreliveDrawingNotification(const std::shared_ptr<Data::KenoLiveDrawNotificationVO>& record);
    void ShowLiveDrawNotification(const std::shared_ptr<Data::KenoLiveDrawNotificationVO>& record);
    // The two notice messages' data is the notice record.
    void HandleShowPreLiveDrawNotificationMessage(const Mediator::MessageData& data);
    void HandleShowShowLiveDrawNotificationMessage(const Mediator::MessageData& data);
    std::shared_ptr<Data::GenericErrorDataVO> ConfigureDataVO(
        const std::shared_ptr<Data::KenoLiveDrawNotificationVO>& record,
        std::function<void()> redirectCallback);
    void CleanupLiveDrawNotificationController();
    void ShowPreLiveDrawingView();
    void ShowLiveDrawingView();
    void ShowLiveDrawingView(const std::shared_ptr<Data::KenoLiveDrawVO>& record);
    // Needs the loaded drawing as well as the record. The two ShowLiveDrawingView overloads take
    // no such response, so this is the step for when a load has delivered one.
    void ActualShowLiveDrawing(const std::shared_ptr<Data::LoadKenoDrawingSRVO>& response,
                               const std::shared_ptr<Data::KenoLiveDrawVO>& record);
    // Resets the view state alone. Draw times, events, notices and pending handles stay as they
    // are, so a caller that wants those cleared must do it separately.
    void ResetKenoPathForNextDraw() { CurrentViewState = ViewState::Waiting; }
    const std::shared_ptr<UI::GenericErrorController>& LiveDrawNotificationController() const {
        return m_LiveDrawNotificationController;
    }
    uint32_t PendingAutoRedirect() const { return m_PendingLiveDrawNotificationControllerClose; }

    // --- Path steps ---
    void ShowKenoPath();
    void ShowKenoPath(int32_t pathGameScheduleId);
    void ProcessStepInQueue() override;
    bool HasTimeForActivities() const;
    void ShowTimeWaster();
    void ShowMaintenanceMode();
    int32_t MiniPathSetItemID() const { return m_MiniPathSetItemID; }
    int32_t GetMinipathScheduleId() const;
    bool GetIsInMinipath() const;
    // This getter and the two below can give null: the members start empty, and the calls in
    // KenoPathScreens return null when a slot is empty or no content manager exists. Test the
    // result before use.
    const std::shared_ptr<KenoPathScreens::IMiniPathChoicesScreen>& MiniPathChoices() const {
        return m_MiniPathChoicesController;
    }
    const std::shared_ptr<KenoPathScreens::ITimeWasterHUD>& TimeWasterHUD() const {
        return m_TimeWasterHUDController;
    }
    const std::shared_ptr<KenoPathScreens::ISlotMachineScreen>& TimeWasterSlots() const {
        return m_TimeWasterSlotsController;
    }

protected:
    // A virtual call made from a base constructor would not reach this override, because the
    // derived part does not exist yet. Setup that relies on it has to run on a finished object.
    void Init() override;
    std::string ClassName() const override { return "KenoPathManager"; }
    void DisposeSelf() override;

    void DisplayErrorAndRedirect() override;
    void ExitToMainMenu() override;
    void RedirectAfterIWEError() override;
    void PopulatePSChecks() override;
    void PopulateHNQSChecks() override;
    bool IsElementTypeBlocking(const std::string& type) override;
    std::shared_ptr<Net::LoadPathService> CreateLoadPathService() override;
    void HandlePathSpecificLoadPathFailure() override {}
    void HandleProgressUpdated() override;
    bool CanSkipAds() override;
    void HandleNullElement() override;
    std::shared_ptr<Data::VideoAdBookendVO> CreateAdBookendVO() override;
    void HandlePathComplete() override;
    bool HasIssueWithLoadPathResult(const std::shared_ptr<Net::LoadPathService>& service) override;
    void ShowPartialWins() override;
    void HandlePathGameRequiresRegistration() override;
    void ResetPath() override;
    void InternalHandlePathGameContinuePath() override;
    // Leaving a path game for the draw goes through the same public methods as a direct call, so a
    // change to those methods also changes these exits. The live exit picks the overload without a
    // record.
    void InternalHandlePathGameOnExitToPreLiveDraw() override { ShowPreLiveDrawingView(); }
    void InternalHandlePathGameOnExitToLiveDraw() override { ShowLiveDrawingView(); }
    // Once a game has played in, the path no longer counts as just started or continued. Readers
    // of the flag see false from here until it is set again.
    void InternalHandlePathGamePlayInComplete() override { m_DidJustStartOrContinuePath = false; }

private:
    // A redirect button's action: the notice's own callback, then, unless the notice overrides the
    // flow, the manager's redirect.
    struct RedirectAction {
        // Weak, so a stored action does not keep its notice alive. It has to be locked before use
        // and gives null once the last owner has let go.
        std::weak_ptr<Data::KenoLiveDrawNotificationVO> notificationVO;
        std::function<void()> redirectCallback;
        // Takes nothing and returns nothing, so the struct fits a std::function<void()>, the type
        // of the values in m_RedirectActionLookup. Copies carry their own callback but watch the
        // same notice.
        void operator()() const;
    };

    void LiveDrawHandleOnAppResumed();
    void HandleOnAppResumedLoaderShown();
    void HandleAppResumedCheckPathCommandOnComplete(Engine::Object* sender, const Engine::EventArgs& args);
    void HandleKenoDrawWarningEventOnComplete();
    void HandleKenoDrawEventOnUpdate();
    void HandleKenoDrawEventOnComplete();
    void DoCheckForLiveDrawCompletion();
    void HandleDCheckForLiveDrawCompleteOnComplete(Engine::Object* sender, const Engine::EventArgs& args);
    void TrackKenoLivedrawStart();
    void TrackKenoLivedrawPopupDisplayed();
    void TrackKenoLivedrawSkip();
    void HandleShowPreLiveDrawNotificationAutoRedirect();
    void CancelAutoRedirect();
    void HandleLiveDrawingPlayOutComplete();
    void CleanLiveDrawListeners();
    void HandleLoadKenoDrawingFailure(const Tarsil::Net::RESTServiceEventArgs& args);

    // The checks share one signature, a Step in and a bool out, so a chain can hold them side by
    // side. MatchesMiniPathComplete is const and can be asked without changing the manager.
    bool PS_CheckMiniPathComplete(const Step& step);
    bool HNQS_CheckMiniPathComplete(const Step& step);
    bool HNQS_CheckScratchCard(const Step& step);
    bool HNQS_CheckKenoCard(const Step& step);
    bool HNQS_CheckMiniPath(const Step& step);
    bool HNQS_CheckSlotMachine(const Step& step);
    bool MatchesMiniPathComplete(const Step& step) const;

    std::shared_ptr<Data::PathElementDataVO> ActiveElement() const;
    void ShowKenoCard();
    void LoadKenoPathCard();
    void ShowMiniPath();
    void HandleMiniPathChosen();
    void HandleMiniPathExitToMainMenu();
    void HandleMiniPathExitPathToPreLiveDraw();
    void HandleMiniPathExitPathToLiveDraw();
    void HandleMiniPathPlayInComplete();
    void CleanMiniPathController();
    void CompleteMiniPath();
    void ShowScratchCard();
    void ActualShowScratchCard();
    void HandleLoadScratchAssetsOnComplete();
    std::shared_ptr<Path::ViewPathGameController> GetScratchCardForPath();
    void HandleScratchCardPlayoutComplete(Engine::Object* sender, const Engine::EventArgs& args);
    void ShowSlotMachine();
    void HandleLoadSlotsAssetsSequenceOnComplete();
    void HandleSlotMachineOnPlayoutComplete(Engine::Object* sender, const Engine::EventArgs& args);
    void HandleGetSlotMachineServiceSuccess(const Tarsil::Net::RESTServiceEventArgs& args);
    void HandleGetSlotMachineServiceFailure();
    void HandleTimeWasterOnExitToPreLiveDraw();
    void HandleTimeWasterOnSubmitScore();
    void HandleTimeWasterHUDOnPlayClicked();
    void CleanTimeWasterHUD();
    void CleanTimeWasterSlots();

    // MinValue marks a time not yet stored. It is earlier than any real time, so a comparison made
    // too soon would read as a draw long past.
    Tarsil::System::DateTime m_NextDrawTimeLocal = Tarsil::System::DateTime::MinValue;
    // Compare UTC times with UTC only. In a zone two hours ahead, a draw at 18:00 UTC is 20:00
    // local, and testing the local value against a UTC clock would place it two hours late.
    Tarsil::System::DateTime m_NextDrawWarningTimeUTC = Tarsil::System::DateTime::MinValue;
    Tarsil::System::DateTime m_NextDrawTimeUTC = Tarsil::System::DateTime::MinValue;
    int32_t m_MiniPathSetItemID = 0;
    std::shared_ptr<KenoPathScreens::IMiniPathChoicesScreen> m_MiniPathChoicesController;
    // The choices screen offers five events and a token stands for one listener, hence a list.
    // Remove the listeners through their own events before dropping the screen, or a late event
    // still calls into the manager.
    std::vector<Engine::ListenerToken> m_MiniPathTokens;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_CheckLiveDrawStatusHandle = 0;
    bool m_DebugForceTutorial = false;
    std::shared_ptr<Keno::ITutorialController> m_TutorialController;
    LiveDrawState m_CurrentLiveDrawState = LiveDrawState::Undefined;
    bool m_IsCashTimeActive = false;
    std::shared_ptr<KenoPathScreens::ILiveDrawingScreen> m_ViewLiveDrawingController;
    Engine::ListenerToken m_LiveDrawingToken = 0;
    // A copy for this instance, so the interval can be altered without touching the shared
    // constant.
    float m_CheckForLiveDrawCompleteInterval = CHECK_FOR_LIVE_DRAW_COMPLETE_INTERVAL;
    std::shared_ptr<DateTimeEventManager> m_KenoEventManager;
    std::shared_ptr<DateTimeEvent> m_KenoDrawWarningEvent;
    // Milliseconds, while the countdown fields above are in seconds. An offset of 2500 is 2.5
    // seconds, so divide by 1000 before combining them.
    double m_OffsetFromServerTimeMillis = 0;
    std::shared_ptr<DateTimeEvent> m_KenoDrawEvent;
    std::shared_ptr<KenoPathScreens::ITimeWasterHUD> m_TimeWasterHUDController;
    Engine::ListenerToken m_TimeWasterPlayToken = 0;
    std::shared_ptr<KenoPathScreens::ISlotMachineScreen> m_TimeWasterSlotsController;
    std::vector<Engine::ListenerToken> m_TimeWasterSlotsTokens;
    bool m_DidJustStartOrContinuePath = false;
    std::shared_ptr<Data::KenoLiveDrawNotificationVO> m_LiveDrawNotificationVO;
    std::shared_ptr<UI::GenericErrorController> m_LiveDrawNotificationController;
    Engine::ListenerToken m_NotificationClosedToken = 0;
    uint32_t m_PendingLiveDrawNotificationControllerClose = 0;
    // Keys are ordered by pointer, not by content: two records with equal fields are two entries,
    // and a lookup needs the very same record object. Each entry also owns its notice until it is
    // erased, which is a reason for RedirectAction to hold only a weak pointer.
    std::map<std::shared_ptr<Data::KenoLiveDrawNotificationVO>, std::function<void()>> m_RedirectActionLookup;
    std::shared_ptr<Data::ScratchCardConfigVO> m_LastScratchConfig;
    std::shared_ptr<::Vexlo::Lotto::Game::SlotMachineVO> m_LastSlotConfig;
    // Has the same interface as m_TimeWasterSlotsController but is held separately, so cleaning up
    // the time waster's machine need not touch the one that belongs to the path.
    std::shared_ptr<KenoPathScreens::ISlotMachineScreen> m_PathSlotsController;
    // Needed to unhook from the app's resume. A listener left behind could be called after the
    // manager is gone.
    Engine::ListenerToken m_ResumeToken = 0;
};

}  // namespace Vexlo::Lotto::Manager
