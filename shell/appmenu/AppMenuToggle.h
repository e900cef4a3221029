#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::AppMenu {

// The sliding on/off switch of a toggle cell: the knob sits right when on, left when off, and
// track and knob take the on or off colour.
class AppMenuToggle : public Tarsil::Core::TBehaviour {
public:
    static constexpr float HANDLE_X = 29.5f;
    static constexpr float SLIDE_SECONDS = 0.25f;

    static void DescribeFields(Engine::FieldTable<AppMenuToggle>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Handle;
    Engine::Color EnabledColor = Engine::Color::white();
    Engine::Color DisabledColor = Engine::Color::white();
    std::shared_ptr<Engine::UI::Image> ToggleImg;
    std::shared_ptr<Engine::UI::Image> HandleImg;

    bool IsOn() const { return m_IsOn; }
    // Slides the knob and blends the colours over 0.25 s.
    void SetIsOn(bool value);
    float GetHandlePosition() const { return m_IsOn ? HANDLE_X : -HANDLE_X; }

protected:
    void OnCreate() override;
    void DisposeSelf() override;

private:
    void KillTweens();

    bool m_IsOn = false;
};

}  // namespace Vexlo::Lotto::AppMenu
