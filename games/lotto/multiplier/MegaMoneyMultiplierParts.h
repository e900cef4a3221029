#pragma once

#include <memory>
#include <vector>

#include "framework/core/TBehaviour.h"

namespace Engine {
class SceneObject;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Cards {

// The ball that rises out of the multiplier machine, with one face per multiplier: 2X, 4X, 5X, 10X.
class MegaMoneyMultiplierBall : public Tarsil::Core::TBehaviour {
public:
    std::shared_ptr<Engine::UI::RectTransform> RectTransformBody;
    std::vector<std::shared_ptr<Engine::UI::Image>> MultiplierBalls;

    // Shows the face of that index alone; an index outside the faces hides them all.
    void ShowBall(int index);

protected:
    void DisposeSelf() override;
};

// One multiplier of the card's top bar; lighting it pops its lit face in.
class MegaMoneyMultiplierCell : public Tarsil::Core::TBehaviour {
public:
    static constexpr char TWEEN_ID[] = "MegaMoneyMultiplierCell";
    static constexpr float LIGHT_SECONDS = 0.2f;

    std::shared_ptr<Engine::SceneObject> m_EnabledContent;

    void Light();
    bool IsLit() const;

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
};

}  // namespace Vexlo::Lotto::Cards
