#pragma once

#include <memory>

#include "engine/core/Vector2.h"

namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class RawImage;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Scratch {

class ViewScratchCardContentNew;

// The card's intro and outro: the scratch area slides in from the card's right edge, the title logo
// from its own width to the left, and the background fades. Made on a content, it moves both parts
// off-screen and hides the background at once.
class ViewScratchCardTransitionManagerNew {
public:
    explicit ViewScratchCardTransitionManagerNew(const ViewScratchCardContentNew& content);

    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();

    Engine::Vector2 ContainerOnScreen() const { return m_ContainerOn; }
    Engine::Vector2 ContainerOffScreen() const { return m_ContainerOff; }
    Engine::Vector2 LogoOnScreen() const { return m_LogoOn; }
    Engine::Vector2 LogoOffScreen() const { return m_LogoOff; }

private:
    std::shared_ptr<Engine::UI::RectTransform> m_Container;
    std::shared_ptr<Engine::UI::RectTransform> m_Logo;
    std::shared_ptr<Engine::UI::RawImage> m_Background;
    Engine::Vector2 m_ContainerOn, m_ContainerOff, m_LogoOn, m_LogoOff;
};

}  // namespace Vexlo::Lotto::Scratch
