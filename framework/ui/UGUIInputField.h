#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "framework/core/UpdateHandle.h"
#include "framework/ui/UGUIInteractiveObject.h"

namespace Tarsil::UGUI {

// A text input with an error look and a submit event. Selected, it shows its active colour and
// watches the keys each frame: Tab, keypad Enter or Return submits once, and the watch ends until it
// is selected again. The engine's submit submits the same way.
class UGUIInputField : public UGUIInteractiveObject, public Engine::UI::ISubmitHandler {
public:
    InteractionEvent OnSubmitted;

    bool HasError() const { return m_HasError; }
    void SetHasError(bool value);
    // The engine input field on the same object, found on first use.
    std::shared_ptr<Engine::UI::InputField> Input();

    void OnCreate() override;
    void HandleSubmitEvent(Engine::UI::BaseEventData& eventData) override;
    // The submit of the key watch, which has no engine record.
    void HandleSubmit(Engine::UI::BaseEventData* eventData);

    Engine::Color m_ErrorColor = Engine::Color::red();

protected:
    void DisposeSelf() override;

private:
    void HandleSelected();
    void HandleDeselected();
    void WatchKeys();

    Engine::Color m_DefaultColor = Engine::Color::white();
    Engine::Color m_ActiveColor = Engine::Color::white();
    std::shared_ptr<Engine::UI::Image> m_TopLevelImage;
    bool m_HasError = false;
    std::shared_ptr<Engine::UI::InputField> m_Input;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Tarsil::UGUI
