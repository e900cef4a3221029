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
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// One keno number as a two-digit ball, highlighted when it is a winning number.
class KenoDidIWinNumberElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<KenoDidIWinNumberElement>& fields);

    std::shared_ptr<Engine::UI::Label> Number;
    std::shared_ptr<Engine::UI::Image> SelectedImg;
    Engine::Color BaseColor{1, 1, 1, 1};
    Engine::Color PickedColor{0, 0, 0, 1};

    bool IsPicked() const { return m_IsPicked; }

    // Puts the ball under the parent, unscaled at its origin, and shows the number.
    void Init(const std::shared_ptr<Engine::Transform>& parent, int32_t number, bool isPicked);

private:
    bool m_IsPicked = false;
};

}  // namespace Vexlo::Lotto::UI
