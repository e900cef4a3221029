/*
 * Moves a player along a path whose steps come from the server one at a time. Each response that
 * passes the error tests goes to the back of a queue; if its type does not block, another step is
 * fetched, otherwise the queue's head runs through a chain of checks. Closing a path game or
 * finishing an ad leads back to ProcessStepInQueue. Init has to run first, since it fills both
 * chains and makes the update handle, and DisposeSelf unhooks what the ad, the game and the
 * registration screen still hold.
 */
#include "devtools/legacy/BasePathManager.h"

#include "ads/framework/AdsController.h"
#include "ads/framework/WaterfallHandle.h"
#include "assets/management/LibraryHandle.h"
#include "assets/services/IMediator.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "framework/net/RESTService.h"
#include "framework/system/DateTime.h"
#include "games/keno/records/ProgressBarVO.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "path/data/DownloadedPathStepVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/load/LoadPathSRVO.h"
#include "path/load/ViewPathGameController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/BaseLotto20Service.h"
#include "server/net/services/LoadPathService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::Manager {

using Data::DownloadedPathStepVO;
using Ext = Data::GenericErrorDataVOExtensions;

namespace {

// A missing step, data or node counts as the end of the path, so a true result does not prove that
// a node exists; a false one does.
bool IsEndPath(const BasePathManager::Step& step) {
    return !step || !step->Data || !step->Data->Node || step->Data->Node->IsEndPath();
}

std::string TypeOf(const BasePathManager::Step& step) {
    if (!step || !step->Data || !step->Data->Node) return "";
    return step->Data->Node->Type().value_or("");
}

std::string ToText(const Mediator::MessageData& data) {
    if (!data.has_value()) return "null";
    // any_cast matches the exact stored type, so a const char* or an int64_t is not caught by
    // these tests and is logged by its type name instead.
    if (auto* text = std::any_cast<std::string>(&data)) return *text;
    if (auto* number = std::any_cast<int32_t>(&data)) return std::to_string(*number);
    if (auto* flag = std::any_cast<bool>(&data)) return *flag ? "True" : "False";
    return data.type().name();
}

}  // namespace

BasePathManager::BasePathManager() : m_StoredProgess(Make<Data::ProgressBarVO>()) {}

std::string BasePathManager::FormatLog(const std::string& className, const std::string& tag) {
    return "<color=#FF00FF>[" + className + "] - " + tag + "</color>";
}

void BasePathManager::Log(const std::string& tag) const {
    Engine::Log::Info(FormatLog(ClassName(), tag));
}

void BasePathManager::Init() {
    Log("BasePathManager");
    m_BaseUpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("BasePathManager");
    m_ProcessStepInQueueChecks = {
        MakeCheck("PS_CheckPathGameScheduleId", &BasePathManager::PS_CheckPathGameScheduleIdSlot),
        MakeCheck("PS_CheckEndPathElement", &BasePathManager::PS_CheckEndPathElement),
        MakeCheck("PS_CheckFallback", &BasePathManager::PS_CheckFallback)};
    // Runs after the list is filled, so the base's checks are already there. PS_CheckFallback
    // returns true for every step, so a check appended behind it would not be reached; one that
    // has to run must be put in ahead of it.
    PopulatePSChecks();
    m_HandleNextQueuedStepChecks = {
        MakeCheck("HNQS_CheckEndPath", &BasePathManager::HNQS_CheckEndPath),
        MakeCheck("HNQS_CheckPartialWins", &BasePathManager::HNQS_CheckPartialWins),
        MakeCheck("HNQS_CheckAdvertisement", &BasePathManager::HNQS_CheckAdvertisement)};
    PopulateHNQSChecks();
}

bool BasePathManager::SendMessage(Mediator::IMediator& mediator, const std::string& message,
                                  const Mediator::MessageData& data) {
    Log("SendMessage: " + message + ", " + ToText(data));
    return mediator.DistributeMessage(this, message, data);
}

bool BasePathManager::ReceiveMessage(const std::string& message, const Mediator::MessageData& data) {
    Log("ReceiveMessage: " + message + ", " + ToText(data));
    return false;
}

