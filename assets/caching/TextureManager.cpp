/*
 * Tracks each URL in one of two maps: fetches that run, and finished records with a count of
 * users. LoadTexture registers a fetch, its completion handler moves the URL to the stored map,
 * and ReleaseTexture counts it down until the entry goes.
 */
#include "assets/caching/TextureManager.h"

#include "assets/caching/AwaitCachedImageCommand.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/NullGetCachedImageCommand.h"

namespace Vexlo::Lotto {

using Command::AwaitCachedImageCommand;
using Command::GetCachedImageCommand;
using Command::NullGetCachedImageCommand;

std::shared_ptr<GetCachedImageCommand> TextureManager::LoadTexture(const std::string& url,
                                                                   const std::string& cacheGroup) {
    // Joining a running fetch changes no count: three calls before completion leave it at 1, and a
    // fourth afterwards makes it 2.
    if (auto running = m_LoadTextureLookup.find(url); running != m_LoadTextureLookup.end())
        return Make<AwaitCachedImageCommand>(running->second);
    if (auto stored = m_StoredTextureLookup.find(url); stored != m_StoredTextureLookup.end()) {
        stored->second->IncrementRequests();
        return Make<NullGetCachedImageCommand>();
    }
    auto fetch = Make<GetCachedImageCommand>(Make<Data::CachedImageVO>(url, cacheGroup));
    fetch->OnComplete().Add(this, [this](Engine::Object* sender, const Engine::EventArgs&) {
        HandleGetCachedImageCommandOnComplete(sender);
    });
    // Registered before anyone executes it, so the next request for the URL finds this fetch
    // instead of making another.
    m_LoadTextureLookup[url] = fetch;
    return Make<AwaitCachedImageCommand>(fetch);
}

void TextureManager::HandleGetCachedImageCommandOnComplete(Engine::Object* sender) {
    auto* command = dynamic_cast<GetCachedImageCommand*>(sender);
    if (!command || !command->CachedImageVO()) return;
    // The record is held locally because the erase below drops the manager's reference to the
    // command, while the URL is still needed.
    auto record = command->CachedImageVO();
    m_LoadTextureLookup.erase(record->Url());
    m_StoredTextureLookup[record->Url()] = Make<StoredTextureVO>(record);
}

std::shared_ptr<Data::CachedImageVO> TextureManager::GetTexture(const std::string& url) const {
    if (auto stored = m_StoredTextureLookup.find(url); stored != m_StoredTextureLookup.end())
        return stored->second->CachedImage;
    return Make<Data::CachedImageVO>();
}

void TextureManager::ReleaseTexture(const std::string& url) {
    auto stored = m_StoredTextureLookup.find(url);
    if (stored == m_StoredTextureLookup.end()) return;
    stored->second->DecrementRequests();
    // A count of 2 drops to 1 and the entry stays; from 1 it drops to 0 and goes, though holders
    // of the record keep it alive.
    if (!stored->second->HasPendingRequests()) m_StoredTextureLookup.erase(stored);
}

int32_t TextureManager::StoredRequests(const std::string& url) const {
    auto stored = m_StoredTextureLookup.find(url);
    return stored == m_StoredTextureLookup.end() ? 0 : stored->second->Requests();
}

int64_t TextureManager::HeldCount() const {
    // A running fetch counts once however many wait on it: two running and one stored URL with 3
    // users give 5.
    int64_t held = static_cast<int64_t>(m_LoadTextureLookup.size());
    for (const auto& [url, stored] : m_StoredTextureLookup)
        held += stored->Requests();
    return held;
}

void TextureManager::DisposeSelf() {
    // The map is moved out first, so a completion handler set off by Dispose cannot erase from the
    // map being looped over. Stored entries are cleared afterwards, which also removes one added
    // by such a handler.
    auto running = std::move(m_LoadTextureLookup);
    m_LoadTextureLookup.clear();
    for (auto& [url, fetch] : running)
        fetch->Dispose();
    m_StoredTextureLookup.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto
