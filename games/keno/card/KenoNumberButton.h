#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "framework/ui/UGUIInteractiveObject.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Keno {

// One number of the keno card's pick grid. It stays invisible until its first punch; a selected
// number shows its background and takes the card's colour.
class KenoNumberButton : public Tarsil::UGUI::UGUIInteractiveObject {
public:
    static constexpr float PUNCH = 0.2f;
    static constexpr float PUNCH_SECONDS = 0.5f;
    static constexpr int PUNCH_VIBRATO = 7;
    static constexpr float PUNCH_ELASTICITY = 0.5f;
    static constexpr float CLEAR_SECONDS = 0.25f;

    // Set in the layout.
    std::shared_ptr<Engine::UI::RectTransform> Content;
    std::shared_ptr<Engine::UI::Label> NumberLbl;
    std::shared_ptr<Engine::UI::Image> BG;

    void Init(const std::shared_ptr<Engine::Transform>& parent, Engine::Color numberFontColor,
              int32_t numberValue);
    // Toggles the selection, then punches.
    void UpdateState();
    void PunchScale();
    // Shrinks the number away.
    void Clear();
    // Toggles only a selected number.
    void Deselect();

    bool IsSelected() const { return m_IsSelected; }
    int32_t Number() const { return m_Number; }
    Engine::Color SelectedFontColor() const { return m_SelectedFontColor; }
    Engine::Color NormalFontColor() const { return m_NormalFontColor; }

protected:
    void DisposeSelf() override;

private:
    Engine::Color m_SelectedFontColor;
    Engine::Color m_NormalFontColor;
    bool m_IsSelected = false;
    int32_t m_Number = 0;
};

}  // namespace Vexlo::Keno
