#pragma once

#include <memory>
#include <optional>
#include <string>

#include "path/engine/PathDataVO.h"
#include "path/load/AppLobbyTileLoadPathSRVO.h"
#include "server/net/services/LoadPathService.h"

namespace Vexlo::Lotto::Net {

// The load-tile call: the next node of a lobby tile's path (inside a gift pack, of the chosen game).
// Beside 0 and 207 it accepts the maintenance code 102 and the instant-win code 310; the status of
// an accepted answer decides what the path does.
class AppLobbyTileLoadPathService : public LoadPathService {
public:
    explicit AppLobbyTileLoadPathService(const std::shared_ptr<Data::PathDataVO>& pathData);

    // The record of the answer received, set before it is read, accepted or not.
    std::shared_ptr<AppLobby::AppLobbyTileLoadPathSRVO> Response;
    // Copies of the answer's values, made when the answer is accepted.
    std::optional<std::string> Status;
    std::optional<std::string> Type;
    std::shared_ptr<AppLobby::GameDataVO> GameData;
    // The record the node is made from (the answer's NodeData).
    std::shared_ptr<AppLobby::NodeDataVO> NodeData;
    std::optional<std::string> Template;
    std::optional<std::string> ErrorImagePath;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
