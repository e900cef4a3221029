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

namespace Vexlo::Lotto::UI {

// The fatal-error screen's layout: a sliding panel over a background, the texts of the layout and
// one button.
class ViewMaintenanceErrorContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewMaintenanceErrorContent>& fields);

    std::shared_ptr<Engine::UI::RectTransform> m_Visuals;
    std::shared_ptr<Engine::SceneObject> m_Background;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_TryAgainBtn;
    std::shared_ptr<Engine::UI::Label> m_HeaderMessage;
    std::shared_ptr<Engine::UI::Label> m_SubHeaderMessage;
    std::shared_ptr<Engine::UI::Label> m_FooterMessage;

    // Sets the three texts from the maintenance copy.
    void Init();

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
