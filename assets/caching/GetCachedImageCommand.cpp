/*
 * Answers an image request by filling the caller's record, either straight from the memory cache
 * or through the fetch inherited from the base class. Decoding and publishing are separate steps
 * joined by m_Texture: Convert leaves the decoded texture there, and Accept hands that same
 * texture to the record and the memory cache. Accept therefore relies on a Convert that succeeded.
 */
#include "assets/caching/GetCachedImageCommand.h"

#include "assets/caching/MemoryCacheManager.h"
#include "assets/management/AssetManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

GetCachedImageCommand::GetCachedImageCommand(std::shared_ptr<Data::CachedImageVO> cachedImageVO)
    : m_CachedImageVO(std::move(cachedImageVO)),
      m_MemoryCacheManager(AppContent::Instance()->MemoryCacheManager()) {}

void GetCachedImageCommand::ExecuteActual() {
    if (m_CachedImageVO->Url().empty()) {
        CompleteCommand();
        return;
    }
    // The URL itself serves as the ID, with no hashing. It must be set before the ID is read
    // below, or the lookup would use whatever ID the record had before.
    m_CachedImageVO->SetCacheID(m_CachedImageVO->Url());
    const std::string& group = m_CachedImageVO->CacheGroup();
    const std::string& id = m_CachedImageVO->CacheID();
    if (m_MemoryCacheManager && m_MemoryCacheManager->IsTextureInMemory(group, id)) {
        m_CachedImageVO->SetImage(m_MemoryCacheManager->GetTextureFromMemory(group, id));
        // A memory hit completes a frame later, so a caller that attaches its listener just after
        // Execute still hears of it.
        CompleteNextFrame();
        return;
    }
    FetchFromDiskOrNetwork(m_CachedImageVO->Url(), group, id);
}

void GetCachedImageCommand::CompleteNextFrame() {
    Tarsil::AssetManagement::AssetManager::Instance()->UpdateHandle()->CallLaterFrames(
        1, Engine::Bound(this, [this] { CompleteCommand(); }));
}

bool GetCachedImageCommand::ConvertToTexture(const Tarsil::AssetManagement::SharedBytes& bytes) {
    // The texture is built in a local and moved to the member only after it loads, so bytes that
    // fail to decode leave m_Texture unchanged.
    auto texture = Make<Engine::Texture2D>(4, 4, m_CachedImageVO->Format(), m_CachedImageVO->MipMap());
    if (!bytes || !texture->LoadImage(*bytes)) return false;
    m_Texture = std::move(texture);
    return true;
}

void GetCachedImageCommand::Accept() {
    m_CachedImageVO->SetImage(m_Texture);
    if (m_MemoryCacheManager)
        m_MemoryCacheManager->AddTextureToMemory(m_CachedImageVO->CacheGroup(), m_CachedImageVO->CacheID(),
                                                 m_Texture);
}

void GetCachedImageCommand::DisposeSelf() {
    m_Texture.reset();
    m_CachedImageVO.reset();
    m_MemoryCacheManager.reset();
    CachedFileFetchCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
