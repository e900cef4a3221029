/*
 * Gathers submit signals from Enter keys, typed line breaks and the on-screen keyboard into one
 * deferred OnSubmit call. The frame callback polls only the keys; line breaks arrive through
 * validators that TrackLinebreakChar installs, and the keyboard is looked at when
 * CheckInputsForKeyboardSubmit is called. Each path ends in DeferNotifySubmit, which needs the
 * update handle made in OnCreate.
 */
#include "framework/ui/InputSubmitDetector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<InputSubmitDetector>("Tarsil.UGUI.InputSubmitDetector");

}  // namespace

const std::u32string InputSubmitDetector::LINE_BREAKS = {U'\n', U'\r'};

void InputSubmitDetector::OnCreate() {
    m_Update = DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE_NAME);
    m_InputKeyboardField = &Engine::UI::InputField::keyboard;
}

void InputSubmitDetector::SetScope(const std::shared_ptr<Engine::Transform>& scope) {
    if (scope == m_Scope) return;
    ReleaseScope();
    m_Scope = scope;
}

void InputSubmitDetector::ReleaseScope() {}

std::vector<std::shared_ptr<Engine::UI::InputField>> InputSubmitDetector::Fields() const {
    if (!m_Scope) return {};
    auto o = m_Scope->sceneObject();
    return o ? o->GetComponentsInChildren<Engine::UI::InputField>(true)
             : std::vector<std::shared_ptr<Engine::UI::InputField>>{};
}

void InputSubmitDetector::TrackLinebreakChar() {
    std::weak_ptr<InputSubmitDetector> weak = SharedAs<InputSubmitDetector>();
    for (auto& field : Fields()) {
        // A field already tracked is skipped; otherwise its wrapper would be saved as its own
        // validator and wrapped again, and untracking would put the wrapper back.
        if (m_Previous.count(field.get())) continue;
        auto previous = field->onValidateInput;
        m_Previous[field.get()] = previous;
        // Bound to the detector: once it is gone the field's own validator alone runs.
        field->onValidateInput = [weak, previous](const std::string& text, int32_t index,
                                                  char32_t c) -> char32_t {
            auto self = weak.lock();
            if (self && !self->ListenersCut()) {
                c = self->ValidateChar(c);
                // A swallowed line break must not reach the field's own validator, which could
                // turn it into a character again.
                if (c == EMPTY_CHAR) return c;
            }
            return previous ? previous(text, index, c) : c;
        };
    }
}

void InputSubmitDetector::UnTrackLinebreakChar() {
    for (auto& field : Fields()) {
        auto it = m_Previous.find(field.get());
        if (it == m_Previous.end()) continue;
        field->onValidateInput = it->second;
        m_Previous.erase(it);
    }
}

// Turns a line break into a submit: '\n' closes the keyboard, schedules the event and yields
// EMPTY_CHAR, while 'a' comes back unchanged.
char32_t InputSubmitDetector::ValidateChar(char32_t c) {
    if (LINE_BREAKS.find(c) == std::u32string::npos) return c;
    CloseKeyboard();
    DeferNotifySubmit();
    return EMPTY_CHAR;
}

void InputSubmitDetector::CloseKeyboard() {
    if (!m_InputKeyboardField) return;
    for (auto& field : Fields()) {
        if (const auto& keyboard = ((*field).*m_InputKeyboardField)()) {
            keyboard->SetActive(false);
            return;
        }
    }
}

void InputSubmitDetector::CheckIfEnterKeyIsPressed() {
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Return) ||
        Engine::Input::GetKeyUp(Engine::KeyCode::KeypadEnter))
        DeferNotifySubmit();
}

void InputSubmitDetector::CheckInputsForKeyboardSubmit() {
    if (!m_InputKeyboardField) return;
    for (auto& field : Fields()) {
        const auto& keyboard = ((*field).*m_InputKeyboardField)();
        if (!keyboard) continue;
        if (keyboard->done() && !keyboard->wasCanceled()) DeferNotifySubmit();
        // Only the first field that has a keyboard decides; later fields are not asked, whether or
        // not this one is done.
        return;
    }
}

void InputSubmitDetector::OnFrame() {
    CheckIfEnterKeyIsPressed();
}

void InputSubmitDetector::DeferNotifySubmit() {
    // A nonzero ID means a call is already pending, so several signals before it fires give one
    // event.
    if (m_DeferNotifySubmitID != 0 || !m_Update) return;
    // The handle may still tick in this frame: the call waits for a tick of a later frame.
    const uint64_t requested = Engine::Time::frameCount();
    m_DeferNotifySubmitID =
        m_Update->CallLaterEveryFrames(1,
                                       Engine::Bound(this,
                                                     [this, requested] {
                                                         // If requested in frame 10, a tick still in frame 10
                                                         // returns here and the call stays scheduled; the
                                                         // tick in frame 11 goes on to raise the event.
                                                         if (Engine::Time::frameCount() == requested) return;
                                                         m_Update->CancelCall(m_DeferNotifySubmitID);
                                                         // Cleared before the event, so that a listener that
                                                         // triggers another submit can schedule a new call.
                                                         m_DeferNotifySubmitID = 0;
                                                         OnSubmit.Invoke(this);
                                                     }),
                                       0);
}

void InputSubmitDetector::DisposeSelf() {
    ReleaseScope();
    // Must run before m_Scope is reset: Fields() reads the scope and would return nothing, leaving
    // the wrappers on the fields.
    UnTrackLinebreakChar();
    if (m_Update) m_Update->Dispose();
    m_Update.reset();
    OnSubmit.Clear();
    m_Scope.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::UGUI
