#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/UpdateHandle.h"
#include "framework/core/collection/LIFOStore.h"

namespace Tarsil::Core::Collection {

// A stack whose released items join it only on the next frame tick, so an item released in this
// frame is never handed out again in the same frame. Of the items released in one frame, the first
// released is fetched first.
template <typename T>
class LIFODeferredStore : public LIFOStore<T> {
public:
    static constexpr const char* UPDATE_HANDLE_ID = "LIFODeferredStore_UpdateHandle";

    explicit LIFODeferredStore(size_t capacity)
        : LIFOStore<T>(capacity), m_Update(DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE_ID)) {}

    void Store(T item) override {
        m_DeferredStores.push_back(std::move(item));
        if (m_IsDeferredStorePending || !m_Update) return;
        m_IsDeferredStorePending = true;
        m_Update->CallLaterFrames(1, Engine::Bound(this, [this] { MoveDeferred(); }));
    }

    void Dispose() override {
        if (m_Update) {
            m_Update->Dispose();
            m_Update.reset();
        }
        if (m_IsDeferredStorePending) {
            auto deferred = std::move(m_DeferredStores);
            m_DeferredStores.clear();
            m_IsDeferredStorePending = false;
            for (auto& item : deferred)
                DisposeIfDisposable(item);
        }
        LIFOStore<T>::Dispose();
    }

private:
    void MoveDeferred() {
        for (auto it = m_DeferredStores.rbegin(); it != m_DeferredStores.rend(); ++it)
            LIFOStore<T>::Store(std::move(*it));
        m_DeferredStores.clear();
        m_IsDeferredStorePending = false;
    }

    std::vector<T> m_DeferredStores;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_Update;
    bool m_IsDeferredStorePending = false;
};

}  // namespace Tarsil::Core::Collection
