/*
 * Takes the player from the keno clock to a live drawing in up to three asynchronous stages: a
 * countdown screen, a service call and the drawing screen. Each stage keeps its sequence, service
 * or listener token in a member and starts the next from its completion handler. A stage that
 * cannot go on completes the command, so the caller is not left waiting. DisposeSelf can cut in
 * between stages and undoes whatever is still pending.
 */
#include "games/keno/path/ShowKenoLiveDrawCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/RunMonitor.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/commands/PlayerGMT.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "results/livedraw/LiveDrawingInitData.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingInitData.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/data/TrackingConstants.h"
#include "server/net/services/LoadKenoDrawingService.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Keno {

using Lotto::AppContent;
using Tarsil::Command::ICommand;
using Tarsil::Command::SequentialCommand;

namespace {
// The keno run has no prompt for a drawing it cannot show: it ends and the lobby returns.
constexpr char NO_DRAWING_NOTE[] =
    "the keno drawing could not be loaded, so the keno run ends without it and the lobby comes back";
constexpr char MAINTENANCE_NOTE[] =
    "keno is under maintenance, so there is no drawing to show; the keno run ends and the lobby comes back";
}  // namespace

ShowKenoLiveDrawCommand::ShowKenoLiveDrawCommand(std::shared_ptr<IKenoController> kenoController)
    : m_KenoController(std::move(kenoController)) {}

// Chooses the entry stage by the time left. With 16 s to go the countdown is shown; with exactly
// 15 s the test is false and the drawing is loaded straight away.
void ShowKenoLiveDrawCommand::ExecuteActual() {
    if (!m_KenoController) {
        Engine::Log::Error("ShowKenoLiveDrawCommand: there is no keno clock");
        return CompleteCommand();
    }
    if (m_KenoController->GetSecondsUntilNextDraw() > PRE_DRAW_SECONDS) return ShowPreLiveDraw();
    ShowLiveDraw();
}

void ShowKenoLiveDrawCommand::ShowPreLiveDraw() {
    auto record = Make<Lotto::Data::KenoLiveDrawVO>(m_KenoController->NextDrawTime(), true,
                                                    m_KenoController->IsCashTimeActive());
    auto countdown = Make<Lotto::UI::ViewPreLiveDrawingController>(
        std::make_shared<Lotto::UI::ViewPreLiveDrawingInitData>(record, m_KenoController));
    // The loader goes up first and comes down last, and the middle step ends on load rather than
    // on close. The sequence is therefore over while the countdown is still on screen.
    m_LiveDrawSequence = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{
        Lotto::Command::ShowLoaderCommand::ForLoadOf(countdown),
        Make<Lotto::ShowViewCommand>(countdown, Lotto::CallComplete::OnLoad),
        Make<Lotto::Command::HideLoaderCommand>()});
    m_LiveDrawSequence->OnComplete().Add(this, &ShowKenoLiveDrawCommand::HandlePreLiveDrawShown);
    m_LiveDrawSequence->Execute();
}

// Reads the clock again because loading the countdown took time. If the draw moment has passed,
// its event may have been raised with no listener here, and waiting for it could last for good;
// the drawing is loaded at once instead.
void ShowKenoLiveDrawCommand::HandlePreLiveDrawShown() {
    if (m_LiveDrawSequence) m_LiveDrawSequence->OnComplete().Clear();
    m_LiveDrawSequence.reset();
    if (m_KenoController->GetSecondsUntilNextDraw() > 0) {
        m_DrawToken = m_KenoController->OnDraw().Add(this, &ShowKenoLiveDrawCommand::HandleDraw);
        return;
    }
    ShowLiveDraw();
}

// Unhooks first, so a later draw event cannot start a second load.
void ShowKenoLiveDrawCommand::HandleDraw() {
    UnhookDraw();
    ShowLiveDraw();
}

