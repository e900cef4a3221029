/*
 * Keeps textures and reel sheets in two separate maps under the same kind of joined key, so group
 * "A" and id "7" can hold one of each at "A_7". Callers test with the Is methods before the Get
 * methods, and entries stay until replaced or wiped.
 */
#include "assets/caching/MemoryCacheManager.h"

namespace Vexlo::Lotto::Manager {

bool MemoryCacheManager::IsTextureInMemory(const std::string& cacheGroup, const std::string& cacheID) const {
    // Only the key is tested, so an entry added with a null texture counts as in memory.
    return m_Textures.count(Key(cacheGroup, cacheID)) != 0;
}

std::shared_ptr<Engine::Texture2D> MemoryCacheManager::GetTextureFromMemory(
    const std::string& cacheGroup, const std::string& cacheID) const {
    return m_Textures.at(Key(cacheGroup, cacheID));
}

void MemoryCacheManager::AddTextureToMemory(const std::string& cacheGroup, const std::string& cacheID,
                                            std::shared_ptr<Engine::Texture2D> texture) {
    m_Textures[Key(cacheGroup, cacheID)] = std::move(texture);
}

bool MemoryCacheManager::IsJSONInMemory(const std::string& cacheGroup, const std::string& cacheID) const {
    return m_SlotReelSpriteSheetVOs.count(Key(cacheGroup, cacheID)) != 0;
}

std::shared_ptr<Game::SlotReelSpriteSheetVO> MemoryCacheManager::GetJSONFromMemory(
    const std::string& cacheGroup, const std::string& cacheID) const {
    // As with textures, at() throws std::out_of_range for a missing key instead of returning null.
    return m_SlotReelSpriteSheetVOs.at(Key(cacheGroup, cacheID));
}

void MemoryCacheManager::AddJSONToMemory(const std::string& cacheGroup, const std::string& cacheID,
                                         std::shared_ptr<Game::SlotReelSpriteSheetVO> json) {
    m_SlotReelSpriteSheetVOs[Key(cacheGroup, cacheID)] = std::move(json);
}

void MemoryCacheManager::WipeMemory() {
    m_Textures.clear();
    m_SlotReelSpriteSheetVOs.clear();
}

void MemoryCacheManager::DisposeSelf() {
    WipeMemory();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Manager
