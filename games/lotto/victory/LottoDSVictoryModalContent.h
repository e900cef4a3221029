#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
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

namespace Vexlo::Lotto::Cards {

// The victory modal's layout: the sliding panel, the texts and the two follow-ups (power match and
// keno), each in its own container with its play button.
class LottoDSVictoryModalContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<LottoDSVictoryModalContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::SceneObject> PowerMatchContainer;
    std::shared_ptr<Engine::SceneObject> KenoContainer;
    std::shared_ptr<Engine::UI::Label> HeaderLbl;
    std::shared_ptr<Engine::UI::Label> SubHeaderLbl;
    std::shared_ptr<Engine::UI::Label> PowerNumberMessageLbl;
    std::shared_ptr<Engine::UI::Label> KenoMessageLbl;
    std::shared_ptr<Engine::UI::Label> PowerNumberPlayLbl;
    std::shared_ptr<Engine::UI::Label> KenoPlayLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PowerNumberPlayBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> KenoPlayBtn;

protected:
    void AssertEditorAssignments() override;
    void InitView() override;
};

}  // namespace Vexlo::Lotto::Cards
