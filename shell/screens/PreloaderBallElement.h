#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// One ball of the loading row: it swings on its anchor with its shadow following, and shows white
// until it is lit orange for good.
class PreloaderBallElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PreloaderBallElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> BallAnchor;
    std::shared_ptr<Engine::UI::RectTransform> Shadow;
    std::shared_ptr<Engine::UI::Image> BallOrange;
    std::shared_ptr<Engine::UI::Image> BallWhite;

    bool IsEnabled() const { return m_IsEnabled; }

    // Orange when asked or when lit for good, else white.
    void EnableBall(bool isEnabled);
    void SetEnabledFinal();
    void Reset();
    // One swing of 1 s: out to `direction` degrees and back, the shadow out to `shadowDistance` and
    // back at half size; lit during the swing.
    std::shared_ptr<Engine::Tweening::Sequence> Animate(float direction, float shadowDistance);
    void KillSequence();

protected:
    void DisposeSelf() override;

private:
    void KillAll();

    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
    bool m_IsEnabled = false;
};

}  // namespace Vexlo::Lotto::UI
