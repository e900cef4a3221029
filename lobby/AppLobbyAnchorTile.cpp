/*
 * Registers the anchor tile as a component and gives each one the size of a 1x1 lobby tile when it
 * is created.
 */
#include "lobby/AppLobbyAnchorTile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "lobby/records/AppLobbyTileConstants.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<AppLobbyAnchorTile>("Vexlo.Lotto.AppLobby.AppLobbyAnchorTile");

}  // namespace

void AppLobbyAnchorTile::OnCreate() {
    TBehaviour::OnCreate();
    // With any other kind of transform the cast gives null and no size is set.
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(sceneObject()->transform()))
        rect->SetSizeDelta(
            {AppLobbyTileConstants::LobbyTile_1x1_Width, AppLobbyTileConstants::LobbyTile_1x1_Height});
}

}  // namespace Vexlo::Lotto::AppLobby
