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
}

namespace Vexlo::Lotto::UI {

class KenoWinnersElement;

// The keno winners prompt's layout: the sliding panel, the scrolling list of winners with its
// chevron, the texts, the close button and the row template.
class KenoWinnersPromptContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<KenoWinnersPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> KenoWinnersContainer;
    std::shared_ptr<Engine::UI::RectTransform> ScrollViewPort;
    std::shared_ptr<Engine::UI::ScrollRect> ScrollRect;
    std::shared_ptr<Engine::UI::CanvasGroup> Chevron;
    std::shared_ptr<Engine::UI::Label> WinnersHeaderLbl;
    std::shared_ptr<Engine::UI::Label> WinnersSubheaderLbl;
    std::shared_ptr<Engine::UI::Label> WinnersDisclaimerLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton;
    std::shared_ptr<KenoWinnersElement> KenoWinnersElementCopy;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
