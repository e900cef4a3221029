#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class UserDataVO;
}
namespace Vexlo::Common::VIP {
class VIPBadgeController;
}
namespace Vexlo::Lotto::UI::Lobby {
class ShelfController;
class UniNavController;
}  // namespace Vexlo::Lotto::UI::Lobby

// The navigation bar's layout: the top bar with the player's tokens, VIP badge and buttons, the two
// navigation rows (the configuration's rewards flag picks one) with the shelf under the newer one,
// and the account buttons that fit the player.
class ViewNavBarContent : public Vexlo::Lotto::UI::BaseLottoUGUIContent {
public:
    static constexpr float TRANSITION_TIME = 0.6f;
    static constexpr float TOKEN_COUNT_SECONDS = 2.0f;

    static void DescribeFields(Engine::FieldTable<ViewNavBarContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::SceneObject> NewUniNav;
    std::shared_ptr<Engine::SceneObject> OldUniNav;
    std::shared_ptr<Engine::SceneObject> UserControlsContainer;
    std::shared_ptr<Engine::UI::RectTransform> TopBarContainer;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> MenuButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RankButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TokensButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> VIPButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CompleteRegButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> SignInButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RegisterButton;
    std::shared_ptr<Engine::UI::Label> CurrentTokensLbl;
    std::vector<std::shared_ptr<Engine::UI::Image>> AllStatusGems;
    std::shared_ptr<Engine::UI::Image> StatusGem;
    std::shared_ptr<Engine::SceneObject> GemHolder;
    std::shared_ptr<Vexlo::Lotto::UI::Lobby::ShelfController> ShelfController;
    std::shared_ptr<Vexlo::Lotto::UI::Lobby::UniNavController> UniNavController;

    const std::shared_ptr<Vexlo::Common::VIP::VIPBadgeController>& VipBadgeController() const {
        return m_VipBadgeController;
    }
    float FrameHeight() const { return m_FrameHeight; }

    void Init();
    void ShowTopBar();
    void HideTopBar();
    void SetVIPLevel(int32_t newLevel);
    void ShowVipStatus();
    // The label counts up from 0 to the player's displayed tokens over 2 s.
    void ShowCurrentTokenAmount();
    // From now on every change of the player's tokens (a credit, a new balance, another player)
    // counts the label on from what it shows to the new displayed tokens.
    void FollowTokens();
    // Which row, account buttons and shelf show, by the rewards flag and the player.
    void UpdateUniNav();

protected:
    void DisposeSelf() override;

private:
    void KillTokenTween();
    void CountTokensTo(uint64_t target);
    void ListenToPlayer();
    void StopListeningToPlayer();

    std::shared_ptr<Vexlo::Common::VIP::VIPBadgeController> m_VipBadgeController;
    float m_FrameHeight = 0;
    std::shared_ptr<Engine::Tweening::Tween> m_TokenTween;
    uint64_t m_TokenCount = 0;
    Engine::ListenerToken m_BadgeToken = 0;
    // The player record whose token changes the label follows, and the listeners.
    std::weak_ptr<Vexlo::Lotto::Data::UserDataVO> m_TokenPlayer;
    Engine::ListenerToken m_TokenPlayerToken = 0;
    Engine::ListenerToken m_UserChangedToken = 0;
};
