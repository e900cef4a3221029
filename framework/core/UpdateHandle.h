#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameRun.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::DelayedExecution {

class DelayedCall;

// A per-owner source of frame ticks and timer of delayed calls. Each handle lives on a scene object
// of its own under "[Update Handles]", which is kept across scene loads; disposing the handle
// cancels every call it runs. Call ids are unique across all handles; 0 means no call.
//
// A handle is in the engine's frame phases only while it has work there: listeners, or calls. One
// whose calls all wait on seconds leaves the frame phase until shortly before the first is due.
class UpdateHandle : public Core::TBehaviour {
    // A call's tick handler on OnUpdate: it runs among the event's listeners in the order of the
    // tokens, and is removed when the call unhooks it.
    struct Tick {
        std::shared_ptr<DelayedCall> call;
        Engine::ListenerToken token;
    };

    // What a frame tick reads comes first, beside the events.
    std::vector<Tick> m_Ticks;  // in the order they were added
    int m_Raising = 0;          // OnUpdate is being raised: removed ticks stay until it ends
    int m_FrameTicks = 0;       // ticks of calls counted in frames, which need every tick
    bool m_TicksRemoved = false;

public:
    // An event of the handle: adding a listener puts the handle back to work.
    //
    // Most handles have one plain listener (one that takes nothing), which is raised every frame:
    // it is kept in the event itself, beside the handle's other frame state, so that a raise
    // reaches it without the shared list and its allocations. It is the earliest listener whenever the list
    // holds others too (it is used only while the list is empty), and it follows the list's rules: a raise
    // calls it when it was there at the raise's start, and a removal during a raise takes effect next time.
    // A handle's events are main-thread only (adding wakes the handle in the engine's frame phases).
    class HandleEvent : private Engine::Event<> {
        using Base = Engine::Event<>;

        // The held listener: a callable kept in place when it is small, as std::function keeps
        // it, called with no test for emptiness, as it is only called while held (a held empty
        // std::function throws when called, as in the list).
        class HeldListener {
        public:
            HeldListener() = default;
            HeldListener(const HeldListener&) = delete;
            HeldListener& operator=(const HeldListener&) = delete;
            HeldListener(HeldListener&& from) noexcept {
                if (!from.m_Manage) return;
                from.m_Manage(from.m_Buf, m_Buf);
                m_Call = std::exchange(from.m_Call, nullptr);
                m_Manage = std::exchange(from.m_Manage, nullptr);
            }
            HeldListener& operator=(HeldListener&&) = delete;
            ~HeldListener() { Reset(); }

            template <typename F>
            void Emplace(F&& f) {
                using D = std::decay_t<F>;
                if constexpr (sizeof(D) <= sizeof(m_Buf) && alignof(D) <= alignof(std::max_align_t) &&
                              std::is_nothrow_move_constructible_v<D>) {
                    ::new (static_cast<void*>(m_Buf)) D(std::forward<F>(f));
                    m_Call = [](void* at) { (*std::launder(static_cast<D*>(at)))(); };
                    m_Manage = [](void* at, void* to) {
                        D* d = std::launder(static_cast<D*>(at));
                        if (to) ::new (to) D(std::move(*d));
                        d->~D();
                    };
                } else {
                    // Too large, or not safe to move in place: kept apart, its owner in place.
                    Emplace([held = std::make_unique<D>(std::forward<F>(f))] { (*held)(); });
                }
            }
            void operator()() { m_Call(m_Buf); }
            void Reset() {
                if (!m_Manage) return;
                const auto manage = std::exchange(m_Manage, nullptr);
                m_Call = nullptr;
                manage(m_Buf, nullptr);
            }

        private:
            alignas(std::max_align_t) unsigned char m_Buf[16];
            void (*m_Call)(void*) = nullptr;
            // Moves the callable at `at` to `to` (raw room) and ends it there, or ends it when `to` is none.
            void (*m_Manage)(void* at, void* to) = nullptr;
        };

