#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/data/BindingEventArgs.h"

namespace Tarsil::Data {

class TAbstractDataVO;

// A record's property-changed event. Setters call Dispatch with the property's name; views
// listen (record->Bindings()->OnPropertyChanged.Add(...)) and refresh.
class BindingHelper : public Core::TAbstractDisposable {
public:
    explicit BindingHelper(TAbstractDataVO* sender) : m_Sender(sender) {}

    Engine::Event<BindingEventArgs> OnPropertyChanged;

    // Raises OnPropertyChanged with the record as sender, only when it has listeners.
    void Dispatch(const std::string& propertyName);

protected:
    void DisposeSelf() override;

private:
    friend class TAbstractDataVO;
    TAbstractDataVO* m_Sender;  // the owning record; not owned, cleared when it goes
};

}  // namespace Tarsil::Data
