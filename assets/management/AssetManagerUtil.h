#pragma once

#include <string>

namespace Tarsil::AssetManagement {

class PackageVO;

// Naming helpers of the asset framework.
class AssetManagerUtil {
public:
    // Removes every "_TProc" and "(Clone)" from the name of an object made from a layout asset.
    static std::string SanitizeLoadedSceneObjectName(const std::string& name);
};

}  // namespace Tarsil::AssetManagement
