#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "framework/ui/UGUIInteractiveObject.h"

namespace Tarsil::UGUI {

// An app button: keeps the engine button (on its object, else the first among its children) in
// step with Interactable, so the look greys out with the events.
class BaseLottoUGUIButton : public UGUIInteractiveObject {
public:
    bool Interactable() const override { return UGUIInteractiveObject::Interactable(); }
    void SetInteractable(bool value) override;
    void UpdateInteractability();

    void OnCreate() override;

protected:
    std::shared_ptr<Engine::UI::Button> m_Button;
};

}  // namespace Tarsil::UGUI
