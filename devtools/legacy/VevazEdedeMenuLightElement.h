#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class Image;
}

namespace Vexlo::Lotto::UI {

// One light of the old main menu's lotto panel: hidden until it blinks, back and forth without end.
class VevazEdedeMenuLightElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr float BLINK_SECONDS = 0.5f;

    std::shared_ptr<Engine::UI::Image> LightImageOn;

    void OnCreate() override;
    void PlayIn(float delay);
    void PlayOut();

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::UI
