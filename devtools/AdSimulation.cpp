/*
 * Plays a timed panel in place of an ad, and separately supplies a command that waits and then
 * completes. The controller suspends the app once its play-in ends, then hands the content a
 * placement name, a count and a callback that clears the controller; the end of the play-out
 * resumes the app. The panel cancels its own call on a borrowed update handle, while the command
 * creates and disposes its own.
 */
#include "devtools/AdSimulation.h"

#include <fmt/format.h>

#include "assets/management/AssetManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdateHandle.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AdSimulation {

namespace {
// The constant exists for its initializer, which registers the class under this name during static
// initialization.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewAdSimulationContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.AdSimulation.ViewAdSimulationContent");
}

void ViewAdSimulationContent::DescribeFields(Engine::FieldTable<ViewAdSimulationContent>& f) {
    f.Field("m_Text", &ViewAdSimulationContent::m_Text);
}

void ViewAdSimulationContent::AssertEditorAssignments() {
    AssertAssigned(m_Text, "m_Text");
}

void ViewAdSimulationContent::Show(std::string placementName, uint32_t closeAfterSeconds,
                                   std::function<void()> completeCallback) {
    m_PlacementName = std::move(placementName);
    m_Count = closeAfterSeconds;
    m_CompleteCallback = std::move(completeCallback);
    m_UpdateHandle = Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle();
    // Runs before the timer is set up, so the text shows at once and uses up one count. A start of
    // 1 completes right here, and the check below then starts no timer; a start of 0 shows no text
    // and runs no callback.
    UpdateAutoCloseTimer();
    if (m_Count > 0 && m_UpdateHandle)
        m_AutoClose = m_UpdateHandle->CallLaterEverySeconds(
            1.0f, Engine::Bound(this, [this] { UpdateAutoCloseTimer(); }), 0);
}

void ViewAdSimulationContent::UpdateAutoCloseTimer() {
    if (m_Count == 0) return;
    // Shows the count after this update: a start of 5 reads 4 at once, then 3, 2, 1 and 0 on four
    // ticks, so the callback runs about four seconds after Show.
    if (m_Text)
        m_Text->SetText(fmt::format(fmt::runtime(std::string(MESSAGE)), m_PlacementName, m_Count - 1));
    --m_Count;
    if (m_Count != 0) return;
    if (m_UpdateHandle && m_AutoClose) m_UpdateHandle->CancelCall(m_AutoClose);
    m_AutoClose = 0;
    // Moved to a local first, because the callback may lead to DisposeSelf, which clears the
    // member while the function is still running.
    if (auto callback = std::move(m_CompleteCallback)) callback();
}

void ViewAdSimulationContent::DisposeSelf() {
    // Cancelled while the handle is still held; the callback is then dropped without being run.
    if (m_UpdateHandle && m_AutoClose) m_UpdateHandle->CancelCall(m_AutoClose);
    m_AutoClose = 0;
    m_UpdateHandle.reset();
    m_CompleteCallback = nullptr;
    BaseLottoUGUIContent::DisposeSelf();
}

ViewAdSimulationController::ViewAdSimulationController(std::shared_ptr<AdSimulationInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_AD_SIMULATION, LAYOUT, {}),
      m_InitData(std::move(initData)) {}

void ViewAdSimulationController::InitAfterPlayInComplete() {
    BaseLottoUGUIController::InitAfterPlayInComplete();
    // Comes before the content lookup, so the suspend is in force even when there is no content to
    // count down.
    AppContent::Instance()->SimulateAppSuspend();
    auto content = GetContent<ViewAdSimulationContent>();
    if (!content) return;
    content->Show(m_InitData ? m_InitData->PlacementName() : std::string(), CLOSE_AFTER_SECONDS,
                  Engine::Bound(this, [this] { ClearSelf(); }));
}

void ViewAdSimulationController::PlayOutComplete() {
    BaseLottoUGUIController::PlayOutComplete();
    AppContent::Instance()->HandleOnAdResumeExperience();
}

}  // namespace Vexlo::Lotto::AdSimulation

namespace Vexlo::Lotto {

PlaceholderCommand::PlaceholderCommand()
    : m_UpdateHandle(Tarsil::DelayedExecution::UpdateHandle::Create("PlaceholderCommand")) {}

void PlaceholderCommand::ExecuteActual() {
    CompleteAfterDelay(2.0f);
}

void PlaceholderCommand::CompleteAfterDelay(float seconds) {
    // The id is cleared before completing, so a disposal set off by the completion has no spent
    // call to cancel.
    m_DelayedCompleteCall = m_UpdateHandle->CallLaterSeconds(seconds, Engine::Bound(this, [this] {
                                                                 m_DelayedCompleteCall = 0;
                                                                 CompleteCommand();
                                                             }));
}

void PlaceholderCommand::DisposeAutoComplete() {
    if (m_UpdateHandle) m_UpdateHandle->CancelCall(m_DelayedCompleteCall);
    m_DelayedCompleteCall = 0;
}

void PlaceholderCommand::DisposeUpdateHandle() {
    // Moving the pointer out leaves the member null, so a second disposal does nothing.
    if (auto handle = std::move(m_UpdateHandle)) handle->Dispose();
}

// The pending call has to be cancelled first, since that needs the handle the next step disposes.
void PlaceholderCommand::DisposeSelf() {
    DisposeAutoComplete();
    DisposeUpdateHandle();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
