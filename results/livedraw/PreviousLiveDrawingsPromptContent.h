#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class LottoImageSwapUGUIToggle;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::UI {

class PreviousLiveDrawingsElement;

// The previous live drawings prompt's layout: the sliding panel and its background, the list of
// drawing times with its chevron, the four filter toggles, the texts, the close button and the row
// template.
class PreviousLiveDrawingsPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<PreviousLiveDrawingsPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals, ScrollContent, ScrollViewPort, Background;
    std::shared_ptr<Engine::UI::CanvasGroup> Chevron;
    std::shared_ptr<Engine::UI::ScrollRect> ScrollRect;
    std::shared_ptr<Tarsil::UGUI::LottoImageSwapUGUIToggle> PlayedBtn, NotPlayedBtn, CashDrawingsBtn,
        TokenDrawingsBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseBtn;
    std::shared_ptr<Engine::UI::Label> HeaderLbl, SubHeaderLbl, SelectLbl;
    std::shared_ptr<PreviousLiveDrawingsElement> DrawingElementCopy;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
