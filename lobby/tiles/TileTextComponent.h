#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "framework/system/DateTime.h"
#include "framework/ui/AbstractCanvasElement.h"

namespace Engine::UI {
class Label;
}

namespace Vexlo::Lotto::AppLobby::Components {

// The hours of a day-parted tile's window, in Eastern time ("HURRY! Play From 1 PM - 4 PM, ET!").
class TileTextComponent : public Tarsil::UGUI::AbstractCanvasElement {
public:
    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Label> m_TextLabel;

    void Init(Tarsil::System::DateTime startTime, Tarsil::System::DateTime endTime);
    void SetPosition(Engine::Vector2 position);

    // The message for the window: both times in Eastern time as "h tt".
    static std::string FormatMessage(Tarsil::System::DateTime startTime, Tarsil::System::DateTime endTime);
};

}  // namespace Vexlo::Lotto::AppLobby::Components
