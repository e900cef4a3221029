/*
 * Declares a reusable calendar row that holds at most one drawing and reports a press to a weakly
 * held controller.
 */
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "framework/core/TBehaviour.h"

namespace Engine {
template <typename T>
class FieldTable;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Lotto::UI {

class KenoDidIWinPromptController;

// A draw-time cell of the did-I-win calendar; choosing it shows that drawing and closes the panel.
class KenoDidIWinCalendarTimeElement : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<KenoDidIWinCalendarTimeElement>& fields);

    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Label> TimeLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TimeButton;
    // Optional second button, kept in step with TimeButton; when set, it is the one IsInteractable
    // asks.
    std::shared_ptr<Engine::UI::Button> TimeBtnBasic;
    // Label colours: Played picks between the first two, and Select replaces either with
    // SelectedColor.
    Engine::Color DidNotPlayColor;
    Engine::Color PlayedColor;
    Engine::Color SelectedColor;

    bool IsSelected = false;
    bool IsPlayed = false;
    // Null while the cell is empty, and a press is then ignored.
    std::shared_ptr<Data::KenoPreviousDidIWinsVO> CurrentDate;

    void Init(const std::shared_ptr<Engine::Transform>& parent,
              const std::shared_ptr<KenoDidIWinPromptController>& controller);
    void ClearElement();
    void UpdateDate(const std::shared_ptr<Data::KenoPreviousDidIWinsVO>& drawing);
    // Also makes the cell pressable, whichever value is passed.
    void Played(bool isPlayed);
    void Select();

    bool IsInteractable() const;

protected:
    void DisposeSelf() override;

private:
    void HandleTimeButton();
    void SetInteractable(bool value);

    // Weak, so a cell does not keep the controller alive; the handler locks it on each press and
    // does nothing once it is gone.
    std::weak_ptr<KenoDidIWinPromptController> m_KenoController;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI
