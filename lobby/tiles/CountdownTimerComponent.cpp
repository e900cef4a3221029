/*
 * Writes the time left until the record's end on one of two labels, once a second. Init supplies
 * the record and picks the overlay, while OnBegin starts the repeating call. Ticks without a
 * record do nothing, so the two may come in either order.
 */
#include "lobby/tiles/CountdownTimerComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/UpdateHandle.h"
#include "framework/system/DateTime.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/TileTimerText.h"

namespace Vexlo::Lotto::AppLobby::Components {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<CountdownTimerComponent>(
    "Vexlo.Lotto.AppLobby.Components.CountdownTimerComponent",
    [](Engine::FieldTable<CountdownTimerComponent>& f) {
        f.Field("m_SmallTimerLabel", &CountdownTimerComponent::m_SmallTimerLabel);
        f.Field("m_LargeTimerLabel", &CountdownTimerComponent::m_LargeTimerLabel);
        f.Field("m_SmallTimerOverlay", &CountdownTimerComponent::m_SmallTimerOverlay);
        f.Field("m_LargeTimerOverlay", &CountdownTimerComponent::m_LargeTimerOverlay);
    });

}  // namespace

using Tarsil::DelayedExecution::UpdateHandle;
using Tarsil::System::DateTime;

void CountdownTimerComponent::Init(const std::shared_ptr<Data::AppLobbyTileDataVO>& data,
                                   bool isUsingLargeOverlay) {
    m_Data = data;
    m_IsUsingLargeOverlay = isUsingLargeOverlay;
    // Exactly one overlay is switched on. UpdateTimer picks its label by the same flag, so text
    // and overlay stay paired.
    if (m_LargeTimerOverlay) m_LargeTimerOverlay->SetActive(isUsingLargeOverlay);
    if (m_SmallTimerOverlay) m_SmallTimerOverlay->SetActive(!isUsingLargeOverlay);
}

void CountdownTimerComponent::Resize(Engine::Vector2 size) {
    if (const auto& rect = UIRectangle()) rect->SetSizeDelta(size);
}

void CountdownTimerComponent::OnBegin() {
    m_UpdateHandle = UpdateHandle::Create(UPDATE_HANDLE_NAME);
    m_UpdateId =
        m_UpdateHandle->CallLaterEverySeconds(1.0f, Engine::Bound(this, [this] { UpdateTimer(); }), 0);
}

void CountdownTimerComponent::UpdateTimer() {
    // A countdown never given its tile (a sidebar tile's) has nothing to count.
    if (!m_Data) return;
    const DateTime now = DateTime::UtcNow();
    // Both bounds count as inside the window. If it ends at 12:00:00, a tick at 12:00:00 keeps the
    // repeat, and one at 12:00:01 cancels it but still writes the label once, from a span of minus
    // one second.
    if ((now < m_Data->StartTime || now > m_Data->EndTime) && m_UpdateHandle) {
        m_UpdateHandle->CancelCall(m_UpdateId);
        m_UpdateId = 0;
    }
    const auto& label = m_IsUsingLargeOverlay ? m_LargeTimerLabel : m_SmallTimerLabel;
    if (label) label->SetText(FormatTimeLeft(m_Data->EndTime - now));
}

void CountdownTimerComponent::DisposeSelf() {
    // The handle exists only after OnBegin, so a timer disposed of earlier has no call to cancel.
    // Cancelling comes before the record is dropped.
    if (m_UpdateHandle) {
        m_UpdateHandle->CancelCall(m_UpdateId);
        m_UpdateHandle->Dispose();
        m_UpdateHandle.reset();
    }
    m_Data.reset();
    AbstractCanvasElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby::Components
