#include "assets/management/AssetManagerUtil.h"

#include "assets/management/RuntimePathConstants.h"

namespace Tarsil::AssetManagement {

std::string AssetManagerUtil::SanitizeLoadedSceneObjectName(const std::string& name) {
    return std::regex_replace(name, RuntimePathConstants::REGEX_LoadedSceneObjectNameSanitizer(), "");
}

}  // namespace Tarsil::AssetManagement
