#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/command/AbstractCommand.h"
#include "path/engine/PathDataVO.h"
#include "path/load/ILoadPathCommand.h"

namespace Vexlo::Lotto::AppLobby {
class AppLobbyTileLoadPathSRVO;
}
namespace Vexlo::Lotto::Net {
class LoadPathService;
}

namespace Vexlo::Lotto::Path {

// Loads a lobby tile's next node with the load-tile call, or from the path record's canned answer
// without the network. The answer's tile data renames and re-orients the path record before the
// completion event; Type is the answer's template, else its type.
class LoadPathCommandAppLobbyTile : public Tarsil::Command::AbstractCommand, public ILoadPathCommand {
public:
    explicit LoadPathCommandAppLobbyTile(std::shared_ptr<Data::PathDataVO> pathData);

    Tarsil::Command::ICommand& AsCommand() override { return *this; }
    Engine::Event<>& OnLoadPathComplete() override { return m_OnLoadPathComplete; }
    Engine::Event<>& OnLoadPathFailure() override { return m_OnLoadPathFailure; }
    const std::optional<std::string>& Status() const override { return m_Status; }
    const std::optional<std::string>& Type() const override { return m_Type; }
    std::shared_ptr<Data::INodeData> Node() const override { return m_Node; }
    const std::optional<std::string>& ErrorImagePath() const override { return m_ErrorImagePath; }

    void SetStatus(const std::optional<std::string>& value) { m_Status = value; }
    void SetType(const std::optional<std::string>& value) { m_Type = value; }
    void SetNode(const std::shared_ptr<Data::INodeData>& value) { m_Node = value; }
    void SetErrorImagePath(const std::optional<std::string>& value) { m_ErrorImagePath = value; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;
    void DisposeService();
    void DisposeEvents();

private:
    void PopulateProperties(const AppLobby::AppLobbyTileLoadPathSRVO& response);

    Engine::Event<> m_OnLoadPathComplete;
    Engine::Event<> m_OnLoadPathFailure;
    std::shared_ptr<Data::PathDataVO> m_PathData;
    std::shared_ptr<Data::INodeData> m_Node;
    std::optional<std::string> m_ErrorImagePath;
    std::optional<std::string> m_Status;
    std::optional<std::string> m_Type;
    std::shared_ptr<Net::LoadPathService> m_Service;
};

// The gift pack's load: the same load-tile call, step for step.
class LoadPathCommandGiftPack : public LoadPathCommandAppLobbyTile {
public:
    using LoadPathCommandAppLobbyTile::LoadPathCommandAppLobbyTile;
};

}  // namespace Vexlo::Lotto::Path