bool BasePathManager::RunChain(const std::vector<PathCheck>& chain, const Step& step) {
    // The first check to return true ends the run, so list order is priority. Looping over a copy
    // keeps the loop valid if a check changes the member lists, as DisposeSelf does when it clears
    // them.
    const auto checks = chain;
    for (const auto& check : checks)
        if (check.Check && check.Check(step)) return true;
    return false;
}

// --- Fetching and queueing -------------------------------------------------------------------------

void BasePathManager::GetNextStepFromServer() {
    Log("GetNextStepFromServer");
    auto service = CreateLoadPathService();
    if (!service) return;
    service->Call(
        Engine::Bound(this,
                      [this](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args) {
                          HandleLoadPathServiceSuccess(sender, args);
                      }),
        Engine::Bound(this, [this](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args) {
            HandleLoadPathServiceFailure(sender, args);
        }));
}

BasePathManager::Step BasePathManager::PeekNextStep() const {
    if (!m_StepQueue || m_StepQueue->empty()) return nullptr;
    return m_StepQueue->front();
}

BasePathManager::Step BasePathManager::GetNextStep() {
    if (!m_StepQueue || m_StepQueue->empty()) return nullptr;
    auto step = m_StepQueue->front();
    m_StepQueue->pop_front();
    return step;
}

void BasePathManager::ClearCurrentStep() {
    Log("ClearCurrentStep");
    if (m_StepQueue && !m_StepQueue->empty()) m_StepQueue->pop_front();
}

void BasePathManager::LazyInstantiateQueue() {
    if (m_StepQueue) return;
    Log("LazyInstantiateQueue");
    m_StepQueue = std::make_unique<std::deque<Step>>();
}

void BasePathManager::ProcessStepInQueue() {
    Log("ProcessStepInQueue");
    LazyInstantiateQueue();
    if (m_StepQueue->empty()) {
        Log("ProcessStepInQueue - Step Queue is Empty");
        GetNextStepFromServer();
        return;
    }
    const auto& newest = m_MostRecentlyDownloadedStep;
    // A step that does not block stays queued while the next is fetched. With a non-blocking A
    // queued and a blocking B arriving behind it, the newest step is B, so the head A is handled
    // now; once A has been popped, the next call still sees B as newest and handles it.
    if (!newest || !newest->IsValidResponse || IsEndPath(newest) || IsElementTypeBlocking(TypeOf(newest))) {
        ActualProcessNextStep();
        return;
    }
    m_MostRecentlyDownloadedStep.reset();
    GetNextStepFromServer();
}

void BasePathManager::ActualProcessNextStep() {
    // Held in a local because the checks get it by reference and pop the queue; without this owner
    // the step could be destroyed while a check still reads it.
    auto head = PeekNextStep();
    if (head && head->IsValidResponse && !IsEndPath(head)) {
        Log("ProcessStepInQueue - Need to handle blocking step");
        HandleNextQueuedStep();
        return;
    }
    Log("ProcessStepInQueue - Invalid Response or Null Element");
    RunChain(m_ProcessStepInQueueChecks, head);
}

void BasePathManager::HandleNextQueuedStep() {
    auto head = PeekNextStep();
    Log("HandleNextQueuedStep: " + (head ? head->ToString() : std::string("null")));
    RunChain(m_HandleNextQueuedStepChecks, head);
}

void BasePathManager::HandleLoadPathServiceSuccess(Engine::Object* sender,
                                                   const Tarsil::Net::RESTServiceEventArgs& args) {
    Log("HandleLoadPathServiceSuccess");
    auto service = args.CastService<Net::LoadPathService>();
    if (!service) return;
    auto response = service->ResponseVO ? service->ResponseVO : Data::LoadPathSRVO::NullResponse();
    // The error exits come before the step is built, so a rejected response leaves the queue and
    // the newest step as they were.
    if (response->HadInstantWinError()) {
        Log("HandleLoadPathServiceSuccess - IWE Error");
        HandleIWEError();
        return;
    }
    if (response->HadMinipathInstantWinError()) {
        Log("HandleLoadPathServiceSuccess - Minipath IWE Error");
        HandleMinipathIWEError();
        return;
    }
    if (response->ErrorCode == 207) return;
    if (HasIssueWithLoadPathResult(service)) {
        Log("Issue");
        return;
    }
    std::shared_ptr<Engine::Object> senderRef = sender ? sender->shared_from_this() : nullptr;
    auto step = std::make_shared<DownloadedPathStepVO>(
        response, service->IsValidResponse(), std::const_pointer_cast<Engine::Object>(senderRef), args);
    m_MostRecentlyDownloadedStep = step;
    LazyInstantiateQueue();
    m_StepQueue->push_back(step);
    if (response->Progress && !response->Progress->Items.empty()) {
        Log("HandleLoadPathServiceSuccess - Progress Updated");
        // Only exactly nine items replace the stored progress. A response with four still calls
        // HandleProgressUpdated, but the stored record stays the earlier one.
        if (response->Progress->Items.size() == 9) m_StoredProgess = response->Progress;
        HandleProgressUpdated();
    }
    // While the flag is set the step stays queued and the path pauses until
    // HandlePostProgressUpdate is called. HandleProgressUpdated runs before this test, so a wait
    // it starts takes effect for this same response.
    if (!m_IsWaitingForProgressUpdate) HandlePostProgressUpdate();
}

