/*
 * Creates a record's serialization and binding helpers on first request, shares them with callers,
 * and detaches or disposes them when the record ends.
 */
#include "framework/data/TAbstractDataVO.h"

#include "framework/data/SerializationUtil.h"

namespace Tarsil::Data {

TAbstractDataVO::~TAbstractDataVO() {
    // A helper someone else still holds must not point at a record that is gone.
    if (m_Serialization) m_Serialization->m_DataVO = nullptr;
    if (m_Bindings) m_Bindings->m_Sender = nullptr;
}

std::shared_ptr<SerializationHelper> TAbstractDataVO::Serialization() {
    if (!m_Serialization && !m_HelpersReleased)
        m_Serialization =
            std::allocate_shared<SerializationHelper>(Detail::NodeAllocator<SerializationHelper>(), this);
    return m_Serialization;
}

std::shared_ptr<BindingHelper> TAbstractDataVO::Bindings() {
    if (!m_Bindings && !m_HelpersReleased) m_Bindings = Make<BindingHelper>(this);
    return m_Bindings;
}

void TAbstractDataVO::DisposeSelf() {
    m_HelpersReleased = true;
    // Moved out before Dispose, so the member is already empty if Serialization() is called
    // meanwhile; the flag set above then makes it return none and not a new helper.
    if (auto s = std::move(m_Serialization)) s->Dispose();
    if (auto b = std::move(m_Bindings)) b->Dispose();
    Core::TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Data
