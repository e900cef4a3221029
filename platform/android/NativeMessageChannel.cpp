/*
 * Queues messages by object name and hands them to receivers in a per-frame step. The first Send
 * registers Deliver as a runtime system, which then takes the whole queue and offers each message
 * to the components of its target. The target is looked up at delivery, so an object created after
 * the Send can still get the message.
 */
#include "platform/android/NativeMessageChannel.h"

#include <deque>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "platform/android/INativeMessageReceiver.h"

namespace Platform::Android {
namespace {

struct Message {
    std::string objectName;
    std::string methodName;
    std::string text;
};

struct ChannelState {
    std::deque<Message> pending;
    bool systemAdded = false;
};

ChannelState& St() {
    static ChannelState s;
    return s;
}

void Deliver() {
    // Runs every frame: taking an empty queue would still allocate a fresh one in its place.
    if (St().pending.empty()) return;
    // The batch is taken out first because a receiver may call Send: that message lands in the new
    // queue and waits for the next run, and the deque being walked doesn't change.
    auto batch = std::move(St().pending);
    St().pending.clear();
    for (auto& m : batch) {
        auto target = Engine::SceneObject::Find(m.objectName);
        bool handled = false;
        if (target) {
            for (auto& c : target->components()) {
                auto* receiver = dynamic_cast<INativeMessageReceiver*>(c.get());
                if (!receiver || c->IsDestroyed()) continue;
                Engine::Runtime::Guarded("[NativeMessageChannel]", [&] {
                    // The receiver is called before handled is read, so a true from one component
                    // doesn't short-circuit the call to the next.
                    handled = receiver->ReceiveNativeMessage(m.methodName, m.text) || handled;
                });
            }
        }
        if (!handled)
            Engine::Log::Warning("[NativeMessageChannel] - no receiver " + m.objectName + "." + m.methodName);
    }
}

const Engine::OnEngineReset s_Reset{[] { NativeMessageChannel::ResetState(); }};

}  // namespace

void NativeMessageChannel::Send(const std::string& objectName, const std::string& methodName,
                                const std::string& message) {
    auto& s = St();
    if (!s.systemAdded) {
        s.systemAdded = true;
        Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, Deliver);
    }
    s.pending.push_back({objectName, methodName, message});
}

size_t NativeMessageChannel::PendingCount() {
    return St().pending.size();
}

void NativeMessageChannel::ResetState() {
    // systemAdded stays set, so a Send after the reset doesn't register Deliver again.
    St().pending.clear();
}

}  // namespace Platform::Android
