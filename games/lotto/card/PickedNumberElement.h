#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::Tweening {
class Sequence;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Cards {

// One cell of a lotto card's row of picks: empty, or lit with a number picked by hand or by quick
// pick. The lit face pops in, after an optional delay, while the number shows at once.
class PickedNumberElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr char TWEEN_ID[] = "PickedNumberElement";
    static constexpr float POP_IN_SECONDS = 0.25f;

    enum class State { UnPicked = 0, QuickPicked = 1, UserPicked = 2 };

    // Set in the layout asset.
    std::shared_ptr<Engine::SceneObject> SelectedContainer;
    std::shared_ptr<Engine::UI::Label> CellNumber;
    std::shared_ptr<Engine::UI::Image> SelectedBG;

    bool IsPicked = false;
    int32_t ID = -1;
    State PickedState = State::UnPicked;

    // Empties the cell and puts it, shown and at scale 1, under the parent.
    void Init(const std::shared_ptr<Engine::Transform>& parent);
    // Lights the cell with the number; the lit face pops in after the delay.
    void ActivateCell(int32_t id, State state, float delay);
    void UpdateInfo(int32_t id);
    // Unlights the cell; the number stays in its label until the cell is lit again.
    void Deativate();
    // Stops the pop-in and destroys the cell.
    void DestroyCell();

protected:
    void DisposeSelf() override;

private:
    void KillSequence();

    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
};

}  // namespace Vexlo::Lotto::Cards
