#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// A bar with a handle set by a value. Seed of the UI layer: only the value so far.
class Slider : public Component {
public:
    float value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }

private:
    float m_Value = 0;
};

}  // namespace Engine::UI
