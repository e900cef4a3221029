#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
class SceneObject;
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

namespace Vexlo::Lotto::UI {

// The token HUD's layout: the bar with the count and the keno logo.
class LottoHUDContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<LottoHUDContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> TokensBtn;
    std::shared_ptr<Engine::UI::Image> KenoLogo;
    std::shared_ptr<Engine::UI::Label> TokenAmountLbl, TokensLbl;
    std::shared_ptr<Engine::SceneObject> AllGems;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
