/*
 * Builds one lobby tile from its record and tears it down again. Init starts the picture load,
 * hooks the button, applies the completed look and then lets the record's type choose the
 * overlays. When the load command completes, the tile reads its background back from the texture
 * cache and fades it in. Overlays come from AppLobbyTileAssets and may be missing, so the spawn
 * methods check for null before using one. DisposeSelf undoes subscriptions, tweens and texture
 * loads, and needs the progress object still in place when it starts.
 */
#include "lobby/tiles/BaseAppLobbyTile.h"

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/Subscriber.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/widgets/JackpotCounterComponent.h"
#include "games/lotto/widgets/PowerNumberComponent.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "lobby/tiles/AppLobbyTileAssets.h"
#include "lobby/tiles/CountdownTimerComponent.h"
#include "lobby/tiles/SidebarProgressBarComponent.h"
#include "lobby/tiles/TileTextComponent.h"
#include "lobby/tiles/TimedScratchComponent.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

using Engine::Tweening::Tweens;

namespace {

// The flag exists for its initialiser, which registers the class during static initialisation. The
// strings are the names under which the layout asset fills the members, so renaming a member must
// leave its string alone.
const bool s_Registered = Engine::ComponentRegistry::Register<BaseAppLobbyTile>(
    "Vexlo.Lotto.AppLobby.BaseAppLobbyTile", [](Engine::FieldTable<BaseAppLobbyTile>& f) {
        f.Field("CompletedLbl", &BaseAppLobbyTile::CompletedLbl);
        f.Field("TileImage", &BaseAppLobbyTile::TileImage);
        f.Field("LoadingText", &BaseAppLobbyTile::LoadingText);
        f.Field("TileButton", &BaseAppLobbyTile::TileButton);
        f.Field("TileCanvasGroup", &BaseAppLobbyTile::TileCanvasGroup);
        f.Field("MasterCanvasGroup", &BaseAppLobbyTile::MasterCanvasGroup);
        f.Field("ProgressCompleteContainer", &BaseAppLobbyTile::ProgressCompleteContainer);
        f.Field("CenterAnchorPosition", &BaseAppLobbyTile::CenterAnchorPosition);
        f.Field("TileDropShadow", &BaseAppLobbyTile::TileDropShadow);
    });

// A record without a type matches nothing.
bool IsType(const Data::AppLobbyTileDataVO& data, const char* type) {
    return data.Type && *data.Type == type;
}

}  // namespace

void BaseAppLobbyTile::OnCreate() {
    AbstractCanvasElement::OnCreate();
    // The picture starts transparent, so nothing shows until it has loaded and the fade to white,
    // or a tint, gives it a colour.
    if (TileImage) TileImage->SetColor(Engine::Color::clear());
}

void BaseAppLobbyTile::ApplyTileSize() {
    if (const auto& rect = UIRectangle()) rect->SetSizeDelta(Size());
}

void BaseAppLobbyTile::Init(const std::shared_ptr<Data::AppLobbyTileDataVO>& data) {
    m_Data = data;
    // Without a record the tile stays as OnCreate left it: no load is started and no listener is
    // added.
    if (!m_Data) return;
    auto app = AppContent::Instance();
    if (CompletedLbl && app->LocaleManager)
        CompletedLbl->SetText(app->LocaleManager->GetCopy(Data::CopyConstants::CP_APP_TILE_COMPLETED));
    if (LoadingText) LoadingText->sceneObject()->SetActive(true);
    // A material of its own, so one tile's greyscale does not turn the others grey.
    if (TileImage)
        TileImage->SetMaterial(TileImage->material() ? Engine::Material::CopyOf(*TileImage->material())
                                                     : Make<Engine::Material>());
    LoadPictures();
    AddListeners();
    if (ProgressCompleteContainer) ProgressCompleteContainer->sceneObject()->SetActive(m_Data->Completed);
    // A completed tile gets alpha 0.65 and full greyscale, except a power-number tile, which keeps
    // its colours.
    const bool greyed = m_Data->Completed && !IsType(*m_Data, AppLobbyTileConstants::TILE_TYPE_POWER_NUMBER);
    SetPictureAlpha(greyed ? COMPLETED_ALPHA : 1.0f);
    SetPictureGreyscale(greyed ? 1.0f : 0.0f);
    // Runs after the completed look because type setups may override it. A completed power-match
    // tile is first set to alpha 0.65 and greyscale 1 above, then put back to 1 and 0 by
    // SetupPowerMatchTile.
    InitializeTileType();
}

