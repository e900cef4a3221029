/*
 * Colours a text field by its state and turns keys or the engine's submit into OnSubmitted. The
 * inherited selection events drive it: selecting starts a per-frame key watch on the update
 * handle, and deselecting or submitting ends it. Both submit paths meet in HandleSubmit.
 */
#include "framework/ui/UGUIInputField.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Input.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<UGUIInputField, UGUIInteractiveObject>(
    "Tarsil.UGUI.UGUIInputField",
    [](Engine::FieldTable<UGUIInputField>& f) { f.Field("m_ErrorColor", &UGUIInputField::m_ErrorColor); });

}  // namespace

void UGUIInputField::OnCreate() {
    UGUIInteractiveObject::OnCreate();
    auto object = SceneObject();
    m_TopLevelImage = object ? object->GetComponent<Engine::UI::Image>() : nullptr;
    // The colour the image has at creation becomes both the default and the active colour, so set
    // it before this runs.
    if (m_TopLevelImage) m_DefaultColor = m_ActiveColor = m_TopLevelImage->color();
    // The base's DisposeSelf clears both events, which also drops these two listeners.
    OnSelected.Add(this, &UGUIInputField::HandleSelected);
    OnDeselected.Add(this, &UGUIInputField::HandleDeselected);
    m_UpdateHandle =
        DelayedExecution::UpdateHandle::Create("UGUI Text Input " + (object ? object->name() : ""));
}

void UGUIInputField::SetHasError(bool value) {
    m_HasError = value;
    if (m_TopLevelImage) m_TopLevelImage->SetColor(value ? m_ErrorColor : m_DefaultColor);
}

std::shared_ptr<Engine::UI::InputField> UGUIInputField::Input() {
    if (!m_Input) {
        auto object = SceneObject();
        if (object) m_Input = object->GetComponent<Engine::UI::InputField>();
    }
    return m_Input;
}

void UGUIInputField::HandleSelected() {
    SetHasError(false);
    // Must follow SetHasError(false), which has just painted the default colour.
    if (m_TopLevelImage) m_TopLevelImage->SetColor(m_ActiveColor);
    if (!m_UpdateHandle) return;
    // Removing first keeps a single registration when the field is selected twice without a
    // deselect between.
    m_UpdateHandle->OnUpdate.Remove(this, &UGUIInputField::WatchKeys);
    m_UpdateHandle->OnUpdate.Add(this, &UGUIInputField::WatchKeys);
}

void UGUIInputField::HandleDeselected() {
    if (m_TopLevelImage) m_TopLevelImage->SetColor(m_DefaultColor);
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(this, &UGUIInputField::WatchKeys);
}

void UGUIInputField::WatchKeys() {
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Tab) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
        Input::GetKeyDown(KeyCode::Return))
        HandleSubmit(nullptr);
}

void UGUIInputField::HandleSubmitEvent(Engine::UI::BaseEventData& eventData) {
    HandleSubmit(&eventData);
}

void UGUIInputField::HandleSubmit(Engine::UI::BaseEventData* eventData) {
    // The watch ends before listeners run, so a key still down this frame cannot submit a second
    // time.
    if (m_UpdateHandle) m_UpdateHandle->OnUpdate.Remove(this, &UGUIInputField::WatchKeys);
    OnSubmitted.Invoke(this, UGUIInteractionEventArgs(eventData));
}

void UGUIInputField::DisposeSelf() {
    if (m_UpdateHandle) m_UpdateHandle->Dispose();
    m_UpdateHandle.reset();
    m_TopLevelImage.reset();
    m_Input.reset();
    OnSubmitted.Clear();
    UGUIInteractiveObject::DisposeSelf();
}

}  // namespace Tarsil::UGUI
