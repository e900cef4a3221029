/*
 * Runs one placement's ad as a command. Execution builds a waterfall, hooks its four endings and
 * starts the load; whichever ending arrives leads to one shared path that schedules completion for
 * the next frame. A flag lets only the first ending through. Disposal cancels the scheduled call,
 * then unhooks and releases the waterfall.
 */
#include "ads/app/CallPlacementCommand.h"

#include "ads/app/AdSettings.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/WaterfallHandle.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "server/data/AppDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

CallPlacementCommand::CallPlacementCommand(std::string placementName)
    : m_PlacementName(std::move(placementName)) {}

void CallPlacementCommand::ExecuteActual() {
    Engine::Log::Info("CallPlacementCommand - EXECUTE");
    if (m_PlacementName.empty()) {
        CompleteCommand();
        return;
    }
    m_UpdateHandle =
        Tarsil::DelayedExecution::UpdateHandle::Create("CallPlacementCommand_" + m_PlacementName);
    const float timeout = AdSettings::AdLoadTimeoutSeconds();
    auto app = AppContent::Instance();
    // Without app data a waterfall with no networks stands in, so the command ends through its
    // ordinary failure handler and needs no separate exit.
    auto placement = app->AppData ? app->AppData->GetPlacement(m_PlacementName)
                                  : Make<Tarsil::Ads::Data::AdWaterfallVO>(
                                        m_PlacementName, Tarsil::Ads::Data::AdWaterfallVO::NetworkList{},
                                        Tarsil::Ads::Data::AdType::Null);
    const auto& controller = app->AdsController();
    auto waterfall = controller ? controller->GetWaterfallHandle(placement)
                                : Make<Tarsil::Ads::Handle::WaterfallHandle>(placement);
    waterfall->SetFallThroughTimeoutSeconds(timeout);
    m_AdHandle = waterfall;
    // All four endings are hooked before Load, since a failure raised inside that call would
    // otherwise reach no handler and the command would keep executing.
    waterfall->OnShowSuccess().Add(this, &CallPlacementCommand::HandleShowSuccess);
    waterfall->OnShowFailure().Add(this, &CallPlacementCommand::HandleLoadFailure);
    waterfall->OnLoadFailure().Add(this, &CallPlacementCommand::HandleLoadFailure);
    waterfall->OnTimeout().Add(this, &CallPlacementCommand::HandleLoadFailure);
    // The waterfall shows itself once loaded, which is why no load-success handler is hooked.
    waterfall->SetAutoShow(true);
    // A waterfall without networks fails inside this call.
    waterfall->Load(timeout);
}

void CallPlacementCommand::HandleShowSuccess(Engine::Object*, const Engine::EventArgs&) {
    Unhook();
    DelayComplete();
}

// Serves show failure, load failure and time-out alike. The handlers stay hooked until disposal;
// the ended flag turns away a further event.
void CallPlacementCommand::HandleLoadFailure() {
    DelayComplete();
}

void CallPlacementCommand::DelayComplete() {
    // The waterfall ends once; an ending after that changes nothing.
    if (m_Ended) return;
    m_Ended = true;
    // Waiting a frame keeps the completion out of the waterfall's own event call.
    if (m_UpdateHandle)
        m_DelayedCall =
            m_UpdateHandle->CallLaterFrames(1, Engine::Bound(this, [this] {
                                                m_DelayedCall = 0;
                                                // The command may have left the executing state
                                                // during that frame, and must not be completed then.
                                                if (State() == Tarsil::Command::CommandStateEnum::EXECUTING)
                                                    CompleteCommand();
                                            }));
    AdSettings::TrackDeeplinkAdIfFlagged();
}

void CallPlacementCommand::Unhook() {
    // There is no handle after an empty name, or when the command is disposed without having
    // executed.
    if (!m_AdHandle) return;
    m_AdHandle->OnShowSuccess().Remove(this, &CallPlacementCommand::HandleShowSuccess);
    m_AdHandle->OnShowFailure().Remove(this, &CallPlacementCommand::HandleLoadFailure);
    m_AdHandle->OnLoadFailure().Remove(this, &CallPlacementCommand::HandleLoadFailure);
    m_AdHandle->OnTimeout().Remove(this, &CallPlacementCommand::HandleLoadFailure);
}

void CallPlacementCommand::DisposeSelf() {
    // Moving the pointer out empties the member, so a repeated disposal skips this block.
    if (auto timer = std::move(m_UpdateHandle)) {
        timer->CancelCall(m_DelayedCall);
        timer->Dispose();
    }
    // Needs the handle, so it comes before the reset.
    Unhook();
    m_AdHandle.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
