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

}  // namespace Tarsil::Core
