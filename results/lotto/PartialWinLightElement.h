#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
}

namespace Vexlo::Lotto::UI {

// A light of the partial-win art: an on and an off picture, one of them shown.
class PartialWinLightElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<PartialWinLightElement>& fields);

    std::shared_ptr<Engine::UI::Image> LightOn;
    std::shared_ptr<Engine::UI::Image> LightOff;

    void TurnLightsOn(bool isOn);

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::UI
