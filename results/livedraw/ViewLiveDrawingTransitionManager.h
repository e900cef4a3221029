#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The live drawing's entrance and exit: the footer pieces of the drawing's kind rise one after
// another, then the three banner images fill; on the way out the banners empty and the footer
// drops. Each play kills the running sequence and returns the new one.
class ViewLiveDrawingTransitionManager : public BaseTransitionManager {
public:
    static constexpr float FOOTER_HEIGHT = 300;

    std::shared_ptr<Engine::UI::RectTransform> Visuals, FooterVisuals;
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> TokenFooter, CashFooter;
    std::shared_ptr<Engine::UI::Image> BannerAbove, BannerMid, BannerBehind;

    void Init(bool isCash);
    std::shared_ptr<Engine::Tweening::Sequence> PlayIn();
    std::shared_ptr<Engine::Tweening::Sequence> PlayOut();

    const std::vector<std::shared_ptr<Engine::UI::RectTransform>>& ActiveFooter() const {
        return m_ActiveFooter;
    }

protected:
    void DisposeSelf() override;

private:
    std::vector<std::shared_ptr<Engine::UI::RectTransform>> m_ActiveFooter, m_InactiveFooter;
    std::vector<Engine::Vector2> m_ActiveFooterStartPos, m_ActiveFooterEndPos;
};

}  // namespace Vexlo::Lotto::UI
