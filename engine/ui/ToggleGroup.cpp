/*
 * Tracks toggles by weak pointers and turns the others off when one turns on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::RegisterToggle(const std::shared_ptr<Toggle>& toggle) {
    for (auto& w : m_Toggles)
        if (w.lock() == toggle) return;
    m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    // Expired entries are dropped here too.
    std::erase_if(m_Toggles, [&](const std::weak_ptr<Toggle>& w) {
        auto t = w.lock();
        return !t || t.get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    // ActiveToggles returns a separate list of strong pointers, so handlers run by SetIsOn can
    // register or unregister toggles during the loop.
    for (auto& t : ActiveToggles())
        if (t.get() != &toggle) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<std::shared_ptr<Toggle>> out;
    for (auto& w : m_Toggles)
        if (auto t = w.lock(); t && !t->IsDestroyed() && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = m_AllowSwitchOff;
    // Lifted for the loop, as Toggle::Set would otherwise keep the last one on; the old setting
    // returns afterwards.
    m_AllowSwitchOff = true;
    for (auto& t : ActiveToggles())
        t->SetIsOn(false);
    m_AllowSwitchOff = allow;
}

}  // namespace Engine::UI
