#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::AppLobby {

class BaseAppLobbyTile;
class ViewAppLobbyContent;

// Plays the lobby's colour transition from the chosen tile to the whole screen and completes when
// it has ended.
class AppLobbyTileSelectPlayOutCommand : public Tarsil::Command::AbstractCommand {
public:
    AppLobbyTileSelectPlayOutCommand(std::shared_ptr<ViewAppLobbyContent> content,
                                     std::shared_ptr<BaseAppLobbyTile> tile, Engine::Color backgroundColor)
        : m_Content(std::move(content)), m_Tile(std::move(tile)), m_BackgroundColor(backgroundColor) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandlePlayOutComplete();
    void Unhook();

    std::shared_ptr<ViewAppLobbyContent> m_Content;
    std::shared_ptr<BaseAppLobbyTile> m_Tile;
    Engine::Color m_BackgroundColor;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
