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

namespace Vexlo::Keno {

// The keno maintenance prompt's layout: the sliding panel, its header (the layout's own text), the
// message and the one button with its label.
class KenoMaintenancePromptContent : public Lotto::UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<KenoMaintenancePromptContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::Label> HeaderLabel;
    std::shared_ptr<Engine::UI::Label> MessageLabel;
    std::shared_ptr<Engine::UI::Label> PlayLottoBtnLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PlayLottoBtn;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Keno
