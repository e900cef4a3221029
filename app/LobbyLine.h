#pragma once

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Vexlo::Lotto::AppLobby {
class ViewAppLobbyController;
}

namespace Vexlo::Run {

// The run's picture of the lobby once it is on screen and has played in: the player's tokens and
// each tile by its name, with its kind, its action and the texts of its overlays (jackpots,
// countdowns, progress, "COMPLETED"). Tiles are also what a console tap can name.
class LobbyLine {
public:
    // The lines for a lobby screen:
    // "lobby: 3 sidebar tiles, 14 main tiles, 0 tokens" and then one line per tile such as
    // "  main Power Prize (lottoCard, directLink) "$1,250,000.00"".
    static std::string Describe(const Lotto::AppLobby::ViewAppLobbyController& lobby);
    // Prints the lobby on screen now, if there is one.
    static void Print();
    // The button of the lobby tile on screen with this name (case-insensitive), or none (also while
    // the lobby does not listen to its tiles yet). A tile of the main area is first scrolled into
    // view, as a player would swipe to it.
    static std::shared_ptr<Engine::SceneObject> FindTile(const std::string& name);
};

}  // namespace Vexlo::Run
