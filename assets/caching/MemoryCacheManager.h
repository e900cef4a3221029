#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "framework/core/TAbstractDisposable.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"

namespace Vexlo::Lotto::Manager {

// Fetched textures and reel frame maps in memory, by cache group and item id, in front of the
// disk cache. The keys join group, "_" and id as they are, without escaping. Wiping releases only
// the cache's references: what is on screen stays.
class MemoryCacheManager : public Tarsil::Core::TAbstractDisposable {
public:
    bool IsTextureInMemory(const std::string& cacheGroup, const std::string& cacheID) const;
    // The entry must be there (ask first): a missing key throws std::out_of_range.
    std::shared_ptr<Engine::Texture2D> GetTextureFromMemory(const std::string& cacheGroup,
                                                            const std::string& cacheID) const;
    // Replaces an entry of the same key.
    void AddTextureToMemory(const std::string& cacheGroup, const std::string& cacheID,
                            std::shared_ptr<Engine::Texture2D> texture);

    bool IsJSONInMemory(const std::string& cacheGroup, const std::string& cacheID) const;
    std::shared_ptr<Game::SlotReelSpriteSheetVO> GetJSONFromMemory(const std::string& cacheGroup,
                                                                   const std::string& cacheID) const;
    void AddJSONToMemory(const std::string& cacheGroup, const std::string& cacheID,
                         std::shared_ptr<Game::SlotReelSpriteSheetVO> json);

    void WipeMemory();
    // Textures and reel frame maps held, together.
    size_t EntryCount() const { return m_Textures.size() + m_SlotReelSpriteSheetVOs.size(); }

protected:
    void DisposeSelf() override;

private:
    static std::string Key(const std::string& cacheGroup, const std::string& cacheID) {
        return cacheGroup + "_" + cacheID;
    }

    std::map<std::string, std::shared_ptr<Engine::Texture2D>> m_Textures;
    std::map<std::string, std::shared_ptr<Game::SlotReelSpriteSheetVO>> m_SlotReelSpriteSheetVOs;
};

}  // namespace Vexlo::Lotto::Manager
