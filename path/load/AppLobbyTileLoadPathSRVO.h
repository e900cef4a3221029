#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "path/data/GameDataVO.h"
#include "path/data/UserUpgradeDataVO.h"
#include "path/engine/PathDataVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The load-tile answer: where the path stands, the next node's type and its game data, the ads
// and tracking values around it, and at times the server's update of the tile. It reads its keys
// whatever the error code; the type chooses the kind of game-data record.
class AppLobbyTileLoadPathSRVO : public Data::BaseServer20DataVO {
public:
    std::optional<std::string> Status;
    std::optional<std::string> Type;
    // The game data's template, or the type when the template is none or empty.
    std::optional<std::string> Template;
    std::optional<std::string> ErrorImagePath;
    std::shared_ptr<GameDataVO> GameData;
    // The record the path's node is made from: GameData itself, or for a message step its message
    // record (read from the same "gameData"), which carries the same node values.
    std::shared_ptr<NodeDataVO> NodeData;
    // Never none after reading; the game data holds the same record.
    std::shared_ptr<UserUpgradeDataVO> UserUpgradeData;
    // None when the answer has none.
    std::shared_ptr<Data::PathDataVO> TileData;

    bool HadMaintenanceError() const;

    void DeserializeProperties() override;
    // The game-data record of the type, read from "gameData": a known type whose "gameData" is
    // missing or no object throws; an unknown type (or none) gives an empty record, unread.
    std::shared_ptr<NodeDataVO> DeserializeForGameType(const std::optional<std::string>& type);

    // Reads a record of one kind from "gameData"; none when the key is missing or no object.
    using GameDataReader =
        std::function<std::shared_ptr<NodeDataVO>(const Tarsil::Data::SerializationHelper&)>;
    // The types that have a record kind of their own, made on first use.
    static const std::map<std::string, GameDataReader>& GameDataTypes();
};

}  // namespace Vexlo::Lotto::AppLobby
