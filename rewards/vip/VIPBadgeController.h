#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"
#include "rewards/vip/VIPConstants.h"

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Sequence;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Common::VIP {

// The player's VIP tier as a badge beside the navigation bar's VIP button: the base badge (the
// player's initials on a disc in the rewards level's colour) for tiers 0 and 1, the VIP and VIP
// Elite badges for 2 and 3. The last tier shown is kept in the saved player, so a new tier from the
// server flips from the old badge to the new one once. A tap on the button asks for the VIP modal.
class VIPBadgeController : public Tarsil::Core::TBehaviour {
public:
    using BadgeType = Data::VIPConstants::BadgeType;

    static constexpr float BADGE_SCALE_UP = 1.1f;
    static constexpr float SCALE_SECONDS = 0.3f;
    static constexpr float HALF_FLIP_SECONDS = 0.3f;
    static constexpr float MOVE_SECONDS = 0.25f;
    static constexpr float START_DELAY = 0.5f;
    static constexpr float SHINE_STEP_SECONDS = 0.066f;

    static void DescribeFields(Engine::FieldTable<VIPBadgeController>& fields);

    // Raised by the button while the player may see VIP messages.
    Engine::Event<> OnRequestShowModal;

    void SetVIPLevel(BadgeType newLevel);
    void SetVIPLevel(int32_t newLevel) { SetVIPLevel(static_cast<BadgeType>(newLevel)); }
    // Hides the three badges, then shows the tier's (none outside 0..3), refreshing the base badge.
    void SetVIPBadge(BadgeType tier);
    void UpdateBaseBadgeContents();
    void SetBaseBadgeText(const std::string& text);
    void SetBaseBadgeTintByColor(Engine::Color color);
    static bool IsBasicUser(BadgeType badgeType);

    // The last tier given; -1 before the first.
    int32_t Level() const { return m_Level; }
    // A tier's badge is showing.
    bool IsShown() const;
    const std::shared_ptr<Engine::Tweening::Sequence>& FlipSequence() const { return m_vipBadgeFlipSequence; }

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_VIPBtn;
    std::shared_ptr<Engine::UI::RectTransform> m_VIPRect;
    std::shared_ptr<Engine::UI::RectTransform> m_vipLevelPlayerRect;
    std::shared_ptr<Engine::UI::RectTransform> m_vipLevelVIPRect;
    std::shared_ptr<Engine::UI::RectTransform> m_vipLevelVIPEliteRect;
    std::shared_ptr<Engine::UI::Label> m_vipLevelRegularLbl;
    std::shared_ptr<Engine::UI::Image> m_vipLevelPlayerImage;
    std::shared_ptr<Engine::UI::Image> m_BadgeShine;

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    static bool IsTier(BadgeType tier);
    void InitLevelRects();
    void AnimateFromBadgeToNewBadge(BadgeType prev, BadgeType newLevel);
    void HandleButtonClick();

    std::shared_ptr<Engine::Tweening::Sequence> m_vipBadgeFlipSequence;
    std::array<std::shared_ptr<Engine::UI::RectTransform>, 4> m_VIPLevelRects;
    int32_t m_Level = -1;
    bool m_Listening = false;
};

}  // namespace Vexlo::Common::VIP
