#pragma once

#include <memory>

#include "path/engine/PathNodeAbstract.h"

namespace Vexlo::Lotto::AppLobby {
class GiftPackGameEventArgs;
class GiftPackLobbyDataVO;
}  // namespace Vexlo::Lotto::AppLobby
namespace Vexlo::Lotto::Data {
class PathDataVO;
}
namespace Vexlo::Lotto::GiftPack {
class ShowGiftPackIntroModalCommand;
class ViewGiftPackLobbyController;
}  // namespace Vexlo::Lotto::GiftPack
namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::Path {

// The lobby of a gift pack inside its tile path: the loader while the card images load, the intro
// once a calendar day, the lobby, then its entrance and notices. A card's Play points the path at
// that game and hands over to the next node.
class PathNodeGiftPackLobby : public PathNodeAbstract {
public:
    static constexpr char CACHE_GROUP[] = "CG_GiftPackLobby";
    static constexpr char TRACK_GIFTEE_PLAY[] = "SPG_GIFTEE_PLAY";

    PathNodeGiftPackLobby(std::shared_ptr<AppLobby::GiftPackLobbyDataVO> lobbyData,
                          const std::shared_ptr<IPathController>& pathController,
                          std::shared_ptr<Data::PathDataVO> pathData);

    const std::shared_ptr<GiftPack::ViewGiftPackLobbyController>& GiftPackLobbyController() const {
        return m_GiftPackLobbyController;
    }
    const std::shared_ptr<AppLobby::GiftPackLobbyDataVO>& LobbyData() const { return m_LobbyDataVO; }

protected:
    void InternalStartBeforeLoadComplete() override;
    void InternalStart() override;
    void InternalClose() override;
    void DisposeSelf() override;

private:
    void HandleScreenPlayInComplete();
    void HandleIntroPlayInComplete();
    void HandleLaunchGame(Engine::Object* sender, const AppLobby::GiftPackGameEventArgs& args);
    void HandleLobbyExit();
    void Unhook(const std::shared_ptr<GiftPack::ShowGiftPackIntroModalCommand>& intro);

    std::shared_ptr<Data::PathDataVO> m_PathData;
    std::shared_ptr<AppLobby::GiftPackLobbyDataVO> m_LobbyDataVO;
    std::shared_ptr<GiftPack::ViewGiftPackLobbyController> m_GiftPackLobbyController;
    std::shared_ptr<GiftPack::ShowGiftPackIntroModalCommand> m_IntroCommand;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
};

}  // namespace Vexlo::Lotto::Path
