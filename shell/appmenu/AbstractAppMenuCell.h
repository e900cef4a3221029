#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/core/TBehaviour.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::Data {
class BindingEventArgs;
}

namespace Vexlo::Lotto::AppMenu {

class AppMenuItemVO;

// Base of the app menu's cells: one cell shows one item record and follows its changes. The cell's
// own layout element gives its height, scaled by the record's Scale.
class AbstractAppMenuCell : public Tarsil::Core::TBehaviour, public Engine::UI::IPointerClickHandler {
public:
    // Sender: the cell.
    Engine::Event<> OnClick;

    const std::shared_ptr<AppMenuItemVO>& Data() const { return m_Data; }
    // Stops following the previous record, follows this one (never none) and shows it.
    void SetData(const std::shared_ptr<AppMenuItemVO>& data);

    std::shared_ptr<Engine::UI::RectTransform> rectTransform() const { return m_Rectangle; }
    const std::shared_ptr<Engine::UI::LayoutElement>& LayoutElement() const { return m_LayoutElement; }
    float OriginalMinHeight() const { return m_OriginalMinHeight; }

    void TriggerCallback();
    void DispatchOnClick();

    void HandlePointerClick(Engine::UI::PointerEventData& eventData) final { OnPointerClick(eventData); }

protected:
    void OnCreate() override;
    void DisposeSelf() override;

    virtual void OnPointerClick(Engine::UI::PointerEventData& eventData) = 0;
    virtual void HandleOnPropertyChanged(Engine::Object* sender, const Tarsil::Data::BindingEventArgs& e);
    virtual void UpdateData();
    virtual void UpdateScale();

    // What a click does on the cells that take clicks: flip the selection, run the callback, then
    // tell the menu.
    void Click();

    std::shared_ptr<Engine::UI::RectTransform> m_Rectangle;
    std::shared_ptr<Engine::UI::LayoutElement> m_LayoutElement;
    float m_OriginalMinHeight = 0;
    std::shared_ptr<AppMenuItemVO> m_Data;

private:
    void StopFollowing();

    Engine::ListenerToken m_BindingToken = 0;
};

}  // namespace Vexlo::Lotto::AppMenu
