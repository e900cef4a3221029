#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Tween;
}

namespace Vexlo::Lotto::UI {

// One of the ten numbers on a live drawing card: "X" on a card that was not played; a matched
// number's background turns to the layout's colour.
class LiveDrawingCardNumberElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<LiveDrawingCardNumberElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> NumberContainer;
    std::shared_ptr<Engine::UI::Image> SelectedBG;
    std::shared_ptr<Engine::UI::Label> NumberLbl;
    Engine::Color SelectedColor;

    void Init(const std::shared_ptr<Engine::Transform>& parent, int32_t number);
    // Starts the colour change after `delay` seconds and returns the punch.
    std::shared_ptr<Engine::Tweening::Tween> DOSelect(float delay);

    int32_t Number() const { return m_Number; }

protected:
    void DisposeSelf() override;

private:
    int32_t m_Number = 0;
};

}  // namespace Vexlo::Lotto::UI