    public:
        template <typename... A>
        Engine::ListenerToken Add(A&&... args) {
            Engine::ListenerToken token;
            if constexpr (HoldsFirst<A...>()) {
                if (!m_HasSlot && !Base::HasListeners())
                    token = Hold(std::forward<A>(args)...);
                else
                    token = Base::Add(std::forward<A>(args)...);
            } else {
                token = Base::Add(std::forward<A>(args)...);
            }
            m_Handle.Wake();
            return token;
        }

        using Base::Remove;
        bool Remove(Engine::ListenerToken token) {
            if (SlotLive() && m_SlotToken == token) {
                DropSlot();
                return true;
            }
            return Base::Remove(token);
        }

        bool HasListeners() const { return SlotLive() || Base::HasListeners(); }
        size_t Count() const { return (SlotLive() ? 1 : 0) + Base::Count(); }
        void Clear() {
            if (SlotLive()) DropSlot();
            Base::Clear();
        }

        void Invoke(Engine::Object* sender) {
            InvokeInterleaved(sender, [](Engine::ListenerToken) {});
        }

        // As Event::InvokeInterleaved, with the held listener first.
        template <typename B>
        void InvokeInterleaved(Engine::Object* sender, B&& before) {
            if (!SlotLive()) {
                Base::InvokeInterleaved(sender, Engine::EventArgs::Empty, before);
                return;
            }
            ++m_Gate;
            struct Done {
                HandleEvent& event;
                ~Done() {
                    --event.m_Gate;
                    if (event.SlotRaises() == 0 && event.m_SlotRemoved) event.DropSlot();
                }
            } done{*this};
            if (!Base::HasListeners()) {
                before(m_SlotToken);
                m_Slot();
                return;
            }
            // The list's snapshot is taken before the held listener runs.
            bool called = false;
            Base::InvokeInterleaved(sender, Engine::EventArgs::Empty, [&](Engine::ListenerToken token) {
                if (!called) {
                    called = true;
                    before(m_SlotToken);
                    m_Slot();
                }
                before(token);
            });
        }

    private:
        friend class UpdateHandle;
        explicit HandleEvent(UpdateHandle& handle) : m_Handle(handle) {}

        bool SlotLive() const { return m_HasSlot && !m_SlotRemoved; }
        int SlotRaises() const { return m_Gate & INT32_MAX; }
        bool IsAlone() const { return m_Gate < 0; }
        void SetAlone(bool alone) { m_Gate = alone ? (m_Gate | INT32_MIN) : (m_Gate & INT32_MAX); }

        // A plain listener, which the list would call with nothing: a callable alone that cannot
        // take (sender, args).
        template <typename F>
        static constexpr bool Plain() {
            using D = std::decay_t<F>;
            return !std::is_invocable_v<D&, Engine::Object*, const Engine::EventArgs&> &&
                   std::is_invocable_v<D&>;
        }
        template <typename... A>
        static constexpr bool HoldsFirst() {
            if constexpr (sizeof...(A) != 1)
                return false;
            else
                return (Plain<A>() && ...);
        }

        template <typename F>
        Engine::ListenerToken Hold(F&& f) {
            m_Slot.Reset();
            m_Slot.Emplace(std::forward<F>(f));
            m_SlotToken = Engine::Detail::NextListenerToken();
            m_HasSlot = true;
            return m_SlotToken;
        }

        // During a raise the listener stays until the raise ends; what it holds goes only once
        // the event is whole again, as letting it go may run code that changes this event.
        void DropSlot() {
            SetAlone(false);
            if (SlotRaises() > 0) {
                m_SlotRemoved = true;
                return;
            }
            HeldListener gone(std::move(m_Slot));
            m_HasSlot = false;
            m_SlotRemoved = false;
        }

        // What a frame tick of a handle with one held listener reads comes first (one cache line
        // of OnUpdate, which the handle aligns).
        HeldListener m_Slot;
        // The raises of the held listener that run now, and in the sign bit whether it is alone
        // (OnUpdate: the handle's frame tick has nothing to run but this event's held listener,
        // which is live: no call ticks, no other listener here or on OnPreUpdate; set by the
        // handle, cleared by whatever may end it; not alone only asks for the full tick). Side by
        // side, a straight call tests the one and counts the other in one step.
        int32_t m_Gate = 0;
        bool m_HasSlot = false;
        bool m_SlotRemoved = false;  // removed during a raise: goes when the raises end
        Engine::ListenerToken m_SlotToken = 0;
        UpdateHandle& m_Handle;  // the handle this event is a member of
    };