void BaseAppLobbyTile::SetPictureColor(Engine::Color color) {
    if (TileImage) TileImage->SetColor(color);
}

void BaseAppLobbyTile::SetPictureGreyscale(float blend) {
    if (TileImage && TileImage->material()) TileImage->material()->SetFloat(BW_BLEND, blend);
}

// Alpha goes through the canvas group rather than the picture's colour, so the colour fade after
// loading does not undo the completed look.
void BaseAppLobbyTile::SetPictureAlpha(float alpha) {
    if (TileCanvasGroup) TileCanvasGroup->SetAlpha(alpha);
}

// Queues the background and then the logo in one command, so a single completion covers both. A
// path is remembered only when its load was queued, which lets DisposeSelf release exactly what
// was requested here.
void BaseAppLobbyTile::LoadPictures() {
    const auto& textures = AppContent::Instance()->TextureManager();
    m_ProcessImageCommand = Make<Tarsil::Command::SequentialCommand>();
    const std::string background = BackgroundImagePath();
    const std::string logo = m_Data->LogoImagePath.value_or("");
    if (textures) {
        if (!background.empty()) {
            m_ProcessImageCommand->AppendCommand(textures->LoadTexture(background, THEME_CACHE_GROUP));
            m_LoadedBackgroundPath = background;
        }
        if (!logo.empty()) {
            m_ProcessImageCommand->AppendCommand(textures->LoadTexture(logo, THEME_CACHE_GROUP));
            m_LoadedLogoPath = logo;
        }
    }
    // The listener is added before Execute, so a command that completes inside that call is still
    // heard.
    m_PicturesToken = m_ProcessImageCommand->OnComplete().Add(this, [this] { HandlePicturesLoaded(); });
    m_ProcessImageCommand->Execute();
}

void BaseAppLobbyTile::HandlePicturesLoaded() {
    if (IsDisposed()) return;
    if (m_ProcessImageCommand) m_ProcessImageCommand->OnComplete().Remove(m_PicturesToken);
    // Dropping the command marks the load as finished; DisposeSelf disposes of a command only
    // while this pointer is set.
    m_ProcessImageCommand.reset();
    SwapPicture();
    HandleImageDownloadComplete();
}

// Shows the background only if the cache holds a real picture for it; the cache's default image
// counts as a failure. On failure the image is disabled and the loading text stays up. The logo is
// loaded but not displayed here.
void BaseAppLobbyTile::SwapPicture() {
    const auto& textures = AppContent::Instance()->TextureManager();
    const std::string url = BackgroundImagePath();
    auto cached = textures && !url.empty() ? textures->GetTexture(url) : nullptr;
    if (cached && cached->Image() && !cached->IsDefaultImage()) {
        if (TileImage) {
            TileImage->SetTexture(cached->Image());
            TileImage->SetEnabled(true);
        }
        if (LoadingText) LoadingText->sceneObject()->SetActive(false);
    } else if (TileImage) {
        TileImage->SetEnabled(false);
    }
}

void BaseAppLobbyTile::HandleImageDownloadComplete() {
    // A power-match picture keeps the tint chosen in SetupPowerMatchTile; fading it to white would
    // erase the locked look.
    if (IsType(*m_Data, AppLobbyTileConstants::TILE_TYPE_POWER_MATCH) || !TileImage) return;
    m_PictureTween = Engine::Tweening::ColorTo(TileImage, Engine::Color::white(), 0.2f)->SetId(TWEEN_ID);
}

