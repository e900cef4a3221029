#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Core {

void TAbstractDisposable::Dispose() {
    if (m_IsDisposed || m_IsDisposing) return;
    m_IsDisposing = true;
    CutListeners();
    // The last owner may let go while DisposeSelf runs; keep the object until Dispose returns.
    auto keep = weak_from_this().lock();
    DisposeSelf();
    m_IsDisposed = true;
}

void HoldWhileRunning(const std::shared_ptr<Engine::Object>& self) {
    Engine::KeepAlive::Hold(self, [](Engine::Object& o) {
        if (auto* d = dynamic_cast<IDisposable*>(&o)) d->Dispose();
    });
}

}  // namespace Tarsil::Core
