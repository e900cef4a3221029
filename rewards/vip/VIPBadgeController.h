#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Common::VIP {

// The VIP badge that layouts place beside the player's tokens: one picture per badge level, on a
// button that asks for the VIP modal. The level it is given becomes the saved player's last badge
// (the player file is written when it changes). The move from the previous badge to the new one is
// shown at once, without the flip and shine of the badge's layout.
class VIPBadgeController : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<VIPBadgeController>& fields);

    // Raised by the badge's button while the player may see VIP messages.
    Engine::Event<> OnRequestShowModal;

    // Level -1, or a player the server does not know, hides the button; any other level shows the
    // picture of that level (none for a level without one).
    void SetVIPLevel(int32_t newLevel);
    // The last level given; -1 before the first.
    int32_t Level() const { return m_Level; }
    bool IsShown() const;

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void HandleButtonClick();

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_Button;
    std::vector<std::shared_ptr<Engine::SceneObject>> m_Badges;
    int32_t m_Level = -1;
    bool m_Listening = false;
};

}  // namespace Vexlo::Common::VIP
