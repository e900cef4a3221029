#pragma once

#include <memory>

#include "shell/navbar/AbstractShelfContent.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class RectTransform;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI::Lobby {

// The level-up message: with a rewards spin waiting it leads to the spin wheel page; the gem bursts
// and pulses once the popup has opened.
class RewardsLevelUpPopup : public AbstractShelfContent {
public:
    static constexpr char GEM_TWEEN_ID[] = "RewardsLevelUpPopup.Gem";

    static void DescribeFields(Engine::FieldTable<RewardsLevelUpPopup>& fields);

    void OnBegin() override;
    void OnShowComplete(float autoCloseDelay) override;
    void HandleOnWebViewClosed() override;

protected:
    void DisposeSelf() override;

private:
    void HandlePlayNowOnClick();

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_PlayNowButton;
    std::shared_ptr<Engine::UI::Label> m_Header;
    std::shared_ptr<Engine::UI::Label> m_Description;
    std::shared_ptr<Engine::UI::RectTransform> m_GemIcon;
    std::shared_ptr<Engine::UI::Label> m_PlayNowButtonLbl;
    std::shared_ptr<Engine::Animator> m_GemBurst;
};

}  // namespace Vexlo::Lotto::UI::Lobby
