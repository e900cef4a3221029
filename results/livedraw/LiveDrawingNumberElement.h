#pragma once

#include <cstdint>
#include <memory>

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

// One cell of the live drawing's board of 99: its number fades in as the board fills, punches when
// drawn, and its lit background drops in from the upper right.
class LiveDrawingNumberElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr char TWEEN_ID[] = "ViewLiveDrawing";

    static void DescribeFields(Engine::FieldTable<LiveDrawingNumberElement>& fields);

    std::shared_ptr<Engine::UI::RectTransform> NumberContainer;
    std::shared_ptr<Engine::UI::Image> SelectedBG;
    std::shared_ptr<Engine::UI::Label> NumberLbl;

    void Init(const std::shared_ptr<Engine::Transform>& parent, int32_t number);
    void ShowNumber();
    std::shared_ptr<Engine::Tweening::Tween> PlayIn();
    void ShowSelected();
    std::shared_ptr<Engine::Tweening::Tween> DOSelect();
    std::shared_ptr<Engine::Tweening::Tween> PlayOut();

    int32_t Number() const { return m_Number; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::Tweening::Tween> Punch();

    int32_t m_Number = 0;
};

}  // namespace Vexlo::Lotto::UI