void ShowKenoLiveDrawCommand::ShowLiveDraw() {
    auto app = AppContent::Instance();
    if (const auto& tracking = app->TrackingManager)
        tracking->TrackEvent(Lotto::Data::TrackingConstants::KENO_LIVEDRAW_START,
                             Make<Common::Tracking::TrackingParams>(),
                             Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
    auto record = Make<Lotto::Data::KenoLiveDrawVO>(m_KenoController->NextDrawTime(), true,
                                                    m_KenoController->IsCashTimeActive());
    // The service gets the record built above, and HandleLoadSuccess reads the draw back from the
    // service's DrawVO. The member keeps the service alive until one of the two handlers runs.
    m_Service = Make<Lotto::Net::LoadKenoDrawingService>(Command::PlayerGMT(), record);
    using Args = Tarsil::Net::RESTServiceEventArgs;
    m_Service->Call(Engine::Bound(this, [this](Engine::Object*, const Args&) { HandleLoadSuccess(); }),
                    Engine::Bound(this, [this](Engine::Object*, const Args&) { HandleLoadFailure(); }));
}

// Moving the service into a local empties m_Service, so DisposeSelf has no finished call to
// dispose, while the response stays valid to the end of this method. The tests go from no
// response, to maintenance, to any other non-zero code; a response with code 0 gets past them to
// the screen.
void ShowKenoLiveDrawCommand::HandleLoadSuccess() {
    auto service = std::move(m_Service);
    if (!service || !service->ResponseVO) {
        Tarsil::Core::RunMonitor::ReportNote(NO_DRAWING_NOTE);
        return CompleteCommand();
    }
    // Keno maintenance has no drawing to show; the run goes on as after a failed load.
    if (service->ResponseVO->HadMaintenanceError()) {
        Engine::Log::Info("ShowKenoLiveDrawCommand: keno is under maintenance, no drawing");
        Tarsil::Core::RunMonitor::ReportNote(MAINTENANCE_NOTE);
        return CompleteCommand();
    }
    // Another accepted code (a logged-out player) carries no drawing either.
    if (service->ResponseVO->ErrorCode != 0) {
        Tarsil::Core::RunMonitor::ReportNote(NO_DRAWING_NOTE);
        return CompleteCommand();
    }
    m_ViewLiveDrawingController = Make<Lotto::UI::ViewLiveDrawingController>(
        std::make_shared<Lotto::UI::LiveDrawingInitData>(service->ResponseVO, service->DrawVO));
    // Hooked before Show(), so the play-out event has its listener by the time the screen can run.
    m_PlayOutToken = m_ViewLiveDrawingController->OnPlayOutComplete.Add(
        this, &ShowKenoLiveDrawCommand::HandleLiveDrawPlayedOut);
    const auto& content = AppContent::Instance()->ContentManager;
    // Without a content manager the screen cannot be shown and would not play out, so the command
    // completes here; DisposeSelf then removes the listener through m_PlayOutToken.
    if (!content) return CompleteCommand();
    content->Show(m_ViewLiveDrawingController, true);
}

void ShowKenoLiveDrawCommand::HandleLoadFailure() {
    Engine::Log::Warning("ShowKenoLiveDrawCommand: the drawing could not be loaded");
    Tarsil::Core::RunMonitor::ReportNote(NO_DRAWING_NOTE);
    m_Service.reset();
    CompleteCommand();
}

// Zeroing the token tells DisposeSelf that the listener is already gone. The controller itself is
// kept, so LiveDrawing() still returns it until disposal.
void ShowKenoLiveDrawCommand::HandleLiveDrawPlayedOut() {
    if (m_ViewLiveDrawingController) m_ViewLiveDrawingController->OnPlayOutComplete.Remove(m_PlayOutToken);
    m_PlayOutToken = 0;
    CompleteCommand();
}

// A token of 0 means no listener is hooked, which makes repeated calls harmless.
void ShowKenoLiveDrawCommand::UnhookDraw() {
    if (m_DrawToken && m_KenoController) m_KenoController->OnDraw().Remove(m_DrawToken);
    m_DrawToken = 0;
}

// The draw listener goes first because removing it needs m_KenoController, which is released
// further down.
void ShowKenoLiveDrawCommand::DisposeSelf() {
    UnhookDraw();
    if (auto sequence = std::move(m_LiveDrawSequence)) {
        // Cleared before Dispose() so that ending the sequence cannot call HandlePreLiveDrawShown
        // on a command that is going away.
        sequence->OnComplete().Clear();
        sequence->Dispose();
    }
    if (auto service = std::move(m_Service)) service->Dispose();
    if (m_ViewLiveDrawingController && m_PlayOutToken)
        m_ViewLiveDrawingController->OnPlayOutComplete.Remove(m_PlayOutToken);
    m_ViewLiveDrawingController.reset();
    m_KenoController.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
