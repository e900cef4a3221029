#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

// The interrupter screen's layout: the logo, the message and two buttons that both leave.
class ViewInterrupterMessageContent : public BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewInterrupterMessageContent>& fields);

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_KeepPlayingBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> m_CloseBtn;
    std::shared_ptr<Engine::UI::Label> m_MessageLabel;
    std::shared_ptr<Engine::UI::Image> m_Logo;
    std::shared_ptr<Engine::UI::Label> m_KeepPlayingLabel;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::UI
