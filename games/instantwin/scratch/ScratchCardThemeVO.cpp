/*
 * Builds the theme record, either from four given paths or from four fixed PNG names in the
 * persistent data folder.
 */
#include "games/instantwin/scratch/ScratchCardThemeVO.h"

#include "engine/io/FileSystem.h"

namespace Vexlo::Lotto::Data {

ScratchCardThemeVO::ScratchCardThemeVO(std::string cardLogoPath, std::string cardBackgroundPath,
                                       std::string scratchBackgroundPath, std::string scratchForegroundPath)
    : CardLogoPath(std::move(cardLogoPath)),
      CardBackgroundPath(std::move(cardBackgroundPath)),
      ScratchBackgroundPath(std::move(scratchBackgroundPath)),
      ScratchForegroundPath(std::move(scratchForegroundPath)) {}

std::shared_ptr<ScratchCardThemeVO> ScratchCardThemeVO::CreateDebug() {
    // The paths are only put together here, as in folder + "logo.png"; nothing checks that the
    // files exist.
    const std::string folder = Engine::FileSystem::PersistentDataPath() + "/";
    return Make<ScratchCardThemeVO>(folder + "logo.png", folder + "background.png",
                                    folder + "scratchBackground.png", folder + "scratchForeground.png");
}

}  // namespace Vexlo::Lotto::Data
