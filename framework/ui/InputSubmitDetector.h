#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "framework/core/TBehaviour.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::UGUI {

// Watches for a submit of the input fields in a scope: a released Return or keypad Enter, a line
// break typed into a tracked field, or an on-screen keyboard that reports done. A detected submit
// raises OnSubmit one frame later, at most once a frame.
class InputSubmitDetector : public Core::TBehaviour {
public:
    static constexpr const char* UPDATE_HANDLE_NAME = "InputSubmitDetector_UpdateHandle";
    static constexpr char32_t EMPTY_CHAR = 0;
    static const std::u32string LINE_BREAKS;

    Engine::Event<> OnSubmit;

    const std::shared_ptr<Engine::Transform>& Scope() const { return m_Scope; }
    void SetScope(const std::shared_ptr<Engine::Transform>& scope);

    // Adds or removes the line-break validator on every input field of the scope, inactive ones
    // too; a field's own validator is kept and put back.
    void TrackLinebreakChar();
    void UnTrackLinebreakChar();
    void CheckIfEnterKeyIsPressed();
    void CheckInputsForKeyboardSubmit();

    void OnCreate() override;
    void OnFrame() override;

protected:
    void DisposeSelf() override;

private:
    void ReleaseScope();
    void DeferNotifySubmit();
    char32_t ValidateChar(char32_t c);
    void CloseKeyboard();
    std::vector<std::shared_ptr<Engine::UI::InputField>> Fields() const;

    // The input field's accessor of its on-screen keyboard, taken at creation.
    using KeyboardField =
        const std::shared_ptr<Engine::UI::TouchScreenKeyboard>& (Engine::UI::InputField::*)() const;
    KeyboardField m_InputKeyboardField = nullptr;
    std::shared_ptr<Engine::Transform> m_Scope;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_Update;
    uint32_t m_DeferNotifySubmitID = 0;
    std::map<const Engine::UI::InputField*, Engine::UI::InputField::Validator> m_Previous;
};

}  // namespace Tarsil::UGUI
