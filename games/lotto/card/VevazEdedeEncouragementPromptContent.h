#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class Material;
template <typename T>
class FieldTable;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Cards {

// The power-prize encouragement prompt's layout: a sliding panel with the message, the power number
// just picked on its ball beside the logo, and one button.
class VevazEdedeEncouragementPromptContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<VevazEdedeEncouragementPromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> PowerNumberLogo;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> ContinueBtn;
    std::shared_ptr<Engine::UI::Label> InfoLbl, PowerNumberLbl, ContinueBtnLbl;
    std::shared_ptr<Engine::UI::Image> PowerNumberImage, PowerNumberBallImage;
};

}  // namespace Vexlo::Lotto::Cards
