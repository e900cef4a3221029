/*
 * Holds the state and control flow shared by managers that walk a player through path steps: a
 * queue, the active step, two chains of named checks, and listener tokens for the screens and ads
 * in play. ProcessStepInQueue is the way in. A process check may pass control to
 * HandleNextQueuedStep, and a next-step check that claims a step takes it from the queue, makes it
 * active and opens its screen. Subclasses fill in the pure virtual hooks, such as the service that
 * loads a step and what happens when a step has no element.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/IMediatorClient.h"
#include "assets/services/MediatorPriority.h"
#include "assets/services/MessageHandler.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/net/RESTServiceEventArgs.h"

namespace Engine {
class Texture2D;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::Ads::Handle {
class WaterfallHandle;
}
namespace Tarsil::AssetManagement {
class LibraryHandle;
}
namespace Vexlo::Lotto::Data {
class DownloadedPathStepVO;
class ProgressBarVO;
class VideoAdBookendVO;
}  // namespace Vexlo::Lotto::Data
namespace Vexlo::Lotto::Net {
class LoadPathService;
}
namespace Vexlo::Lotto::Path {
class ViewPathGameController;
}
namespace Vexlo::Lotto::UI {
class AbstractModalController;
}

namespace Vexlo::Lotto::Manager {

// The older, server-driven path runner: fetches one step at a time, queues the steps, decides
// through two ordered chains of checks what each one means, and hooks itself to the path-game
// screen on show. Made through a subclass's factory, which runs Init: the chains are built there so
// that the populate calls reach the subclass.
class BasePathManager : public Tarsil::Core::TAbstractDisposable, public Mediator::IMediatorClient {
public:
    using Step = std::shared_ptr<Data::DownloadedPathStepVO>;
    // Test and action in one: a check that recognises the step does its work before it returns
    // true, and one that returns false should have changed nothing. Position in the chain
    // therefore matters wherever two checks could match the same step.
    struct PathCheck {
        std::string Name;
        std::function<bool(const Step&)> Check;
    };

    static constexpr char TYPE_ADVERTISEMENT[] = "advertisement";
    static constexpr char TYPE_SCRATCH_CARD[] = "scratchCard";
    static constexpr char ERROR_FATAL_LOADING_STEP[] = "Fatal Loading next step in Lotto Path";
    static constexpr char ERROR_FATAL_LOADING_CHECK_REG[] = "Fatal Loading Check Reg in Path";

    // The managers' diagnostic form: "<color=#FF00FF>[{class}] - {tag}</color>".
    static std::string FormatLog(const std::string& className, const std::string& tag);
    void Log(const std::string& tag) const;

    Mediator::MediatorPriority Priority() const override { return Mediator::MediatorPriority::PathManager; }
    bool SendMessage(Mediator::IMediator& mediator, const std::string& message,
                     const Mediator::MessageData& data) override;
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData& data) override;

    int32_t PathGameScheduleId() const { return m_PathScheduleId; }
    const std::shared_ptr<Data::ProgressBarVO>& ProgressBar() const { return m_StoredProgess; }
    bool IsPathActive() const { return m_IsPathActive; }
    const std::vector<PathCheck>& ProcessStepChecks() const { return m_ProcessStepInQueueChecks; }
    const std::vector<PathCheck>& NextQueuedStepChecks() const { return m_HandleNextQueuedStepChecks; }
    // The queue is held by pointer and may not exist yet, so a null queue counts as 0, the same as
    // an empty one.
    size_t QueuedSteps() const { return m_StepQueue ? m_StepQueue->size() : 0; }
    // Returns a reference to the member, which changes as the path advances. Copy the pointer to
    // hold on to one particular step.
    const Step& ActiveStep() const { return m_ActiveStep; }
    const std::shared_ptr<Path::ViewPathGameController>& ActivePathGame() const {
        return m_ActivePathGameController;
    }
    bool IsWatchingAd() const { return m_IsWatchingAd; }
    const std::string& TrackingScratchCardSuccessCatchAll() const {
        return m_TrackingScratchCardSuccessCatchAll;
    }
    const std::string& TrackingPathStart() const { return m_TrackingPathStart; }

    // Virtual so that a subclass can put a condition in front of each advance. The keno manager
    // diverts to its pre-draw screen here when too little time is left.
    virtual void ProcessStepInQueue();
    void GetNextStepFromServer();
    Step PeekNextStep() const;
    // Next-step checks call this after they have claimed a step and store the result in
    // m_ActiveStep. A check that declines must leave the queue alone for the checks after it.
    Step GetNextStep();
    void ClearCurrentStep();
    virtual void SetActivePathGame(const std::shared_ptr<Path::ViewPathGameController>& screen);
    virtual void CleanActivePathGame();
    void TrackPathStart();
    void CleanPendingLibraryHandles();
    // Handlers of path-game and library events that the manager does not hook.
    void HandlePathGameComplete();
    void HandlePathGameRequiresExternalSubmit();
    void HandleLibraryHandleDownloadToDiskComplete();

protected:
    // Building the chains has to wait until a shared pointer owns the object. MakeCheck takes
    // weak_from_this, which is empty during construction, and a check bound to an empty reference
    // would answer false for good.
    BasePathManager();

    // Logs, makes the update handle and builds both chains (the populate calls reach the subclass).
    virtual void Init();
    virtual std::string ClassName() const = 0;

    virtual void HandleIWEError();
    virtual void HandleMinipathIWEError();
    virtual void DisplayErrorAndRedirect();
    virtual void ExitToMainMenu() = 0;
    virtual void RedirectAfterIWEError() = 0;
    virtual void PopulatePSChecks() = 0;
    virtual void PopulateHNQSChecks() = 0;
    virtual bool IsElementTypeBlocking(const std::string& type) = 0;
    virtual std::shared_ptr<Net::LoadPathService> CreateLoadPathService() = 0;
    virtual void HandlePathSpecificLoadPathFailure() = 0;
    virtual void HandleProgressUpdated() = 0;
    virtual bool CanSkipAds() = 0;
    virtual void HandleNullElement() = 0;
    virtual std::shared_ptr<Data::VideoAdBookendVO> CreateAdBookendVO() = 0;
    virtual void ShowProgressBarHudIfNeeded();
    virtual void HandlePathComplete();
    virtual bool HasIssueWithLoadPathResult(const std::shared_ptr<Net::LoadPathService>& service);
    virtual void ShowPartialWins() = 0;
    virtual bool PS_CheckPathGameScheduleId(const Step& step);
    virtual void HandlePathGameRequiresRegistration() = 0;
    virtual void ResetPath();
    virtual void InternalHandlePathGameContinuePath();
    // This hook and the two after it have empty bodies rather than being pure, so a subclass
    // overrides just the ones it needs.
    virtual void InternalHandlePathGameOnExitToPreLiveDraw() {}
    virtual void InternalHandlePathGameOnExitToLiveDraw() {}
    virtual void InternalHandlePathGamePlayInComplete() {}

    // A check bound to this manager, for the chains.
    template <typename T>
    PathCheck MakeCheck(const std::string& name, bool (T::*method)(const Step&)) {
        // lifetime: the check holds the manager through its weak reference for the whole call.
        std::weak_ptr<const Engine::Object> weak = weak_from_this();
        // T is deduced from the member pointer and the cast is not verified at run time, so pass
        // only methods of the manager's own class or of one of its bases.
        auto self = static_cast<T*>(this);
        // If the manager is gone or its listeners have been cut, the answer is false, meaning "not
        // claimed", and the method is not entered. The lock has to come first because self is a
        // plain pointer that keeps nothing alive.
        return {name, [weak, self, method](const Step& step) {
                    auto keep = weak.lock();
                    return keep && !keep->ListenersCut() && (self->*method)(step);
                }};
    }
    bool RunChain(const std::vector<PathCheck>& chain, const Step& step);

    void HandleLoadPathServiceSuccess(Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args);
    void HandleLoadPathServiceFailure(Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args);
    void HandleNextQueuedStep();
    void ActualProcessNextStep();
    void HandleRegControllerPlayoutComplete();
    void TrackPathError(const std::string& error, const Tarsil::Net::RESTServiceEventArgs& args,
                        const std::string& context);
    void TrackDebugLottoPathError();

    // The same fatal screen for every load failure.
    static void ShowSyncFatalError(const Tarsil::Net::RESTServiceEventArgs& args, const std::string& context);

    std::string m_TrackingPathStart;
    std::string m_TrackingScratchCardFailure;
    std::string m_TrackingScratchCardSuccess;
    std::string m_TrackingScratchCardSuccessCatchAll;
    std::string m_TrackingPathGameError;
    std::string m_TrackingPathError;
    std::shared_ptr<Engine::Texture2D> m_GameLogo;
    std::unique_ptr<std::deque<Step>> m_StepQueue;
    Step m_ActiveStep;
    Step m_MostRecentlyDownloadedStep;
    // The step that was active when registration interrupted the game, saved before the modal
    // opens.
    Step m_RegStoredStep;
    // May be null until a server answer supplies it, so readers test it first.
    std::shared_ptr<Data::ProgressBarVO> m_StoredProgess;
    bool m_IsPathActive = false;
    // Names the path that the next load asks for. In the keno manager 0 means no particular
    // schedule and -1 means that no mini path is in progress.
    int32_t m_PathScheduleId = 0;
    // Raised when a game continues the path and lowered again once new progress has been applied.
    bool m_WasPathGameJustSubmitted = false;
    // Order is part of the behaviour: subclasses insert at the front the checks that must see a
    // step before the general ones do.
    std::vector<PathCheck> m_ProcessStepInQueueChecks;
    std::vector<PathCheck> m_HandleNextQueuedStepChecks;
    bool m_HasTrackedStart = false;
    bool m_IsWatchingAd = false;
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> m_PendingLibHandle;
    std::shared_ptr<Path::ViewPathGameController> m_ActivePathGameController;
    std::shared_ptr<UI::AbstractModalController> m_RegController;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_BaseUpdateHandle;
    // 0 means that nothing is hooked, and the same holds for the other tokens.
    Engine::ListenerToken m_RegToken = 0;
    bool m_IsWaitingForProgressUpdate = false;
    int32_t DefaultPathGameScheduleId = 0;

    void DisposeSelf() override;

private:
    void LazyInstantiateQueue();
    void HandlePostProgressUpdate();
    void HandleGameClosed();
    void ShowAdvertisement();
    void HandleAdLoadSuccess();
    void HandleAdShown();
    void HandleAdStepComplete();
    void UnhookAd();
    void HandleCheckRegLoadPathSuccess(Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args);
    void HandleCheckRegLoadPathFailure(Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args);

    bool HNQS_CheckEndPath(const Step& step);
    bool HNQS_CheckPartialWins(const Step& step);
    bool HNQS_CheckAdvertisement(const Step& step);
    bool PS_CheckEndPathElement(const Step& step);
    bool PS_CheckFallback(const Step& step);
    // Goes through the virtual, so a subclass's override is the one that answers.
    bool PS_CheckPathGameScheduleIdSlot(const Step& step) { return PS_CheckPathGameScheduleId(step); }

    void HandlePathGameExitPath();
    void HandlePathGameContinuePath();
    void HandlePathGameExitToMainMenu();
    void HandlePathGameOnExitToPreLiveDraw();
    void HandlePathGameOnExitToLiveDraw();
    void HandlePathGamePlayInComplete();
    void HandlePathGameRequiresRegistrationSlot() { HandlePathGameRequiresRegistration(); }

    std::shared_ptr<Tarsil::Ads::Handle::WaterfallHandle> m_AdHandle;
    std::vector<Engine::ListenerToken> m_AdTokens;
    std::vector<Engine::ListenerToken> m_ActiveGameTokens;
    Engine::ListenerToken m_GameClosedToken = 0;
};

}  // namespace Vexlo::Lotto::Manager
