/*
 * Extends the 2x2 tile with a close button and, for the power match type, a panel showing how many
 * games are left to unlock it. The type decides at initialisation whether the panel is created,
 * and m_ProgressComponent being null or not then steers the later steps. With a panel, the picture
 * fades to a tint that depends on the lock; without one, the base handles it.
 */
#include "lobby/tiles/AppLobbyInteractive2x2Tile.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/AppLobbyTileAssets.h"
#include "lobby/tiles/InteractiveTileProgressComponent.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<AppLobbyInteractive2x2Tile, AppLobby2x2Tile>(
    "Vexlo.Lotto.AppLobby.AppLobbyInteractive2x2Tile", [](Engine::FieldTable<AppLobbyInteractive2x2Tile>& f) {
        f.Field("m_CloseButton", &AppLobbyInteractive2x2Tile::m_CloseButton);
    });

// Gives empty text when there is no locale manager.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : "";
}

}  // namespace

// Other types, or a record without a type, get no panel and behave like a plain 2x2 tile with a
// close button.
void AppLobbyInteractive2x2Tile::InitializeTileType() {
    if (m_Data->Type && *m_Data->Type == AppLobbyTileConstants::TILE_TYPE_POWER_MATCH)
        SetupInteractivePowerMatchTile();
}

void AppLobbyInteractive2x2Tile::SetupInteractivePowerMatchTile() {
    m_TotalGamesPlayed = m_Data->UnlockProgressValue;
    m_MaxGamesToPlay = m_Data->UnlockProgressMax;
    ShowProgressComponent();
    UpdateProgressComponent();
}

void AppLobbyInteractive2x2Tile::ShowProgressComponent() {
    m_ProgressComponent = AppLobbyTileAssets::Create<InteractiveTileProgressComponent>(PROGRESS_ASSET);
    if (!m_ProgressComponent) return;
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_ProgressComponent->transform());
    if (rect) {
        rect->SetParent(UIRectangle(), false);
        rect->SetLocalScale(UIRectangle()->localScale());
        rect->SetAnchoredPosition({0, 0});
    }
    // Play now: the panel's button counts as a click on the tile, once.
    m_PlayNowToken = m_ProgressComponent->OnClick.Add(this, [this] {
        // Unsubscribes before passing the click on, so a second press of the panel's button cannot
        // count again.
        if (m_ProgressComponent) m_ProgressComponent->OnClick.Remove(m_PlayNowToken);
        HandleTileButtonClick();
    });
}

// While locked, the label gets the games still to play: with 3 played of 10, cv_number becomes
// "7". The bar is updated only in this state.
void AppLobbyInteractive2x2Tile::UpdateProgressComponent() {
    if (!m_ProgressComponent) return;
    if (m_Data->Locked) {
        if (m_ProgressComponent->CopyLabel)
            m_ProgressComponent->CopyLabel->SetText(Tarsil::Util::StringContextualizer::ParseVars(
                Copy(Data::CopyConstants::CP_APP_LOBBY_INTERACTIVE_TILE_PROGRESS_LOCKED),
                {{"cv_number", std::to_string(m_MaxGamesToPlay - m_TotalGamesPlayed)}}));
        m_ProgressComponent->ShowLockedState();
        m_ProgressComponent->UpdateProgressBar(m_TotalGamesPlayed, m_MaxGamesToPlay);
    } else {
        if (m_ProgressComponent->CopyLabel)
            m_ProgressComponent->CopyLabel->SetText(
                Copy(Data::CopyConstants::CP_APP_LOBBY_INTERACTIVE_TILE_PROGRESS_UNLOCKED));
        m_ProgressComponent->ShowUnlockedState();
    }
}

void AppLobbyInteractive2x2Tile::HandleImageDownloadComplete() {
    // A pop-out without the progress panel fades its picture in like any tile; left at its clear
    // start colour it would never show.
    if (!m_ProgressComponent) {
        AppLobby2x2Tile::HandleImageDownloadComplete();
        return;
    }
    if (!TileImage) return;
    const auto to = m_Data->Locked ? LockedPictureColor() : Engine::Color::white();
    // Kept so that DisposeSelf can stop a fade that is still running.
    m_PictureFade = Engine::Tweening::ColorTo(TileImage, to, PICTURE_FADE_SECONDS)->SetId(TWEEN_ID);
}

void AppLobbyInteractive2x2Tile::AddListeners() {
    AppLobby2x2Tile::AddListeners();
    if (m_CloseButton) m_CloseToken = m_CloseButton->OnClick.Add(this, [this] { OnClose.Invoke(this); });
}

void AppLobbyInteractive2x2Tile::RemoveListeners() {
    AppLobby2x2Tile::RemoveListeners();
    if (m_CloseButton) m_CloseButton->OnClick.Remove(m_CloseToken);
}

// The fade is killed first so that it stops colouring the picture. The panel's listener comes off
// before the pointer is dropped, and the base is disposed last.
void AppLobbyInteractive2x2Tile::DisposeSelf() {
    if (m_PictureFade) m_PictureFade->Kill();
    m_PictureFade.reset();
    if (m_ProgressComponent) m_ProgressComponent->OnClick.Remove(m_PlayNowToken);
    m_ProgressComponent.reset();
    RemoveListeners();
    OnClose.Clear();
    AppLobby2x2Tile::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