    UpdateHandle();

    static constexpr uint32_t UNSET_CALL_ID = 0;
    static constexpr uint32_t FIRST_CALL_ID = 1;

    // The last id given out, shared by all handles.
    static uint32_t sz_CallID;
    static std::shared_ptr<Engine::Transform> sz_UpdateHandleCollectionTransform;

    static std::shared_ptr<UpdateHandle> Create(const std::string& identifier);
    static uint32_t GetUniqueCallID();

    HandleEvent OnPreUpdate{*this};
    alignas(64) HandleEvent OnUpdate{*this};
    HandleEvent OnAfterUpdate{*this};
    HandleEvent OnFixedStepUpdate{*this};

    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnPreUpdateCallback(F&& f) {
        OnPreUpdate.Add(std::forward<F>(f));
        return Self();
    }
    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnUpdateCallback(F&& f) {
        OnUpdate.Add(std::forward<F>(f));
        return Self();
    }
    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnAfterUpdateCallback(F&& f) {
        OnAfterUpdate.Add(std::forward<F>(f));
        return Self();
    }
    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnFixedStepUpdateCallback(F&& f) {
        OnFixedStepUpdate.Add(std::forward<F>(f));
        return Self();
    }

    uint32_t CallLaterSeconds(float seconds, std::function<void()> callback);
    // loops = 0 repeats without end.
    uint32_t CallLaterEverySeconds(float intervalSeconds, std::function<void()> callback, uint32_t loops);
    // A frame count of 0 runs on the next tick, like 1.
    uint32_t CallLaterFrames(uint32_t frames, std::function<void()> callback);
    uint32_t CallLaterEveryFrames(uint32_t frames, std::function<void()> callback, uint32_t loops);
    void CancelCall(uint32_t id);

    // The number of calls scheduled and not yet ended.
    size_t ActiveCallCount() const { return m_ActiveDC ? m_ActiveDC->size() : 0; }

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

    // The frame walk calls a run of handles in one loop, each as OnFrame would.
    using FrameRunsOf = UpdateHandle;
    static const Engine::FrameEntry* OnFrameRun(const Engine::FrameEntry* first, Engine::FrameRun& run);

protected:
    void DisposeSelf() override;

private:
    friend class DelayedCall;

    std::shared_ptr<UpdateHandle> Self() { return SharedAs<UpdateHandle>(); }
    std::shared_ptr<DelayedCall> NewCall();
    void Forget(uint32_t id);
    void AddTick(std::shared_ptr<DelayedCall> call, Engine::ListenerToken token, bool countsFrames);
    void RemoveTick(Engine::ListenerToken token, bool countsFrames);
    void RaiseUpdate();
    // OnFrame's work.
    void FrameTick();
    // The frame tick of a handle with more to run than one held listener.
    void FullFrame();
    // The same, after a straight call's count of a raise it does not make.
    void UncountedFullFrame();
    // Ends a call of OnUpdate's held listener; true when it is no longer held.
    bool EndHeldCall();
    // The same, once its raise is no longer counted.
    bool AfterHeldCall();
    void DropRemovedTicks();
    // The frame hooks the handle has work in now.
    uint8_t NeededHooks() const;
    // Takes up the hooks it now has work in.
    void Wake();
    // Whether a frame tick has nothing but OnUpdate's held listener to run.
    bool Alone() const;
    // After its frame tick: out of the frame phase when it has nothing to do there, or until
    // shortly before its first call is due when all its calls wait on seconds.
    void Settle();

    std::optional<std::map<uint32_t, std::shared_ptr<DelayedCall>>> m_ActiveDC{std::in_place};
};

}  // namespace Tarsil::DelayedExecution
