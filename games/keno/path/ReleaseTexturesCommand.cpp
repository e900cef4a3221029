/*
 * Releases a list of textures in one pass and then completes.
 */
#include "games/keno/path/ReleaseTexturesCommand.h"

#include "assets/caching/TextureManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

void ReleaseTexturesCommand::ExecuteActual() {
    // With no texture manager nothing is released, but the command still completes, so whatever
    // waits for it can go on.
    if (const auto& textures = Lotto::AppContent::Instance()->TextureManager())
        for (const auto& path : m_Paths)
            if (!path.empty()) textures->ReleaseTexture(path);
    CompleteCommand();
}

void ReleaseTexturesCommand::DisposeSelf() {
    m_Paths.clear();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
