#pragma once

#include <memory>

#include "framework/ui/UGUIInteractiveObject.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Tween;
}
namespace Vexlo::Lotto::Data {
class KenoPreviousDrawingVO;
}

namespace Vexlo::Lotto::UI {

// One row of the previous live drawings prompt: the drawing's Eastern time, the cash mark, and an
// active look for a drawing the player played. A click picks it.
class PreviousLiveDrawingsElement : public Tarsil::UGUI::UGUIInteractiveObject {
public:
    static constexpr float FADE_SECONDS = 0.25f;

    static void DescribeFields(Engine::FieldTable<PreviousLiveDrawingsElement>& fields);

    std::shared_ptr<Engine::UI::CanvasGroup> Content;
    std::shared_ptr<Engine::UI::Image> ActiveCell, InactiveCell, CashIcon;
    std::shared_ptr<Engine::UI::Label> TimeLbl;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<Data::KenoPreviousDrawingVO>& data);
    std::shared_ptr<Engine::Tweening::Tween> PlayIn();
    std::shared_ptr<Engine::Tweening::Tween> PlayOut();

    const std::shared_ptr<Data::KenoPreviousDrawingVO>& DataVO() const { return m_DataVO; }

protected:
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::KenoPreviousDrawingVO> m_DataVO;
};

}  // namespace Vexlo::Lotto::UI
