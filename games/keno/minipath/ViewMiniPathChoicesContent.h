#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Keno {

class MiniPathCard;

// The mini-path choices' layout: header, footer and card areas, the labels, the tinted
// background, the overlay that goes black once a mini path is chosen, the close button and the
// hidden card template.
class ViewMiniPathChoicesContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewMiniPathChoicesContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> HeaderVisuals;
    std::shared_ptr<Engine::UI::RectTransform> FooterVisuals;
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> CardsContent;
    std::shared_ptr<Engine::UI::RectTransform> SelectedContent;
    std::shared_ptr<Engine::UI::Label> HeaderLbl;
    std::shared_ptr<Engine::UI::Label> SubHeaderLbl;
    std::shared_ptr<Engine::UI::Label> FooterLbl;
    std::shared_ptr<Engine::UI::Label> TimeLeftLbl;
    std::shared_ptr<Engine::UI::Label> MinsLbl;
    std::shared_ptr<Engine::UI::Label> SecsLbl;
    std::shared_ptr<Engine::UI::Label> TimerLbl;
    std::shared_ptr<Engine::UI::Label> CardNumberLbl;
    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::Image> BlackOverlay;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton;
    std::shared_ptr<MiniPathCard> MiniPathCardTemplate;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Keno
