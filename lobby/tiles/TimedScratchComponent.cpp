/*
 * Counts a locked tile down to its record's unlock date and repaints the tile's picture to match.
 * Init supplies the tile and record, OnBegin starts a one-second timer, and UpdateTimer compares
 * the date with the current UTC time, so no remaining time is stored between ticks. DisposeSelf
 * stops the timer before it lets go of the record.
 */
#include "lobby/tiles/TimedScratchComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdateHandle.h"
#include "framework/system/DateTime.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/BaseAppLobbyTile.h"
#include "lobby/tiles/TileTimerText.h"

namespace Vexlo::Lotto::AppLobby::Components {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<TimedScratchComponent>(
    "Vexlo.Lotto.AppLobby.Components.TimedScratchComponent",
    [](Engine::FieldTable<TimedScratchComponent>& f) {
        f.Field("m_TimerOverlay", &TimedScratchComponent::m_TimerOverlay);
        f.Field("m_TimerLabel", &TimedScratchComponent::m_TimerLabel);
    });

}  // namespace

using Tarsil::DelayedExecution::UpdateHandle;
using Tarsil::System::DateTime;

void TimedScratchComponent::Init(const std::shared_ptr<BaseAppLobbyTile>& tile,
                                 const std::shared_ptr<Data::AppLobbyTileDataVO>& data) {
    // The tile owns this overlay, so it is held weakly here.
    m_Tile = tile;
    m_Data = data;
}

void TimedScratchComponent::OnBegin() {
    m_UpdateHandle = UpdateHandle::Create(UPDATE_HANDLE_NAME);
    m_UpdateId =
        m_UpdateHandle->CallLaterEverySeconds(1.0f, Engine::Bound(this, [this] { UpdateTimer(); }), 0);
}

void TimedScratchComponent::UpdateTimer() {
    auto tile = m_Tile.lock();
    // Ticks before Init, or after the tile has gone, change nothing.
    if (!m_Data || !tile) return;
    const auto remaining = m_Data->UnlockDate - DateTime::UtcNow();
    // Exactly zero counts as unlocked. Nothing here cancels the timer, so later ticks set the same
    // values again.
    if (remaining.Ticks() <= 0) {
        if (m_TimerOverlay) m_TimerOverlay->SetActive(false);
        // No longer completed: its direct link starts the path again.
        m_Data->Completed = false;
        tile->SetPictureColor(m_UnlockedTint);
        // A completed tile can also be greyed and faded, which the tint alone would not undo.
        tile->SetPictureGreyscale(0);
        tile->SetPictureAlpha(1);
    } else {
        if (m_TimerLabel) m_TimerLabel->SetText(FormatTimeLeft(remaining));
        tile->SetPictureColor(m_LockedTint);
    }
}

void TimedScratchComponent::DisposeSelf() {
    if (m_UpdateHandle) {
        // The call is cancelled through the handle, so this comes before the handle is disposed
        // and dropped.
        m_UpdateHandle->CancelCall(m_UpdateId);
        m_UpdateHandle->Dispose();
        m_UpdateHandle.reset();
    }
    m_Data.reset();
    AbstractCanvasElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby::Components
