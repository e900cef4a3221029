#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// How a canvas scales its UI to the screen. Seed of the UI layer: the reference pixels per unit that
// sprites are measured against.
class CanvasScaler : public Component {
public:
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_ReferencePixelsPerUnit = value; }

private:
    float m_ReferencePixelsPerUnit = 100;
};

}  // namespace Engine::UI
