#include "framework/core/UpdateHandle.h"

#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "framework/core/DelayedCall.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::DelayedExecution {

uint32_t UpdateHandle::sz_CallID = 0;
std::shared_ptr<Engine::Transform> UpdateHandle::sz_UpdateHandleCollectionTransform;

namespace {
const bool s_ResetRegistered = [] {
    Engine::Runtime::AddResetHook([] {
        UpdateHandle::sz_CallID = 0;
        UpdateHandle::sz_UpdateHandleCollectionTransform.reset();
    });
    return true;
}();
}  // namespace

std::shared_ptr<UpdateHandle> UpdateHandle::Create(const std::string& identifier) {
    if (!Engine::IsAlive(sz_UpdateHandleCollectionTransform)) {
        auto collection = Engine::SceneObject::Create("[Update Handles]");
        collection->KeepAcrossSceneLoads();
        sz_UpdateHandleCollectionTransform = collection->transform();
    }
    auto object = Engine::SceneObject::Create("[UH] - " + identifier, sz_UpdateHandleCollectionTransform);
    return object->AddComponent<UpdateHandle>();
}

uint32_t UpdateHandle::GetUniqueCallID() {
    if (sz_CallID == std::numeric_limits<uint32_t>::max()) sz_CallID = 0;
    return ++sz_CallID;
}

std::shared_ptr<DelayedCall> UpdateHandle::NewCall() {
    auto call = Make<DelayedCall>(GetUniqueCallID(), Self());
    (*m_ActiveDC)[call->ID()] = call;
    return call;
}

uint32_t UpdateHandle::CallLaterSeconds(float seconds, std::function<void()> callback) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartSeconds(seconds, std::move(callback));
    return call->ID();
}

uint32_t UpdateHandle::CallLaterEverySeconds(float intervalSeconds, std::function<void()> callback,
                                             uint32_t loops) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartEverySeconds(intervalSeconds, std::move(callback), loops);
    return call->ID();
}

uint32_t UpdateHandle::CallLaterFrames(uint32_t frames, std::function<void()> callback) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartFrames(frames, std::move(callback));
    return call->ID();
}

uint32_t UpdateHandle::CallLaterEveryFrames(uint32_t frames, std::function<void()> callback, uint32_t loops) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartEveryFrames(frames, std::move(callback), loops);
    return call->ID();
}

void UpdateHandle::CancelCall(uint32_t id) {
    if (!m_ActiveDC) return;
    auto it = m_ActiveDC->find(id);
    if (it == m_ActiveDC->end()) return;
    auto call = it->second;
    call->Cancel();
}

void UpdateHandle::Forget(uint32_t id) {
    if (m_ActiveDC) m_ActiveDC->erase(id);
}

void UpdateHandle::OnFrame() {
    ::Dispatch(OnPreUpdate, this);
    ::Dispatch(OnUpdate, this);
}

void UpdateHandle::OnLateFrame() {
    ::Dispatch(OnAfterUpdate, this);
}
void UpdateHandle::OnFixedStep() {
    ::Dispatch(OnFixedStepUpdate, this);
}

void UpdateHandle::DisposeSelf() {
    OnPreUpdate.Clear();
    OnUpdate.Clear();
    OnAfterUpdate.Clear();
    OnFixedStepUpdate.Clear();
    if (m_ActiveDC) {
        std::vector<std::shared_ptr<DelayedCall>> calls;
        for (auto& [id, call] : *m_ActiveDC)
            calls.push_back(call);
        for (auto& call : calls)
            call->Cancel();
        m_ActiveDC.reset();
    }
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::DelayedExecution
