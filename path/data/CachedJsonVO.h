#pragma once

#include <memory>
#include <string>

#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"

namespace Vexlo::Lotto::Data {

// A reel sprite sheet's frame map fetched by URL into a cache group; Json is none until fetched.
class CachedJsonVO {
public:
    CachedJsonVO() = default;
    CachedJsonVO(std::string url, std::string cacheGroup)
        : Url(std::move(url)), CacheGroup(std::move(cacheGroup)) {}

    std::string Url;
    std::string CacheGroup;
    // The map's id inside its group, set by the fetch: a hash of the whole URL.
    std::string CacheID;
    std::shared_ptr<Game::SlotReelSpriteSheetVO> Json;
};

}  // namespace Vexlo::Lotto::Data