// Picks the overlays by type. A missing or unlisted type leaves a plain picture tile, while a
// day-parted tile gets two overlays, the countdown first and the text second.
void BaseAppLobbyTile::InitializeTileType() {
    if (!m_Data->Type) return;
    const std::string& type = *m_Data->Type;
    if (type == AppLobbyTileConstants::TILE_TYPE_POWER_NUMBER) {
        SetupPowerNumberTile();
    } else if (type == AppLobbyTileConstants::TILE_TYPE_POWER_MATCH) {
        SetupPowerMatchTile();
    } else if (type == AppLobbyTileConstants::TILE_TYPE_POWER_PRIZE) {
        SpawnJackpotCounter();
    } else if (type == AppLobbyTileConstants::TILE_TYPE_TIMED_SCRATCH) {
        SetupTimedScratchTile();
    } else if (type == AppLobbyTileConstants::TILE_TYPE_DAY_PARTING) {
        SpawnCountdownTimer();
        SpawnTileTextComponent();
    }
}

void BaseAppLobbyTile::SetupPowerNumberTile() {
    SetPictureAlpha(1);
    SetPictureGreyscale(0);
    SpawnPowerNumber();
}

void BaseAppLobbyTile::SetupPowerMatchTile() {
    SetPictureAlpha(1);
    SetPictureGreyscale(0);
    // With a goal of 5, a progress of 3 gives the locked tint and a progress of 5 the unlocked
    // one. The colour is set at once, without a fade.
    SetPictureColor(m_Data->UnlockProgressValue == m_Data->UnlockProgressMax ? m_UnlockedTint : m_LockedTint);
    SpawnProgressBar();
}

void BaseAppLobbyTile::SetupTimedScratchTile() {
    m_TimedScratchComponent =
        AppLobbyTileAssets::Create<Components::TimedScratchComponent>(TIMED_SCRATCH_ASSET);
    if (!m_TimedScratchComponent) return;
    // The overlay is placed under the tile before its Init runs, so Init already finds it in the
    // tile's hierarchy.
    Attach(m_TimedScratchComponent, false);
    m_TimedScratchComponent->Init(SharedAs<BaseAppLobbyTile>(), m_Data);
}

// Parents the overlay first and sets scale and position afterwards, since both are relative to the
// new parent. The flag chooses whether the anchored or the local position is zeroed. An overlay
// whose transform is not a RectTransform is left unparented, and the caller carries on with it.
void BaseAppLobbyTile::Attach(const std::shared_ptr<Engine::Component>& overlay, bool atAnchoredOrigin) {
    auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(overlay->transform());
    if (!rect) return;
    rect->SetParent(UIRectangle(), false);
    rect->SetLocalScale(Engine::Vector3::one());
    if (atAnchoredOrigin)
        rect->SetAnchoredPosition({0, 0});
    else
        rect->SetLocalPosition({0, 0, 0});
}

void BaseAppLobbyTile::SpawnJackpotCounter() {
    // A completed tile no longer advertises a jackpot, so the counter pointer stays null.
    if (m_Data->Completed) return;
    m_JackpotCounterComponent =
        AppLobbyTileAssets::Create<Cards::JackpotCounterComponent>(JACKPOT_COUNTER_ASSET);
    if (!m_JackpotCounterComponent) return;
    Attach(m_JackpotCounterComponent, true);
    m_JackpotCounterComponent->UpdateCounter(m_Data->JackpotAmount);
}

void BaseAppLobbyTile::PlaceJackpotCounter(Engine::Vector2 labelPosition, Engine::Vector2 labelSize) {
    // The counter may be absent, for example on a completed tile, so callers need not check before
    // placing it.
    if (!m_JackpotCounterComponent) return;
    if (const auto& rect = m_JackpotCounterComponent->UIRectangle()) rect->SetSizeDelta(Size());
    m_JackpotCounterComponent->SetJackpotCounterPosition(labelPosition);
    m_JackpotCounterComponent->ResizeJackpotCounter(labelSize);
}

