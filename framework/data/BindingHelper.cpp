/*
 * Raises a record's property-changed event, and on disposal empties the listener list before it
 * clears the sender.
 */
#include "framework/data/BindingHelper.h"

#include "framework/core/EventHandlerExtensions.h"
#include "framework/data/TAbstractDataVO.h"

namespace Tarsil::Data {

void BindingHelper::Dispatch(const std::string& propertyName) {
    // Returning here spares the copy of the name into a BindingEventArgs.
    if (!OnPropertyChanged.HasListeners()) return;
    ::Dispatch(OnPropertyChanged, static_cast<Engine::Object*>(m_Sender), BindingEventArgs(propertyName));
}

void BindingHelper::DisposeSelf() {
    OnPropertyChanged.Clear();
    m_Sender = nullptr;
    Core::TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Data
