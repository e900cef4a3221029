#pragma once

#include <memory>
#include <string>

#include "path/engine/IPathNodeProvider.h"

namespace Tarsil::AssetManagement {
class LibraryVO;
}

namespace Vexlo::Lotto::Path {

// Makes the power-ball node from power-ball game data, with the theme library that the provider
// carries as text; other node data gives a node that leaves through the error exit.
class PathNodeProviderPowerBallCard : public IPathNodeProvider {
public:
    static constexpr char CACHE_GROUP[] = "CG_PowerBall";
    static constexpr char LIBRARY_KEY[] = "LibraryGVKPowerBallDaytime";
    // The theme library's record, as the asset manager reads it.
    static const char* const LIBRARY_JSON;

    std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>& controller,
                                      const std::shared_ptr<Data::PathDataVO>& pathData,
                                      const std::shared_ptr<Data::INodeData>& nodeData) override;

    // Reads the library record, points its bundles at the bundle host (host, prefix, "/", asset
    // platform, "/") and registers it unless one of its key is registered; returns the record read.
    static std::shared_ptr<Tarsil::AssetManagement::LibraryVO> PrepAssetBundleLibVO(
        const std::string& assetBundleData, const std::string& assetBundlePrefix);
};

}  // namespace Vexlo::Lotto::Path
