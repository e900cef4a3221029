#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Clips what is under its object to its rectangle: drawing, and hit-testing (a point outside the
// mask's rectangle hits nothing under it). The mask's own graphic shows only when asked.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_ShowMaskGraphic = value; }

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine::UI
