#pragma once

#include <memory>

#include "assets/caching/CachedFileFetchCommand.h"
#include "path/data/CachedImageVO.h"

namespace Vexlo::Lotto::Manager {
class MemoryCacheManager;
}

namespace Vexlo::Lotto::Command {

// An image by URL into its record: from the memory cache (answered one frame later), else from
// the disk cache, else downloaded and saved to the disk cache; what was decoded goes into the
// memory cache under the record's group and its URL. An empty URL completes inside Execute.
// Bytes that are no picture leave the record on its placeholder and go into neither cache.
class GetCachedImageCommand : public CachedFileFetchCommand {
public:
    explicit GetCachedImageCommand(std::shared_ptr<Data::CachedImageVO> cachedImageVO);

    // The request record; none once disposed.
    const std::shared_ptr<Data::CachedImageVO>& CachedImageVO() const { return m_CachedImageVO; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;
    bool Convert(const Tarsil::AssetManagement::SharedBytes& bytes) override {
        return ConvertToTexture(bytes);
    }
    void Accept() override;
    const char* FetchName() const override { return "GetCachedImageCommand"; }

    // Completes one frame later, on the asset manager's update handle.
    void CompleteNextFrame();

    std::shared_ptr<Data::CachedImageVO> m_CachedImageVO;
    std::shared_ptr<Manager::MemoryCacheManager> m_MemoryCacheManager;

private:
    bool ConvertToTexture(const Tarsil::AssetManagement::SharedBytes& bytes);
    std::shared_ptr<Engine::Texture2D> m_Texture;
};

}  // namespace Vexlo::Lotto::Command