void BasePathManager::HandlePostProgressUpdate() {
    if (m_ActivePathGameController) {
        Log("HandleLoadPathServiceSuccess - Active Path Game Exists");
        auto screen = m_ActivePathGameController;
        // Hooked before CloseGame, so a play-out that completes within that call is still heard.
        m_GameClosedToken = screen->OnPlayOutComplete().Add(this, &BasePathManager::HandleGameClosed);
        screen->CloseGame();
        return;
    }
    Log("HandleLoadPathServiceSuccess - Process Step In Queue");
    ProcessStepInQueue();
}

void BasePathManager::HandleGameClosed() {
    if (m_ActivePathGameController && m_GameClosedToken)
        m_ActivePathGameController->OnPlayOutComplete().Remove(m_GameClosedToken);
    m_GameClosedToken = 0;
    CleanActivePathGame();
    AppContent::Instance()->ShowViewLottoLoader();
    ProcessStepInQueue();
}

// --- The base's checks -----------------------------------------------------------------------------

bool BasePathManager::HNQS_CheckEndPath(const Step& step) {
    // ActualProcessNextStep sends end steps to the other chain, so this catches them when
    // HandleNextQueuedStep is entered directly; an empty queue gives a null step, which counts as
    // an end too.
    if (!IsEndPath(step)) return false;
    Log("HNQS_CheckEndPath - Success");
    ClearCurrentStep();
    HandleNullElement();
    return true;
}

bool BasePathManager::HNQS_CheckPartialWins(const Step& step) {
    // An award of 0 is not shown. This check stands before the advertisement one, so an
    // advertisement step with an award of 5 is taken here and the advertisement check does not see
    // it in this run.
    if (!step || !step->Data || !step->Data->HasPartialWins() ||
        step->Data->PartialWins->PartialAwardAmount == 0)
        return false;
    Log("HNQS_CheckPartialWins - Success");
    m_ActiveStep = GetNextStep();
    ShowPartialWins();
    return true;
}

bool BasePathManager::HNQS_CheckAdvertisement(const Step& step) {
    if (TypeOf(step) != TYPE_ADVERTISEMENT) return false;
    Log("HNQS_CheckAdvertisement - Success");
    m_ActiveStep = GetNextStep();
    ShowAdvertisement();
    return true;
}

bool BasePathManager::PS_CheckPathGameScheduleId(const Step&) {
    // With an id other than the default, an end or invalid step does not finish the path: the step
    // is dropped, the id goes to 0 and a new step is requested. The checks further down the chain
    // are then skipped.
    if (m_PathScheduleId == DefaultPathGameScheduleId) return false;
    Log("PS_CheckPathGameScheduleId - Success");
    m_PathScheduleId = 0;
    ClearCurrentStep();
    GetNextStepFromServer();
    return true;
}

bool BasePathManager::PS_CheckEndPathElement(const Step& step) {
    if (!IsEndPath(step)) return false;
    Log("PS_CheckEndPathElement - Success");
    ClearCurrentStep();
    HandleNullElement();
    return true;
}

// What the chain leaves for this check is a step whose node does not end the path but whose
// response was not valid. It is reported as a load failure with the sender and arguments saved at
// download, or with empty ones when there is no step.
bool BasePathManager::PS_CheckFallback(const Step& step) {
    Log("PS_CheckFallback - Success");
    ClearCurrentStep();
    HandleLoadPathServiceFailure(step ? step->Sender.get() : nullptr,
                                 step ? step->EventArgs : Tarsil::Net::RESTServiceEventArgs(nullptr));
    return true;
}

