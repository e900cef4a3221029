/*
 * Plays a path step with nothing but a repeating timer. Start arms it, CheckState runs on each
 * tick and raises the events, and reaching the end or closing cancels it. Close also gives up the
 * update handle, so a closed node ignores a later Start.
 */
#include "path/engine/PathNodePlaceHolder.h"

#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "path/data/PathElementDataVO.h"

namespace Vexlo::Lotto::Path {

using Tarsil::DelayedExecution::UpdateHandle;

PathNodePlaceHolder::PathNodePlaceHolder(std::string placeHolderName)
    : m_PlaceHolderName(std::move(placeHolderName)),
      m_UpdateHandle(UpdateHandle::Create(m_PlaceHolderName)) {}

void PathNodePlaceHolder::Load() {
    // Nothing to load.
}

void PathNodePlaceHolder::Start() {
    const std::string game = m_NodeData ? m_NodeData->Name().value_or("") : "";
    Engine::Log::Info("[PathNodePlaceHolder] Name:" + m_PlaceHolderName + ", Game:" + game);
    // A second Start during a run is ignored too, so the count isn't reset midway.
    if (!m_UpdateHandle || m_CheckStateLoop != UpdateHandle::UNSET_CALL_ID) return;
    m_CurrentTime = 0;
    m_CheckStateLoop =
        m_UpdateHandle->CallLaterEverySeconds(TICK_SECONDS, Engine::Bound(this, [this] { CheckState(); }), 0);
}

void PathNodePlaceHolder::CheckState() {
    ++m_CurrentTime;
    // Equality makes the submit fire once a run: 2.0 casts to 2, so tick 3 passes by.
    if (m_CurrentTime == static_cast<int32_t>(m_SubmitTime)) {
        Engine::Log::Info("[PathNodePlaceHolder] SUBMIT");
        Dispatch(m_OnNodeSubmitComplete, this);
    }
    if (m_CurrentTime >= static_cast<int32_t>(m_CompleteTime)) {
        // Stopped before the event goes out, so a handler may close or restart the node with no
        // call pending.
        StopTimer();
        Engine::Log::Info("[PathNodePlaceHolder] COMPLETE");
        Dispatch(m_OnNodeComplete, this);
    }
}

void PathNodePlaceHolder::StopTimer() {
    if (m_UpdateHandle) m_UpdateHandle->CancelCall(m_CheckStateLoop);
    m_CheckStateLoop = UpdateHandle::UNSET_CALL_ID;
}

void PathNodePlaceHolder::Close() {
    StopTimer();
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
}

void PathNodePlaceHolder::DisposeSelf() {
    m_OnNodeSubmitComplete.Clear();
    m_OnNodeComplete.Clear();
    m_OnNodeErrorExit.Clear();
    Close();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
