#pragma once

#include <memory>

#include "assets/caching/CachedFileFetchCommand.h"
#include "path/data/CachedJsonVO.h"

namespace Vexlo::Lotto::Manager {
class MemoryCacheManager;
}

namespace Vexlo::Lotto::Command {

// A reel sprite sheet's frame map by URL into its record, through the memory cache (answered one
// frame later), the disk cache and the network, keyed by a hash of the whole URL. Text that is no
// frame map leaves Json none and goes into neither cache.
class GetCachedJSONCommand : public CachedFileFetchCommand {
public:
    explicit GetCachedJSONCommand(std::shared_ptr<Data::CachedJsonVO> cachedJsonVO);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;
    bool Convert(const Tarsil::AssetManagement::SharedBytes& bytes) override { return ConvertToJSON(bytes); }
    void Accept() override;
    const char* FetchName() const override { return "GetCachedJSONCommand"; }

private:
    bool ConvertToJSON(const Tarsil::AssetManagement::SharedBytes& bytes);
    std::shared_ptr<Data::CachedJsonVO> m_CachedJsonVO;
    std::shared_ptr<Manager::MemoryCacheManager> m_MemoryCacheManager;
    std::shared_ptr<Game::SlotReelSpriteSheetVO> m_Json;
};

}  // namespace Vexlo::Lotto::Command