// --- The ad step -----------------------------------------------------------------------------------

void BasePathManager::ShowAdvertisement() {
    Log("ShowAdvertisement");
    // Comes before the skip test, so a path that opens with a skipped ad still counts as started.
    TrackPathStart();
    if (CanSkipAds()) {
        Log("ShowAdvertisement - Skip Ads was allowed");
        HandleAdStepComplete();
        return;
    }
    m_IsWatchingAd = true;
    Log("ListenForAdDismiss");
    auto app = AppContent::Instance();
    // A missing app record or configuration gives 0, which the next line turns into 5 seconds, as
    // it does any value not above 0; a configured 3 stays 3.
    float timeout =
        app->AppData && app->AppData->Config ? app->AppData->Config->AdLoadTimeoutSeconds() : 0.0f;
    if (timeout <= 0) timeout = 5.0f;
    // The node is not tested here, so the caller must have made a step with a node active, as
    // HNQS_CheckAdvertisement does by matching the node's type.
    const std::string placement =
        m_ActiveStep && m_ActiveStep->Data ? m_ActiveStep->Data->Node->AdPlacement().value_or("") : "";
    auto waterfall = app->AppData ? app->AppData->GetPlacement(placement) : nullptr;
    const auto& ads = app->AdsController();
    m_AdHandle = ads && waterfall ? ads->GetWaterfallHandle(waterfall) : nullptr;
    // With no ads controller, placement or handle the step ends as if the ad had been shown, so
    // the path is not held up.
    if (!m_AdHandle) {
        HandleAdShown();
        return;
    }
    UnhookAd();
    // Both hooks are in place before Load, so an answer raised within that call is not missed. A
    // load failure goes to HandleAdShown too, which lets the path carry on without the ad.
    m_AdTokens.push_back(m_AdHandle->OnLoadSuccess().Add(this, &BasePathManager::HandleAdLoadSuccess));
    m_AdTokens.push_back(m_AdHandle->OnLoadFailure().Add(this, &BasePathManager::HandleAdShown));
    m_AdHandle->Load(timeout);
}

void BasePathManager::HandleAdLoadSuccess() {
    // The load hooks go first, so a late load event cannot end the ad while it is showing, and the
    // token list then holds only show hooks.
    UnhookAd();
    if (!m_AdHandle) return;
    m_AdTokens.push_back(m_AdHandle->OnShowSuccess().Add(this, &BasePathManager::HandleAdShown));
    m_AdTokens.push_back(m_AdHandle->OnShowFailure().Add(this, &BasePathManager::HandleAdShown));
    m_AdHandle->Show();
}

void BasePathManager::UnhookAd() {
    if (m_AdHandle) {
        for (auto token : m_AdTokens) {
            m_AdHandle->OnLoadSuccess().Remove(token);
            m_AdHandle->OnLoadFailure().Remove(token);
            m_AdHandle->OnShowSuccess().Remove(token);
            m_AdHandle->OnShowFailure().Remove(token);
        }
    }
    m_AdTokens.clear();
}

void BasePathManager::HandleAdShown() {
    Log("HandleAdShown");
    UnhookAd();
    // The handle is raising the event that ended the ad: it goes a frame later, not under its own call.
    if (auto finished = std::move(m_AdHandle); finished && m_BaseUpdateHandle)
        m_BaseUpdateHandle->CallLaterFrames(1, [finished] {});
    // Lowered before the next step starts: HandleAdStepComplete can reach another ad step within
    // this call, and lowering it afterwards would wipe out the flag that ad has just set.
    m_IsWatchingAd = false;
    HandleAdStepComplete();
}

void BasePathManager::HandleAdStepComplete() {
    Log("HandleAdStepComplete");
    ProcessStepInQueue();
}

// --- The active path game --------------------------------------------------------------------------

