#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"
#include "framework/ui/UGUIInteractionEventArgs.h"
#include "shell/navbar/UniNavEventArgs.h"

namespace Vexlo::Common::VIP {
class VIPBadgeController;
}

namespace Vexlo::Lotto::UI::Lobby {

class UniNavControlButton;

// The navigation bar's row of uni-nav buttons: reports which control type was pressed and shows
// which button is selected while the shelf shows that type. Selection is left to the listener.
class UniNavController : public Tarsil::Core::TBehaviour {
public:
    static void DescribeFields(Engine::FieldTable<UniNavController>& fields);

    Engine::Event<UniNavEventArgs> OnClickButton;

    const std::vector<std::shared_ptr<UniNavControlButton>>& Buttons() const { return m_Buttons; }
    std::shared_ptr<UniNavControlButton> ButtonFor(ControlType type) const;
    const std::shared_ptr<Common::VIP::VIPBadgeController>& VipBadgeController() const {
        return m_VipBadgeController;
    }

    // Unselects the current button, then flips the selection of the type's button, which becomes
    // current when it is now selected.
    void Toggle(ControlType controlType);
    // Unselects every button; the current button stays current.
    void DeselectAll();
    void ShowVipStatus();
    void SetVIPLevel(int32_t newLevel);

    void OnBegin() override;

protected:
    void DisposeSelf() override;

private:
    void HandleButtonClick(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);

    std::vector<std::shared_ptr<UniNavControlButton>> m_Buttons;
    std::shared_ptr<Common::VIP::VIPBadgeController> m_VipBadgeController;
    std::shared_ptr<UniNavControlButton> m_CurrentButton;
    std::map<ControlType, std::shared_ptr<UniNavControlButton>> m_ButtonLookup;
};

}  // namespace Vexlo::Lotto::UI::Lobby
