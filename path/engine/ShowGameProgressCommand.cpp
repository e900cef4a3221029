/*
 * Puts one record through its banner and then hands it to the tile progress store, completing at
 * once when the record is null, clean or gets no banner.
 */
#include "path/engine/ShowGameProgressCommand.h"

#include "lobby/records/UnlockProgressVO.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/PathScreens.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

void ShowGameProgressCommand::ExecuteActual() {
    if (!m_UnlockProgress || !m_UnlockProgress->IsDirty()) {
        CompleteCommand();
        return;
    }
    const auto record = m_UnlockProgress;
    m_Banner = PathScreens::ProgressBanner(record);
    if (!m_Banner) {
        // Without a banner the record still becomes clean, so a later run does not offer it again,
        // but SetPreviousProgress is not called.
        record->MarkClean();
        CompleteCommand();
        return;
    }
    m_Banner->OnPlayOutComplete().Add(this, &ShowGameProgressCommand::HandleBannerPlayedOut);
    // The local copies keep the banner and the record alive if the banner plays out, or the
    // command is disposed, inside Show.
    auto banner = m_Banner;
    banner->Show();
    record->MarkClean();
}

void ShowGameProgressCommand::HandleBannerPlayedOut() {
    if (m_Banner) m_Banner->OnPlayOutComplete().Remove(this, &ShowGameProgressCommand::HandleBannerPlayedOut);
    m_Banner.reset();
    if (const auto& progress = AppContent::Instance()->AppLobbyTileProgressController)
        progress->SetPreviousProgress(m_UnlockProgress);
    CompleteCommand();
}

void ShowGameProgressCommand::DisposeSelf() {
    if (m_Banner) m_Banner->OnPlayOutComplete().Remove(this, &ShowGameProgressCommand::HandleBannerPlayedOut);
    m_Banner.reset();
    m_UnlockProgress.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path