void BasePathManager::SetActivePathGame(const std::shared_ptr<Path::ViewPathGameController>& screen) {
    // The former game's hooks must go first, because the token list holds those of one screen and
    // is overwritten below. Passing null therefore only clears the active game.
    CleanActivePathGame();
    Log("SetActivePathGame");
    m_ActivePathGameController = screen;
    if (!screen) return;
    // The order is fixed: CleanActivePathGame removes each token by its position, so index 0 must
    // stay the registration hook and index 6 the play-in hook.
    m_ActiveGameTokens = {
        screen->OnRequiresRegistration.Add(this, &BasePathManager::HandlePathGameRequiresRegistrationSlot),
        screen->OnPathGameContinuePath.Add(this, &BasePathManager::HandlePathGameContinuePath),
        screen->OnPathGameExitToMainMenu.Add(this, &BasePathManager::HandlePathGameExitToMainMenu),
        screen->OnPathGameExitPath.Add(this, &BasePathManager::HandlePathGameExitPath),
        screen->OnPathGameExitToPreLiveDraw.Add(this, &BasePathManager::HandlePathGameOnExitToPreLiveDraw),
        screen->OnPathGameExitToLiveDraw.Add(this, &BasePathManager::HandlePathGameOnExitToLiveDraw),
        screen->OnPlayInComplete.Add(this, &BasePathManager::HandlePathGamePlayInComplete)};
}

void BasePathManager::CleanActivePathGame() {
    auto screen = m_ActivePathGameController;
    if (!screen) return;
    Log("CleanActivePathGame");
    // The count must match the list built in SetActivePathGame. If an eighth hook were added there
    // and not here, this block would be skipped and all the handlers would stay on the screen.
    if (m_ActiveGameTokens.size() == 7) {
        screen->OnRequiresRegistration.Remove(m_ActiveGameTokens[0]);
        screen->OnPathGameContinuePath.Remove(m_ActiveGameTokens[1]);
        screen->OnPathGameExitToMainMenu.Remove(m_ActiveGameTokens[2]);
        screen->OnPathGameExitPath.Remove(m_ActiveGameTokens[3]);
        screen->OnPathGameExitToPreLiveDraw.Remove(m_ActiveGameTokens[4]);
        screen->OnPathGameExitToLiveDraw.Remove(m_ActiveGameTokens[5]);
        screen->OnPlayInComplete.Remove(m_ActiveGameTokens[6]);
    }
    if (m_GameClosedToken) screen->OnPlayOutComplete().Remove(m_GameClosedToken);
    m_GameClosedToken = 0;
    m_ActiveGameTokens.clear();
    m_ActivePathGameController.reset();
}

void BasePathManager::HandlePathGameExitPath() {
    Log("HandlePathGameExitPath");
    ResetPath();
    CleanActivePathGame();
}

void BasePathManager::HandlePathGameContinuePath() {
    Log("HandlePathGameContinuePath");
    // The game stays active here; HandlePostProgressUpdate closes it once the answer arrives. The
    // hook comes before the request, so the submitted flag it raises is already set when the
    // service is created.
    InternalHandlePathGameContinuePath();
    GetNextStepFromServer();
}

void BasePathManager::HandlePathGameExitToMainMenu() {
    Log("HandlePathGameExitToMainMenu");
    CleanActivePathGame();
    ExitToMainMenu();
}

void BasePathManager::HandlePathGameOnExitToPreLiveDraw() {
    CleanActivePathGame();
    InternalHandlePathGameOnExitToPreLiveDraw();
}

void BasePathManager::HandlePathGameOnExitToLiveDraw() {
    CleanActivePathGame();
    InternalHandlePathGameOnExitToLiveDraw();
}

void BasePathManager::HandlePathGamePlayInComplete() {
    InternalHandlePathGamePlayInComplete();
}

void BasePathManager::HandlePathGameComplete() {
    Log("HandlePathGameComplete");
    CleanActivePathGame();
    // HandlePathGameContinuePath asks the server at once; this goes through the queue, so a step
    // already waiting there can be handled without a new request.
    ProcessStepInQueue();
}

void BasePathManager::HandlePathGameRequiresExternalSubmit() {
    Log("HandlePathGameRequiresExternalSubmit");
}

void BasePathManager::HandleLibraryHandleDownloadToDiskComplete() {
    Log("HandleLibraryHandleDownloadToDiskComplete");
    CleanPendingLibraryHandles();
}

void BasePathManager::ResetPath() {
    m_PathScheduleId = 0;
}

void BasePathManager::InternalHandlePathGameContinuePath() {
    m_WasPathGameJustSubmitted = true;
}

// --- Registration ----------------------------------------------------------------------------------

