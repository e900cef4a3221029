#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine::UI {

class Toggle;

// Keeps at most one of its toggles on; with switch-off allowed, none may be on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    void RegisterToggle(const std::shared_ptr<Toggle>& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // A toggle turned on: every other one goes off.
    void NotifyToggleOn(const Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<std::weak_ptr<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

}  // namespace Engine::UI