// Only creates and attaches the timer. It shows no time until its own Init has been given the
// record.
void BaseAppLobbyTile::SpawnCountdownTimer() {
    m_CountdownTimerComponent =
        AppLobbyTileAssets::Create<Components::CountdownTimerComponent>(COUNTDOWN_ASSET);
    if (m_CountdownTimerComponent) Attach(m_CountdownTimerComponent, true);
}

void BaseAppLobbyTile::SpawnTileTextComponent() {
    m_TileTextComponent = AppLobbyTileAssets::Create<Components::TileTextComponent>(TILE_TEXT_ASSET);
    if (!m_TileTextComponent) return;
    Attach(m_TileTextComponent, true);
    m_TileTextComponent->Init(m_Data->StartTime, m_Data->EndTime);
}

void BaseAppLobbyTile::SpawnPowerNumber() {
    // Numbers start at 1; a value of 0 or less leaves the tile without this overlay.
    if (m_Data->PowerNumber < 1) return;
    m_PowerNumberComponent = AppLobbyTileAssets::Create<Cards::PowerNumberComponent>(POWER_NUMBER_ASSET);
    if (!m_PowerNumberComponent) return;
    Attach(m_PowerNumberComponent, false);
    m_PowerNumberComponent->SetPowerNumber(m_Data->PowerNumber);
}

// Builds the key for both subscribing and unsubscribing, so the progress object must be set and
// its name unchanged between the two. Otherwise the unsubscribe would miss the entry.
std::string BaseAppLobbyTile::UnlockMessage() const {
    return std::string(SidebarProgressBarComponent::UNLOCK_MESSAGE_PREFIX) + m_UnlockProgressVO->Name();
}

void BaseAppLobbyTile::SpawnProgressBar() {
    // Progress is shown only for a tile the progress store knows.
    const auto& store = AppContent::Instance()->AppLobbyTileProgressController;
    if (!store) return;
    m_UnlockProgressVO = store->GetProgress(m_Data->Name.value_or(""));
    if (!m_UnlockProgressVO) return;
    m_SidebarComponent = AppLobbyTileAssets::Create<SidebarProgressBarComponent>(PROGRESS_BAR_ASSET);
    // A missing bar does not end the setup: progress is still stored and the tile still
    // subscribes, so it can punch on unlock without a bar.
    if (m_SidebarComponent) Attach(m_SidebarComponent, false);
    m_UnlockProgressVO->SetProgress(m_Data->UnlockProgressValue);
    Tarsil::Util::Subscriber::Instance()->Subscribe(UnlockMessage(), this,
                                                    &BaseAppLobbyTile::PlayUnlockPunch);
    if (m_SidebarComponent) m_SidebarComponent->UpdateProgressBar(m_UnlockProgressVO);
}

void BaseAppLobbyTile::PlayUnlockPunch() {
    // Stops a punch still running, so that two do not drive the same scale at once.
    if (m_UnlockPunch) m_UnlockPunch->Kill();
    m_UnlockPunch = Engine::Tweening::PunchScale(transform(), {0.15f, 0.15f, 0.15f}, 0.4f, 3, 1.0f);
}

void BaseAppLobbyTile::AddListeners() {
    if (!TileButton) return;
    // The tokens are kept because RemoveListeners needs them to take off these three handlers and
    // leave other listeners on the button.
    m_ClickToken = TileButton->OnClick.Add(this, [this] { HandleTileButtonClick(); });
    m_DownToken = TileButton->OnDown.Add(this, [this] { HandlePress(); });
    m_UpToken = TileButton->OnUp.Add(this, [this] { HandleRelease(); });
}

void BaseAppLobbyTile::RemoveListeners() {
    if (!TileButton) return;
    TileButton->OnClick.Remove(m_ClickToken);
    TileButton->OnDown.Remove(m_DownToken);
    TileButton->OnUp.Remove(m_UpToken);
}

