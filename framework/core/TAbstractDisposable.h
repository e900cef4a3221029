#pragma once

#include "engine/core/KeepAlive.h"
#include "engine/core/Object.h"
#include "framework/core/IDisposable.h"

namespace Tarsil::Core {

// Base of every plain object of the framework and the app. Dispose runs DisposeSelf once, also when
// something disposes the object again while DisposeSelf runs; IsDisposed turns true only after
// DisposeSelf has returned. From the start of Dispose on, none of the object's listeners run.
class TAbstractDisposable : public Engine::Object, public IDisposable {
public:
    void Dispose() final;
    bool IsDisposed() const { return m_IsDisposed; }

protected:
    // Drop references, unhook handlers, dispose what is owned, then call the base's DisposeSelf.
    virtual void DisposeSelf() {}

private:
    bool m_IsDisposing = false;
    bool m_IsDisposed = false;
};

// Keeps a running disposable alive in the engine's registry until ReleaseRunning; the engine reset
// disposes it if it still runs then.
void HoldWhileRunning(const std::shared_ptr<Engine::Object>& self);
inline void ReleaseRunning(const Engine::Object* self) {
    Engine::KeepAlive::Release(self);
}

}  // namespace Tarsil::Core
