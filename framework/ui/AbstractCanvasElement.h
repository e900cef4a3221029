#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::UGUI {

// Base of UI elements that keep their own rectangle at hand, found at creation.
class AbstractCanvasElement : public Core::TBehaviour {
public:
    ~AbstractCanvasElement() override = 0;

    const std::shared_ptr<Engine::UI::RectTransform>& UIRectangle() const { return m_UIRectangle; }

    void OnCreate() override;

private:
    std::shared_ptr<Engine::UI::RectTransform> m_UIRectangle;
};

}  // namespace Tarsil::UGUI