void BasePathManager::HandleRegControllerPlayoutComplete() {
    Log("HandleRegControllerPlayoutComplete");
    if (m_RegController && m_RegToken) m_RegController->OnPlayOutComplete.Remove(m_RegToken);
    m_RegToken = 0;
    m_RegController.reset();
    const auto& user = AppContent::Instance()->UserData();
    if (!user || !user->IsFullRegistered()) {
        Log("HandleRegControllerPlayoutComplete - Still not Full Reg");
        if (m_ActivePathGameController) m_ActivePathGameController->HandlePostRegistrationFailure();
        return;
    }
    Log("HandleRegControllerPlayoutComplete - Now Full Reg");
    // The player's step is asked for again, since it may no longer be the one that was stored. The
    // answer goes to handlers of its own, which do not queue it.
    auto service = CreateLoadPathService();
    if (!service) return;
    service->Call(
        Engine::Bound(this,
                      [this](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args) {
                          HandleCheckRegLoadPathSuccess(sender, args);
                      }),
        Engine::Bound(this, [this](Engine::Object* sender, const Tarsil::Net::RESTServiceEventArgs& args) {
            HandleCheckRegLoadPathFailure(sender, args);
        }));
}

void BasePathManager::HandleCheckRegLoadPathSuccess(Engine::Object*,
                                                    const Tarsil::Net::RESTServiceEventArgs& args) {
    Log("HandleCheckRegLoadPathSuccess");
    auto service = args.CastService<Net::LoadPathService>();
    auto response = service ? service->ResponseVO : nullptr;
    const auto stored = m_RegStoredStep && m_RegStoredStep->Data ? m_RegStoredStep->Data->Node : nullptr;
    // The game may go on only if the server's step has both the type and the item id of the stored
    // one. With item 12 stored and 13 returned, or with no stored step at all, the player gets the
    // already-played message.
    if (service && service->IsValidResponse() && response && !response->HadInstantWinError() && stored &&
        response->Node && response->Node->Type() == stored->Type() &&
        response->Node->ItemID() == stored->ItemID()) {
        Log("HandleCheckRegLoadPathSuccess - Step is still valid");
        if (m_ActivePathGameController) m_ActivePathGameController->HandlePostRegistrationSuccess();
        return;
    }
    Log("HandleCheckRegLoadPathSuccess - Step was already played");
    auto vo = Ext::AddHeader(Data::GenericErrorDataVO::Create(), "CP_LP_AFTER_REGISTER_ALREADY_PLAYED_HEADER",
                             true);
    vo = Ext::AddMessage(vo, "CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BODY", true);
    // The active game is looked up when the button is pressed, as it may have been cleaned up
    // since the message was shown.
    vo = Ext::AddButton(vo, "CP_LP_AFTER_REGISTER_ALREADY_PLAYED_BTN",
                        Engine::Bound(this,
                                      [this] {
                                          if (m_ActivePathGameController)
                                              m_ActivePathGameController->CloseGame();
                                      }),
                        true, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void BasePathManager::HandleCheckRegLoadPathFailure(Engine::Object*,
                                                    const Tarsil::Net::RESTServiceEventArgs& args) {
    Log("HandleCheckRegLoadPathFailure");
    // A failed request is not reported to the game as a failed registration; it is tracked and
    // shown as a fatal sync error.
    TrackPathError(ERROR_FATAL_LOADING_CHECK_REG, args, "HandleCheckRegLoadPathFailure");
    ShowSyncFatalError(args, "HandleCheckRegLoadPathFailure");
}

// --- Failures --------------------------------------------------------------------------------------

void BasePathManager::HandleLoadPathServiceFailure(Engine::Object*,
                                                   const Tarsil::Net::RESTServiceEventArgs& args) {
    Log("HandleLoadPathServiceFailure");
    HandlePathSpecificLoadPathFailure();
    TrackPathError(ERROR_FATAL_LOADING_STEP, args, "HandleLoadPathServiceFailure");
    TrackDebugLottoPathError();
    ShowSyncFatalError(args, "HandleLoadPathServiceFailure");
}

void BasePathManager::TrackDebugLottoPathError() {
    auto tracking = AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)["Error"] = std::string(ERROR_FATAL_LOADING_STEP);
    tracking->TrackEvent("DEBUG_LOTTOPATH_ERROR", parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void BasePathManager::TrackPathError(const std::string& error, const Tarsil::Net::RESTServiceEventArgs& args,
                                     const std::string& context) {
    auto tracking = AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    // The called address without its query: the player's ids and the request id stay out of tracking.
    std::string url = args.Service() ? args.Service()->CalledURL() : "";
    // With no service the address is empty and nothing is cut; load?id=7 becomes load, and an
    // address without a question mark is kept whole.
    if (auto query = url.find('?'); query != std::string::npos) url.resize(query);
    auto parameters = Make<Common::Tracking::TrackingParams>();
    (*parameters)["Error"] = error;
    (*parameters)["URL"] = url;
    (*parameters)["Timestamp"] = Tarsil::System::DateTime::UtcNow().ToString("G");
    (*parameters)["ErrorContext"] = context;
    tracking->TrackEvent(m_TrackingPathError, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

void BasePathManager::ShowSyncFatalError(const Tarsil::Net::RESTServiceEventArgs& args,
                                         const std::string& context) {
    auto app = AppContent::Instance();
    auto vo = Ext::AddHeader(Data::GenericErrorDataVO::Create(), Data::CopyConstants::CP_FE_HEADER, true);
    vo = Ext::AddMessage(vo, Data::CopyConstants::CP_FE_UNABLE_TO_SYNC, true);
    const auto& service = args.Service();
    // PS_CheckFallback can pass arguments that hold no service, so both texts fall back to empty
    // ones.
    app->ShowFatalError(vo, service ? service->DebugLog() : "", service ? service->CalledURL() : "", context,
                        true, false);
}

void BasePathManager::HandleIWEError() {
    Log("HandleIWEError");
    CleanActivePathGame();
    DisplayErrorAndRedirect();
}

void BasePathManager::HandleMinipathIWEError() {
    Log("HandleMinipathIWEError");
    CleanActivePathGame();
    DisplayErrorAndRedirect();
}

void BasePathManager::DisplayErrorAndRedirect() {
    auto vo = Ext::AddHeader(Data::GenericErrorDataVO::Create(), "ERROR", false);
    vo = Ext::AddMessage(vo, "There was an error loading the game.", false);
    // The redirect runs when this button is pressed, not when the message is put up.
    vo = Ext::AddButton(vo, "Okay", Engine::Bound(this, [this] { RedirectAfterIWEError(); }), false, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void BasePathManager::ShowProgressBarHudIfNeeded() {
    Log("ShowProgressBarHudIfNeeded");
    AppContent::Instance()->HideDisclaimerBarUGUI();
}

void BasePathManager::HandlePathComplete() {
    Log("HandlePathComplete");
    CleanPendingLibraryHandles();
}

// The base lets every response through. Returning true ends HandleLoadPathServiceSuccess before
// the step is queued, so code that does so has to move the path on as well.
bool BasePathManager::HasIssueWithLoadPathResult(const std::shared_ptr<Net::LoadPathService>&) {
    return false;
}

void BasePathManager::TrackPathStart() {
    if (m_HasTrackedStart) return;
    Log("TrackPathStart");
    // Set before the manager is looked up, so a first start without a tracking manager uses up the
    // one event.
    m_HasTrackedStart = true;
    if (auto tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(m_TrackingPathStart);
}

void BasePathManager::CleanPendingLibraryHandles() {
    Log("CleanPendingLibraryHandles");
    // Moved out before Dispose, so the member is already null if disposal leads back here, and
    // repeated calls find nothing to dispose.
    if (auto handle = std::move(m_PendingLibHandle)) handle->Dispose();
}

void BasePathManager::DisposeSelf() {
    CleanPendingLibraryHandles();
    CleanActivePathGame();
    // Has to come before the reset, as the hooks can only be removed through the handle.
    UnhookAd();
    m_AdHandle.reset();
    if (auto handle = std::move(m_BaseUpdateHandle)) handle->Dispose();
    if (m_RegController && m_RegToken) m_RegController->OnPlayOutComplete.Remove(m_RegToken);
    m_RegController.reset();
    m_StepQueue.reset();
    m_ActiveStep.reset();
    m_MostRecentlyDownloadedStep.reset();
    m_RegStoredStep.reset();
    m_ProcessStepInQueueChecks.clear();
    m_HandleNextQueuedStepChecks.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Manager