void BaseAppLobbyTile::HandleTileButtonClick() {
    OnClick.Invoke(this, AppLobbyTileEventArgs(m_Data));
}

// Shrinks the tile to 0.95 and fades the shadow to 0.2, both inserted at time 0 so they run
// together over 0.2 seconds. The press hook of this class is empty, so a subclass has to call this
// for its presses to animate.
void BaseAppLobbyTile::AnimateButtonPress() {
    m_PressAnimationSequence = Tweens::NewSequence();
    m_PressAnimationSequence->Insert(
        0, Engine::Tweening::Scale(UIRectangle(), {BUTTON_SHRINK_SCALE, BUTTON_SHRINK_SCALE, 1},
                                   BUTTON_ANIMATION_SPEED));
    if (TileDropShadow)
        m_PressAnimationSequence->Insert(
            0, Engine::Tweening::Fade(TileDropShadow, 0.2f, BUTTON_ANIMATION_SPEED));
    m_PressAnimationSequence->SetId(TWEEN_ID);
}

// Mirrors the press: scale and shadow return to 1 over the same 0.2 seconds, starting from
// wherever the press left them.
void BaseAppLobbyTile::AnimateButtonRelease() {
    m_ReleaseAnimationSequence = Tweens::NewSequence();
    m_ReleaseAnimationSequence->Insert(
        0, Engine::Tweening::Scale(UIRectangle(), Engine::Vector3::one(), BUTTON_ANIMATION_SPEED));
    if (TileDropShadow)
        m_ReleaseAnimationSequence->Insert(
            0, Engine::Tweening::Fade(TileDropShadow, 1.0f, BUTTON_ANIMATION_SPEED));
    m_ReleaseAnimationSequence->SetId(TWEEN_ID);
}

void BaseAppLobbyTile::DisposeSelf() {
    // A set progress object means SpawnProgressBar got as far as subscribing. This must come
    // before the object is reset below, because UnlockMessage reads its name.
    if (m_UnlockProgressVO)
        Tarsil::Util::Subscriber::Instance()->Unsubscribe(UnlockMessage(), this,
                                                          &BaseAppLobbyTile::PlayUnlockPunch);
    RemoveListeners();
    // Only this tile's tweens: other tiles share the id and keep theirs.
    for (const std::shared_ptr<Engine::Tweening::Tween>& tween :
         {std::static_pointer_cast<Engine::Tweening::Tween>(m_PictureTween), m_UnlockPunch,
          std::static_pointer_cast<Engine::Tweening::Tween>(m_PressAnimationSequence),
          std::static_pointer_cast<Engine::Tweening::Tween>(m_ReleaseAnimationSequence)})
        if (tween) tween->Kill();
    m_PictureTween.reset();
    m_UnlockPunch.reset();
    m_PressAnimationSequence.reset();
    m_ReleaseAnimationSequence.reset();
    if (m_ProcessImageCommand) {
        // The listener goes before the command is disposed of, so a completion raised during
        // Dispose cannot reach a tile that is half torn down.
        m_ProcessImageCommand->OnComplete().Remove(m_PicturesToken);
        m_ProcessImageCommand->Dispose();
        m_ProcessImageCommand.reset();
    }
    // Releases by the remembered paths, one release for each load queued, even if the load was cut
    // short above. BackgroundImagePath is not asked again, since its answer depends on the record.
    if (const auto& textures = AppContent::Instance()->TextureManager()) {
        if (!m_LoadedBackgroundPath.empty()) textures->ReleaseTexture(m_LoadedBackgroundPath);
        if (!m_LoadedLogoPath.empty()) textures->ReleaseTexture(m_LoadedLogoPath);
    }
    m_Data.reset();
    m_UnlockProgressVO.reset();
    OnClick.Clear();
    // The base class goes last, once the tile has let go of its own resources.
    AbstractCanvasElement::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
