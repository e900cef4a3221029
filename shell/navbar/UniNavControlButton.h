#pragma once

#include <memory>

#include "engine/assets/FieldTable.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "shell/navbar/UniNavEventArgs.h"

namespace Vexlo::Lotto::UI::Lobby {

// A button of the uni-nav row: the control type it stands for, and whether it shows as selected.
class UniNavControlButton : public Tarsil::UGUI::BaseLottoUGUIButton {
public:
    static void DescribeFields(Engine::FieldTable<UniNavControlButton>& fields);

    Lobby::ControlType ControlType() const { return m_ControlType; }
    bool IsSelected() const { return m_IsSelected; }
    // Also shows the selected-state object while selected; a button without one only keeps the flag.
    void SetIsSelected(bool value);

private:
    Lobby::ControlType m_ControlType = Lobby::ControlType::None;
    std::shared_ptr<Engine::SceneObject> m_SelectedState;
    bool m_IsSelected = false;
};

}  // namespace Vexlo::Lotto::UI::Lobby
