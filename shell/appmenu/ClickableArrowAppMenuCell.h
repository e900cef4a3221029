/*
 * Declares the menu cell that can hold other cells. Through AbstractAppMenuCell it takes clicks
 * and record data; through ICellParent it gives ViewAppMenuController the container for the child
 * cells, found there with a dynamic cast. The height of m_ChildContainer sets how far the
 * drop-down opens, and m_ChildMask is resized to show or hide it.
 */
#pragma once

#include <memory>

#include "shell/appmenu/AbstractAppMenuCell.h"
#include "shell/appmenu/ICellParent.h"

namespace Engine {
class SceneObject;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Label;
}

namespace Vexlo::Lotto::AppMenu {

// A parent item: a click opens or closes the drop-down of its children and turns its arrow.
class ClickableArrowAppMenuCell : public AbstractAppMenuCell, public ICellParent {
public:
    static constexpr float TWEEN_TIME = 0.6f;
    // Local z rotation of the arrow when open; closed is 0.
    static constexpr float OPEN_ARROW_Z = -90.0f;

    static void DescribeFields(Engine::FieldTable<ClickableArrowAppMenuCell>& fields);

    std::shared_ptr<Engine::UI::RectTransform> m_ChildContainer;
    std::shared_ptr<Engine::UI::RectTransform> m_ChildMask;
    std::shared_ptr<Engine::UI::RectTransform> m_Background;
    std::shared_ptr<Engine::UI::Label> m_LabelTxt;
    std::shared_ptr<Engine::UI::RectTransform> m_Arrow;
    std::shared_ptr<Engine::SceneObject> m_Divider;

    std::shared_ptr<Engine::UI::RectTransform> ChildContainer() const override { return m_ChildContainer; }
    std::shared_ptr<Engine::UI::RectTransform> ChildMask() const override { return m_ChildMask; }

protected:
    void OnCreate() override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void HandleOnPropertyChanged(Engine::Object* sender, const Tarsil::Data::BindingEventArgs& e) override;
    void UpdateData() override;
    void UpdateScale() override;
    void DisposeSelf() override;

private:
    void UpdateArrow();
    void UpdateChildren(bool animate);

    // The latest open or close animation; empty until the first animated change and replaced by
    // each new one.
    std::shared_ptr<Engine::Tweening::Sequence> m_ChildSequence;
    // Label size at creation, the base that UpdateScale multiplies.
    float m_OriginalFontSize = 0;
    float m_TweenTime = TWEEN_TIME;
};

}  // namespace Vexlo::Lotto::AppMenu
