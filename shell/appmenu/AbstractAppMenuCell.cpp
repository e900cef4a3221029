/*
 * Ties one menu cell to one item record: SetData swaps the record and the change listener
 * together, and UpdateData refreshes what the cell shows. OnCreate has to run before SetData for
 * the height to be applied, because UpdateScale does nothing without the layout element. A click
 * goes through Click, which changes the record first and only then runs its callback and tells the
 * cell's listeners.
 */
#include "shell/appmenu/AbstractAppMenuCell.h"

#include <stdexcept>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/BindingEventArgs.h"
#include "shell/appmenu/AppMenuItemVO.h"

namespace Vexlo::Lotto::AppMenu {

void AbstractAppMenuCell::OnCreate() {
    m_Rectangle = std::dynamic_pointer_cast<Engine::UI::RectTransform>(Component::transform());
    m_LayoutElement = sceneObject()->GetComponent<Engine::UI::LayoutElement>();
    m_OriginalMinHeight = m_LayoutElement ? m_LayoutElement->minHeight() : 0.0f;
}

void AbstractAppMenuCell::SetData(const std::shared_ptr<AppMenuItemVO>& data) {
    if (!data) throw std::invalid_argument("[AbstractAppMenuCell] Data must not be null");
    // Runs while m_Data is still the previous record: the token can only be removed from the
    // bindings it came from.
    StopFollowing();
    m_Data = data;
    if (auto bindings = m_Data->Bindings())
        m_BindingToken = bindings->OnPropertyChanged.Add(
            this, [this](Engine::Object* sender, const Tarsil::Data::BindingEventArgs& e) {
                HandleOnPropertyChanged(sender, e);
            });
    UpdateData();
}

void AbstractAppMenuCell::StopFollowing() {
    if (m_Data && m_BindingToken != 0)
        if (auto bindings = m_Data->Bindings()) bindings->OnPropertyChanged.Remove(m_BindingToken);
    // Zero stands for "not following", so a second call removes nothing.
    m_BindingToken = 0;
}

void AbstractAppMenuCell::HandleOnPropertyChanged(Engine::Object*, const Tarsil::Data::BindingEventArgs&) {}

void AbstractAppMenuCell::UpdateData() {
    UpdateScale();
}

void AbstractAppMenuCell::UpdateScale() {
    // Scales from the height read in OnCreate, not the current one, so repeated updates do not
    // compound: 80 at Scale 1.5 gives 120 each time, not 120 and then 180.
    if (m_LayoutElement && m_Data) m_LayoutElement->SetMinHeight(m_OriginalMinHeight * m_Data->Scale);
}

void AbstractAppMenuCell::TriggerCallback() {
    if (m_Data && m_Data->Callback) m_Data->Callback(m_Data);
}

void AbstractAppMenuCell::DispatchOnClick() {
    if (OnClick.HasListeners()) OnClick.Invoke(this);
}

void AbstractAppMenuCell::Click() {
    if (!m_Data) return;
    // The record may be dropped by its own callback (the menu rebuilt): keep it for the three steps.
    auto data = m_Data;
    // Flipped first, so the callback already reads the new state.
    data->SetIsSelected(!data->IsSelected());
    TriggerCallback();
    DispatchOnClick();
}

void AbstractAppMenuCell::DisposeSelf() {
    OnClick.Clear();
    // Needs m_Data to reach the bindings, hence before the reset.
    StopFollowing();
    m_Data.reset();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppMenu
