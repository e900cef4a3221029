#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}
namespace Vexlo::Lotto::UI {
class LottoPathRegistrationTransitionManager;
}

namespace Vexlo::Keno {

// The keno registration modal's layout: the top and bottom panels, the place of the close button,
// four message labels, the continue button and the close button, and the path registration
// modals' animator, made from the panels the layout names for it.
class KenoPathRegistrationModalContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<KenoPathRegistrationModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> BottomVisuals;
    std::shared_ptr<Engine::UI::RectTransform> CloseBtnContainer;
    std::shared_ptr<Engine::UI::Label> MessageLbl;
    std::shared_ptr<Engine::UI::Label> UpperMessageLbl;
    std::shared_ptr<Engine::UI::Label> LowerMessageLbl;
    std::shared_ptr<Engine::UI::Label> FooterMessageLbl;
    std::shared_ptr<Engine::UI::Label> ContinueBtnLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContinueBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    // The animator's parts, as the layout sets them.
    std::shared_ptr<Engine::UI::RectTransform> TransitionTopVisuals;
    std::shared_ptr<Engine::UI::RectTransform> TransitionCloseBtn;

    std::shared_ptr<Lotto::UI::LottoPathRegistrationTransitionManager> TransitionManager;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
    void DisposeSelf() override;
};

}  // namespace Vexlo::Keno
