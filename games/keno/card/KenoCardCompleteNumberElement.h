#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
}

namespace Vexlo::Keno {

// One number cell of a keno card tile: a selected cell shows its background and the card's colour.
class KenoCardCompleteNumberElement : public Tarsil::Core::TBehaviour {
public:
    // Set in the layout.
    std::shared_ptr<Engine::SceneObject> m_Background;
    std::shared_ptr<Engine::UI::Label> m_NumberLbl;

    void Init(int32_t number, Engine::Color numberColor, bool isSelected);
    void Select(bool isSelected);
    bool IsSelected() const { return m_IsSelected; }

private:
    Engine::Color m_NumberColor;
    bool m_IsSelected = false;
};

}  // namespace Vexlo::Keno
