/*
 * Reads the player's id from the app's current user data and gives none when no user data is
 * loaded.
 */
#include "games/keno/commands/PlayerGMT.h"

#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno::Command {

std::optional<std::string> PlayerGMT() {
    auto app = Lotto::AppContent::Instance();
    if (!app->UserData()) return std::nullopt;
    return app->UserData()->GMT();
}

}  // namespace Vexlo::Keno::Command
