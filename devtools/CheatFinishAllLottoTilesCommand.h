#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Net {
class RESTServiceEventArgs;
}
namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Data {
class AppLobbyTileDataVO;
class PathDataVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::AppLobby {

class GameDataVO;

// Plays every main tile of the lobby to its end without showing a game, then shows the lobby.
// Nothing in the app creates it.
class CheatFinishAllLottoTilesCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char LOADER_MESSAGE[] = "Completing All Lotto Tiles. Please Wait...";

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSequenceOnComplete();
    float m_StartTime = 0;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

// One CheatPlayPathTileCommand per tile of the list, one after another.
class CheatPlayAllTilesCommand : public Tarsil::Command::AbstractCommand {
public:
    using TileList = std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>;
    explicit CheatPlayAllTilesCommand(std::shared_ptr<TileList> mainTilesList)
        : m_MainTilesList(std::move(mainTilesList)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSequenceOnComplete();
    std::shared_ptr<TileList> m_MainTilesList;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

// Loads the tile's current game and plays it at once, game after game, until the server ends the
// tile. A failed call, and a status that neither continues nor ends the tile, end it with an error
// line.
class CheatPlayPathTileCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char ERROR_LINE[] = "Some kinda error happend.";
    explicit CheatPlayPathTileCommand(std::shared_ptr<Data::PathDataVO> pathData)
        : m_PathData(std::move(pathData)) {}

    // 1 to n in order; empty for n of 0 or less.
    static std::vector<int32_t> GetPicks(int32_t n);

protected:
    void ExecuteActual() override;

private:
    void LoadTile();
    void PlayTile();
    void HandleLoadTileServiceOnSuccess(Engine::Object* sender,
                                        const Tarsil::Net::RESTServiceEventArgs& args);
    void HandleLoadTileServiceOnFailure(Engine::Object* sender,
                                        const Tarsil::Net::RESTServiceEventArgs& args);
    void HandlePlayTileServiceOnSuccess(Engine::Object* sender,
                                        const Tarsil::Net::RESTServiceEventArgs& args);
    void HandlePlayTileServiceOnFailure(Engine::Object* sender,
                                        const Tarsil::Net::RESTServiceEventArgs& args);
    void HandleContinueTilePath();
    void HandleCompleteTilePath();
    void HandleErrorTilePath();

    std::shared_ptr<Data::PathDataVO> m_PathData;
    std::optional<std::string> m_TileType;
    std::shared_ptr<GameDataVO> m_GameData;
};

}  // namespace Vexlo::Lotto::AppLobby
