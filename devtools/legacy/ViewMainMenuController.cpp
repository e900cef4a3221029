/*
 * Runs a menu with a lotto and a keno panel and moves between them by button or drag. After
 * preloading, the init step fills labels, starts frame timers and sets up particle textures;
 * PlayIn then plays one panel's intro, and input is connected when it completes. SwitchGameModes
 * chains one panel's swipe out to the other's swipe in and ends in FinishSwitch.
 * m_CurrentViewState changes when a switch starts, m_IsLottoGameView when it ends. DisposeSelf
 * undoes subscriptions, tweens and textures while the content is still there.
 */
#include "devtools/legacy/ViewMainMenuController.h"

#include <cmath>

#include "assets/caching/GetMainMenuImageCommand.h"
#include "assets/management/AssetManager.h"
#include "assets/management/AssetModeVO.h"
#include "devtools/legacy/ViewMainMenuContent.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/BindingHelper.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/DateTime.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/SwipeArea.h"
#include "framework/ui/UGUIInteractionEventArgs.h"
#include "games/keno/clock/KenoController.h"
#include "games/lotto/hud/LottoHUDController.h"
#include "games/lotto/hud/LottoHUDInitData.h"
#include "lobby/records/MainMenuDataVO.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
namespace T = Engine::Tweening;

namespace {
// The alpha argument replaces any alpha the string carries, so one palette entry can serve as an
// opaque color or, with 0, as an invisible one of the same hue.
Engine::Color HtmlColor(const std::string& html, float alpha = 1) {
    Engine::Color color = Engine::Color::white();
    Engine::ColorUtility::TryParseHtmlString(html, color);
    color.a = alpha;
    return color;
}

// Pads numbers below ten and leaves longer ones whole: 7 gives 07 and 125 gives 125. A value of -5
// would come out as 0-5, so both formatters below rule negatives out first.
std::string TwoDigits(int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

constexpr char SWIPE_HANDLE[] = "View Main";
}  // namespace

// A null data argument is replaced by a default MainMenuDataVO, which lets UpdateMode and PlayIn
// read m_DataVO without a check. TransitionKenoBackground walks the palette strings in the order
// given here.
ViewMainMenuController::ViewMainMenuController(std::shared_ptr<Data::MainMenuDataVO> data)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT,
                              {"LibraryViewMainMenuAssets", "LibraryL23ViewMainMenuKenoAssets"}),
      m_DataVO(data ? std::move(data) : Make<Data::MainMenuDataVO>()),
      m_KenoBGColors{"#55529a", "#07af16", "#e20000", "#00b4e1", "#ff7e00"} {}

// Writes the text and returns true, or returns false and leaves the text as it was. The fraction
// is dropped, so 125.9 becomes 125, then 2 and 5, then 02:05. Minutes are not carried into hours:
// 3725 gives 62:05.
bool ViewMainMenuController::FormatMinutesAndSeconds(float seconds, std::string& text) {
    // Casting a float that int64_t can't hold is undefined behavior, so NaN, infinities and huge
    // values are turned away first.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12f) return false;
    const auto total = static_cast<int64_t>(seconds);
    const int64_t minutes = total / 60;
    const int64_t rest = total % 60;
    // The cast cuts towards zero, so -0.5 still gives 00:00, while -5 leaves a rest of -5 and is
    // refused.
    if (minutes < 0 || rest < 0) return false;
    text = TwoDigits(minutes) + ":" + TwoDigits(rest);
    return true;
}

// Negative input is raised to zero and gives 00:00:00. For 3725 the hours are 1, the minutes 62 %
// 60 = 2 and the seconds 5, giving 01:02:05.
std::string ViewMainMenuController::FormatHoursMinutesSeconds(int64_t seconds) {
    const int64_t left = std::max<int64_t>(0, seconds);
    return TwoDigits(left / 3600) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

// Without a locale manager the key itself is returned, so a label shows its key instead of staying
// empty.
std::string ViewMainMenuController::Copy(const std::string& key) const {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

// Loading.

void ViewMainMenuController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Index 0 puts the loader ahead of the commands already queued, while the picture request
    // below is appended behind them.
    preload->InsertCommand(0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<ViewMainMenuController>()));
    const auto& app = AppContent::Instance();
    if (!app->AppData || !app->AppData->Config || !app->AppData->Config->IsMainMenuDynamicImageEnabled)
        return;
    // Kept in a member because the completion handler reads the picture from it, and DisposeSelf
    // has to unhook and dispose it.
    m_GetMainMenuImageCommand = Make<Command::GetMainMenuImageCommand>();
    m_GetMainMenuImageCommand->OnComplete().Add(this, &ViewMainMenuController::HandleMainMenuImageComplete);
    preload->AppendCommand(m_GetMainMenuImageCommand);
}

// Takes the picture out of the command for SetUpBadge, which hides the badge if it is null.
void ViewMainMenuController::HandleMainMenuImageComplete() {
    if (m_GetMainMenuImageCommand) m_MainMenuImage = m_GetMainMenuImageCommand->Image;
}

// The order matters: m_Content must be set before the label, badge and user code runs, and
// m_UpdateHandle before AddScratchCardUpdate, which does nothing without it.
void ViewMainMenuController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    auto app = AppContent::Instance();
    app->HideViewLottoLoader();
    m_Content = GetContent<ViewMainMenuContent>();
    const auto& c = *m_Content;

    const auto mode = Tarsil::AssetManagement::AssetManager::Instance()->CurrentAssetMode();
    // The drag threshold follows the asset scale. A multiplier of exactly 1 takes the 1X distance;
    // anything else, including no mode at all, takes the 2X one.
    m_DistanceFromPointer =
        mode && mode->AssetMultiplier == 1.0f ? DISTANCE_FROM_POINTER_1X : DISTANCE_FROM_POINTER_2X;

    const auto scale = AspectRatioUtil::GetFullScale();
    for (const auto& rect :
         {c.LogoContainer, c.Visuals, c.ScratchCards, c.LottoBadgeContainer, c.KenoBadgeContainer})
        rect->SetLocalScale(scale);
    c.KenoCircleParticles->transform()->SetLocalScale(scale);
    c.KenoSoftParticles->transform()->SetLocalScale(scale);

    // Two levels are watched: the app reports that the user object was replaced, and HookUser
    // listens for changes inside the current one.
    app->OnUserChanged.Add(this, &ViewMainMenuController::HandleUserChanged);
    HookUser(app->UserData());
    UpdateWelcomeText();

    c.LottoGamePlayLbl->SetText(Copy("CP_MAIN_MENU_LOTTO_GAME_PLAY"));
    SetUpBadge();
    c.CardsAmountLbl->SetText(Copy("CP_MAIN_MENU_SCRATCH_CARD_AMOUNT"));
    c.ScratchCardUnlockLbl->SetText(Copy("CP_MAIN_MENU_SCRATCH_CARD_UNLOCK_DESC"));
    c.ScratchCardUnlockedLbl->SetText(Copy("CP_MAIN_MENU_SCRATCH_CARD_UNLOCKED_DESC"));
    c.KenoDrawLbl->SetText(Copy("CP_MAIN_MENU_KENO_LIVE_DRAW_UNDERWAY_MESSAGE"));
    // Read once and used for the banner, the card headers and the keno manager's Init, so that
    // they agree. Having no keno controller counts as tokens.
    const bool cash = app->KenoController() && app->KenoController()->IsCashTimeActive();
    c.KenoBannerLbl->SetText(
        Copy(cash ? "CP_MAIN_MENU_KENO_BANNER_CASH" : "CP_MAIN_MENU_KENO_BANNER_TOKENS"));
    for (const auto& header : c.KenoCardHeaderLbls)
        header->SetText(Copy(cash ? "CP_KENO_CARDS_HEADER_LBL_CASH" : "CP_KENO_CARDS_HEADER_LBL_TOKEN"));

    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(SWIPE_HANDLE);
    AddScratchCardUpdate();
    // The tokens are kept because the handlers are lambdas and could not be named again when
    // DisposeSelf removes them.
    m_KenoCardUpdateToken = m_UpdateHandle->OnUpdate.Add(this, [this] { HandleKenoCardOnUpdate(); });
    m_KenoLiveDrawUpdateToken =
        m_UpdateHandle->OnUpdate.Add(this, [this] { HandleKenoLiveDrawStartingUpdate(); });

    UpdateMode();
    SetUpParticles();

    c.LottoGameTransitionManager()->Init(m_DataVO->ShouldShowLotto);
    c.KenoGameTransitionManager()->Init(m_DataVO->ShouldShowKeno, cash);
    c.ScratchCardTransitionManager()->Init();
    c.ScratchCards->sceneObject()->SetActive(false);
}

void ViewMainMenuController::SetUpBadge() {
    const auto& app = AppContent::Instance();
    const bool enabled =
        app->AppData && app->AppData->Config && app->AppData->Config->IsMainMenuDynamicImageEnabled;
    const auto& badge = m_Content->BadgeImg;
    // The size test also protects the division below from a zero width or height.
    if (!enabled || !m_MainMenuImage || m_MainMenuImage->width() <= 0 || m_MainMenuImage->height() <= 0) {
        badge->sceneObject()->SetActive(false);
        return;
    }
    badge->SetTexture(m_MainMenuImage);
    // Fit the box, keeping the picture's proportions.
    const auto rect = badge->rectTransform();
    const auto box = rect->sizeDelta();
    const float w = static_cast<float>(m_MainMenuImage->width());
    const float h = static_cast<float>(m_MainMenuImage->height());
    // The longer side of the picture sets the scale. In a square box of 200, a 400 by 300 picture
    // gets 200 / 400 = 0.5 and becomes 200 by 150; equal sides take the height branch. The result
    // overwrites the box, so a second call would measure the fitted size and not the layout's.
    const float scale = w > h ? box.x / w : box.y / h;
    rect->SetSizeDelta({scale * w, scale * h});
}

void ViewMainMenuController::SetUpParticles() {
    const auto& c = *m_Content;
    m_CardsParticleRenderTexture = Make<Engine::RenderTexture>(
        CARDS_PARTICLE_TEXTURE_SIZE, CARDS_PARTICLE_TEXTURE_SIZE, 24, Engine::RenderTextureFormat::ARGB32);
    c.CardParticleCamera->SetTargetTexture(m_CardsParticleRenderTexture);
    c.CardsParticlesRawImage->SetTexture(m_CardsParticleRenderTexture);
    // Draws once now so that the texture has defined content before the image is first seen.
    c.CardParticleCamera->Render();
    c.CardsParticlesRawImage->rectTransform()->SetLocalPosition(
        c.ScratchCardsParticlePosition->localPosition());
    // Takes the size from the texture, so the texture has to be assigned first.
    c.CardsParticlesRawImage->SetNativeSize();

    m_KenoBackgroundRenderTexture = Make<Engine::RenderTexture>(
        Engine::Screen::width(), Engine::Screen::height(), 24, Engine::RenderTextureFormat::ARGB32);
    c.KenoBackgroundParticleCamera->SetTargetTexture(m_KenoBackgroundRenderTexture);
    c.KenoBackgroundParticlesRawImage->SetTexture(m_KenoBackgroundRenderTexture);
    c.KenoBackgroundParticleCamera->Render();
    // The keno particle image starts invisible; StartKenoIntro or TransitionBackgrounds fades it
    // in.
    auto color = c.KenoBackgroundParticlesRawImage->color();
    color.a = 0;
    c.KenoBackgroundParticlesRawImage->SetColor(color);
}

// The player's name.

void ViewMainMenuController::HookUser(const std::shared_ptr<Data::UserDataVO>& user) {
    // The old user is remembered in m_HookedUser because the app may already hold the new one when
    // a change is reported. Unhooking first keeps a single subscription even if the same user
    // comes in twice. A null user just unhooks, which DisposeSelf relies on.
    if (m_HookedUser && m_HookedUser->Bindings())
        m_HookedUser->Bindings()->OnPropertyChanged.Remove(
            this, &ViewMainMenuController::HandleUserPropertyChanged);
    m_HookedUser = user;
    if (m_HookedUser && m_HookedUser->Bindings())
        m_HookedUser->Bindings()->OnPropertyChanged.Add(this,
                                                        &ViewMainMenuController::HandleUserPropertyChanged);
}

void ViewMainMenuController::HandleUserChanged() {
    HookUser(AppContent::Instance()->UserData());
    UpdateWelcomeText();
}

void ViewMainMenuController::HandleUserPropertyChanged(Engine::Object*,
                                                       const Tarsil::Data::BindingEventArgs& args) {
    // The string has to match the property's name exactly, as the compiler can't check it.
    if (args.PropertyName() == "IsFullRegistered") UpdateWelcomeText();
}

void ViewMainMenuController::UpdateWelcomeText() {
    if (!m_Content) return;
    const auto& pending = AppContent::Instance()->PendingLocalLoadUserData;
    // The name comes from the pending local user data, provided that it has an actual full name.
    // Otherwise cv_name is filled with an empty string and the greeting carries no name.
    const std::string name = pending && pending->HasActualFullName() ? pending->FirstName() : "";
    const std::string text = Tarsil::Util::StringContextualizer::ParseVars(
        Copy("CP_MAIN_MENU_WELCOME_CARDS_MODE"), {{"cv_name", name}});
    m_Content->WelcomeLbl->sceneObject()->SetActive(false);
    m_Content->KenoWelcomeLbl->sceneObject()->SetActive(true);
    m_Content->KenoWelcomeLbl->SetText(text);
}

// Panels.

void ViewMainMenuController::SetPanelLayers(bool lotto, bool keno) {
    // A panel, its back layer and its badge go on and off together. SwitchGameModes passes true
    // for both so that the arriving panel is active while it swipes in, and FinishSwitch then
    // turns the other one off.
    const auto& c = *m_Content;
    for (const auto& rect : {c.LottoBadgeContainer, c.LottoGame, c.LottoGameBack})
        rect->sceneObject()->SetActive(lotto);
    for (const auto& rect : {c.KenoBadgeContainer, c.KenoGame, c.KenoGameBack})
        rect->sceneObject()->SetActive(keno);
}

void ViewMainMenuController::UpdateMode() {
    SetPanelLayers(m_DataVO->ShouldShowLotto, m_DataVO->ShouldShowKeno);
}

void ViewMainMenuController::PlayIn() {
    auto app = AppContent::Instance();
    app->ShowDisclaimerBarUGUI();
    m_IsLottoGameView = m_DataVO->ShouldShowLotto;
    if (app->ContentManager) app->ContentManager->Show(Make<LottoHUDController>(LottoHUDInitData()), false);
    // With no content there is nothing to animate. The qualified call skips this class's own
    // PlayInComplete and so its AddListeners.
    if (!m_Content) return BaseLottoUGUIController::PlayInComplete();
    if (m_DataVO->ShouldShowKeno)
        StartKenoIntro();
    else
        StartLottoIntro();
}

void ViewMainMenuController::StartKenoIntro() {
    const auto& c = *m_Content;
    m_CurrentViewState = ViewState::Keno;
    c.KenoGameBackground->SetColor(HtmlColor(m_KenoBGColors[static_cast<size_t>(m_KenoBGColorsIndex)]));
    // Waits half a second and then fades for one, so the particles are fully visible after 1.5
    // seconds.
    T::Fade(c.KenoBackgroundParticlesRawImage, 1, 1.0f)->SetDelay(0.5f);
    c.KenoCircleParticles->Play();
    c.KenoSoftParticles->Play();
    TransitionKenoBackground();
    c.KenoGameTransitionManager()->StartIntro()->OnComplete(
        Engine::Bound(this, [this] { PlayInComplete(); }));
}

void ViewMainMenuController::StartLottoIntro() {
    const auto& c = *m_Content;
    m_CurrentViewState = ViewState::Lotto;
    HideKenoBackgroundColor();
    c.ScratchCards->sceneObject()->SetActive(true);
    // The fan's intro runs beside the lotto intro, and the lotto one alone decides when input
    // opens.
    c.ScratchCardTransitionManager()->StartIntro();
    c.LottoGameTransitionManager()->StartIntro()->OnComplete(
        Engine::Bound(this, [this] { PlayInComplete(); }));
}

// No button or swipe handler is attached before the first call, so the player can't start a switch
// during the intro.
void ViewMainMenuController::PlayInComplete() {
    m_IsGameViewTransitionComplete = true;
    AddListeners();
    BaseLottoUGUIController::PlayInComplete();
}

void ViewMainMenuController::PlayOut() {
    AppContent::Instance()->HideDisclaimerBarUGUI();
    BaseLottoUGUIController::PlayOut();
}

void ViewMainMenuController::HideKenoBackgroundColor() {
    m_Content->KenoGameBackground->SetColor(
        HtmlColor(m_KenoBGColors[static_cast<size_t>(m_KenoBGColorsIndex)], 0));
}

void ViewMainMenuController::TransitionKenoBackground() {
    // Wraps at the end of the palette: with five colors, index 4 goes to (4 + 1) % 5 = 0.
    m_KenoBGColorsIndex = (m_KenoBGColorsIndex + 1) % static_cast<int>(m_KenoBGColors.size());
    const auto& background = m_Content->KenoGameBackground;
    // A step waits 3 to 5 seconds and blends for 1.5, and its completion calls this method again,
    // so the cycle has no end of its own. TransitionBackgrounds and DisposeSelf stop it by killing
    // the tweens on this image.
    T::ColorTo(background, HtmlColor(m_KenoBGColors[static_cast<size_t>(m_KenoBGColorsIndex)]), 1.5f)
        ->SetEase(Ease::InOutQuad)
        ->SetDelay(Engine::Random::Range(3.0f, 5.0f))
        ->OnComplete(Engine::Bound(this, [this] { TransitionKenoBackground(); }));
}

void ViewMainMenuController::TransitionBackgrounds(float kenoAlpha, float lottoAlpha, float duration,
                                                   bool shouldShowKenoParticles) {
    const auto& c = *m_Content;
    Tweens::Kill(c.LottoGameBackground);
    T::Fade(c.LottoGameBackground, lottoAlpha, duration)->SetEase(Ease::Linear);
    // This also stops the color cycle. Its target colors have alpha 1, so if left running it would
    // bring the keno background back during the lotto view.
    Tweens::Kill(c.KenoGameBackground);
    T::Fade(c.KenoGameBackground, kenoAlpha, duration)->SetEase(Ease::Linear);
    for (const auto& particles : {c.KenoCircleParticles, c.KenoSoftParticles})
        shouldShowKenoParticles ? particles->Play() : particles->Stop();
    // The particle image fades over its own half second, whatever duration the backgrounds were
    // given.
    T::Fade(c.KenoBackgroundParticlesRawImage, shouldShowKenoParticles ? 1.0f : 0.0f, 0.5f);
}

void ViewMainMenuController::SwitchGameModes() {
    if (!m_Content) return;
    const auto& c = *m_Content;
    SetPanelLayers(true, true);
    // The callbacks below capture the managers they need by value, and these shared pointers keep
    // them alive until the callbacks have run.
    const auto lotto = c.LottoGameTransitionManager();
    const auto keno = c.KenoGameTransitionManager();
    const auto fan = c.ScratchCardTransitionManager();
    if (m_CurrentViewState == ViewState::Lotto) {
        // The target is recorded at the start, so a game button pressed during a switch reads it
        // and heads the other way.
        m_CurrentViewState = ViewState::Keno;
        TransitionBackgrounds(1, 0, 1.5f, true);
        if (m_HasShownScratchCards) {
            // The frame update is removed first: if the waiting time ran out during the outro, it
            // would call EnabledFan on a fan that is leaving.
            RemoveScratchCardUpdate();
            fan->StartOutro()->OnComplete(
                Engine::Bound(this, [this] { m_Content->ScratchCards->sceneObject()->SetActive(false); }));
        }
        // The panels move one after the other. Keno starts in once lotto is out, and FinishSwitch
        // follows the second move.
        lotto->SwipeOut()->OnComplete(Engine::Bound(this, [this, keno] {
            keno->SwipeIn()->OnComplete(Engine::Bound(this, [this] { FinishSwitch(); }));
        }));
        return;
    }
    m_CurrentViewState = ViewState::Lotto;
    TransitionBackgrounds(0, 1, 1.5f, false);
    keno->SwipeOut()->OnComplete(Engine::Bound(this, [this, lotto, fan] {
        // The fan comes back beside the lotto panel, but its frame update waits for the end of the
        // fan's intro. A fan that has not been shown yet is left to the frame update, which is
        // then still registered.
        if (m_HasShownScratchCards) {
            m_Content->ScratchCards->sceneObject()->SetActive(true);
            fan->StartIntro()->OnComplete(Engine::Bound(this, [this] { AddScratchCardUpdate(); }));
        }
        lotto->SwipeIn()->OnComplete(Engine::Bound(this, [this] { FinishSwitch(); }));
    }));
}

void ViewMainMenuController::FinishSwitch() {
    // Lets drags start a switch again; HandleSwipeAreaOnDragging cleared this flag when it began
    // one.
    m_IsGameViewTransitionComplete = true;
    // The view the switch arrived at, not a flip: a game button pressed during a switch replaces
    // that switch, whose end never comes, and a flip would then leave the panels hidden.
    m_IsLottoGameView = m_CurrentViewState == ViewState::Lotto;
    SetPanelLayers(m_IsLottoGameView, !m_IsLottoGameView);
    // TransitionBackgrounds killed the color cycle, perhaps halfway between two colors. Keno
    // starts it again, while lotto resets the image to a palette color with alpha 0, ready for the
    // next fade in.
    if (m_IsLottoGameView)
        HideKenoBackgroundColor();
    else
        TransitionKenoBackground();
}

// Frames.

void ViewMainMenuController::AddScratchCardUpdate() {
    // Token 0 means not registered, so repeated calls add one handler, and RemoveScratchCardUpdate
    // puts the 0 back.
    if (!m_UpdateHandle || m_ScratchCardUpdateToken) return;
    m_ScratchCardUpdateToken = m_UpdateHandle->OnUpdate.Add(this, [this] { HandleBonusScratchCardUpdate(); });
}

void ViewMainMenuController::RemoveScratchCardUpdate() {
    if (!m_UpdateHandle || !m_ScratchCardUpdateToken) return;
    m_UpdateHandle->OnUpdate.Remove(std::exchange(m_ScratchCardUpdateToken, 0));
}

// Runs per frame until the fan is enabled, after which the first test ends it at once. While the
// reset time is running, the fan is inactive and a countdown is written. Once it is over, a fan
// already marked as shown is enabled in place, and one not yet shown plays its intro if the lotto
// view is current.
void ViewMainMenuController::HandleBonusScratchCardUpdate() {
    if (IsDisposed() || !m_Content || m_IsScratchCardsEnabled) return;
    const auto& app = AppContent::Instance();
    const auto& user = app->UserData();
    if (!user) return;
    using Tarsil::System::DateTime;
    const int64_t lastTicks = user->LastPlayedScratchCardsAt;
    // A stamp outside the calendar counts as long ago.
    const int64_t last = lastTicks < DateTime::MinTicks || lastTicks > DateTime::MaxTicks ? 0 : lastTicks;
    // There are 1e7 ticks in a second. Subtracting as integers first keeps the precision that two
    // large doubles would lose.
    const double elapsed = static_cast<double>(DateTime::UtcNow().Ticks() - last) / 1e7;
    // Without a config the reset time is 0, so there is no wait for a stamp that isn't in the
    // future.
    const double resetTime = app->AppData && app->AppData->Config
                                 ? static_cast<double>(app->AppData->Config->ScratchCardResetTime)
                                 : 0;
    const auto& fan = m_Content->ScratchCardTransitionManager();
    if (elapsed < resetTime) {
        // Set during the wait as well: it tells SwitchGameModes to move the fan along with the
        // lotto panel, and it sends the end of the wait to EnabledFan instead of a new intro.
        m_HasShownScratchCards = true;
        m_IsScratchCardsEnabled = false;
        fan->SetActive(false);
    } else if (m_HasShownScratchCards) {
        m_IsScratchCardsEnabled = true;
        fan->EnabledFan();
    } else if (m_IsLottoGameView) {
        m_IsScratchCardsEnabled = true;
        m_HasShownScratchCards = true;
        m_Content->ScratchCards->sceneObject()->SetActive(true);
        fan->StartIntro();
    }
    if (m_IsScratchCardsEnabled) return;
    // With a reset time of 3600 and 600 elapsed, 3000 seconds are left and show as 00:50:00. If
    // the wait is over while keno is in view and the fan hasn't been shown, the difference is zero
    // or negative and the label reads 00:00:00.
    m_Content->CardsTimerLbl->SetText(FormatHoursMinutesSeconds(static_cast<int64_t>(resetTime - elapsed)));
}

void ViewMainMenuController::HandleKenoCardOnUpdate() {
    if (IsDisposed() || !m_Content) return;
    const auto& keno = AppContent::Instance()->KenoController();
    std::string text;
    // A missing controller or an unusable time leaves both labels with their last text.
    if (!keno || !FormatMinutesAndSeconds(keno->GetSecondsUntilNextDrawShutdown(), text)) return;
    m_Content->KenoGameTimerLbl->SetText(text);
    m_Content->KenoGameCardTimerLbl->SetText(m_Content->KenoGameTimerLbl->text());
}

void ViewMainMenuController::HandleKenoLiveDrawStartingUpdate() {
    if (IsDisposed() || !m_Content) return;
    const auto& keno = AppContent::Instance()->KenoController();
    std::string text;
    // Counts down to the draw itself, whereas the card timers above count down to its shutdown.
    if (!keno || !FormatMinutesAndSeconds(keno->GetSecondsUntilNextDraw(), text)) return;
    m_Content->KenoLiveDrawStartingLbl->SetText("Next round starts in " + text);
}

// Input.

void ViewMainMenuController::AddListeners() {
    // The flag keeps a second call from attaching the handlers twice. A handler added here needs
    // its match in RemoveListeners.
    if (m_Listening || !m_Content) return;
    m_Listening = true;
    const auto& c = *m_Content;
    using P = ViewMainMenuController;
    c.LottoPlayBtn->OnClick.Add(this, &P::HandleLottoPlayBtnOnClick);
    c.KenoPlayBtn->OnClick.Add(this, &P::HandleKenoPlayBtnOnClick);
    c.LottoGameBtn->OnClick.Add(this, &P::HandleLottoGameBtnOnClick);
    c.KenoGameBtn->OnClick.Add(this, &P::HandleKenoGameBtnOnClick);
    c.ScratchCardsBtn->OnClick.Add(this, &P::HandleScratchCardsBtnOnClick);
    c.SwipeArea->OnDown.Add(this, &P::HandleSwipeAreaOnPointerDown);
}

void ViewMainMenuController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    // Clearing the flag also tells HandleSwipeAreaOnPointerUp not to attach the swipe handler
    // again if a press is still held.
    m_Listening = false;
    const auto& c = *m_Content;
    using P = ViewMainMenuController;
    c.LottoPlayBtn->OnClick.Remove(this, &P::HandleLottoPlayBtnOnClick);
    c.KenoPlayBtn->OnClick.Remove(this, &P::HandleKenoPlayBtnOnClick);
    c.LottoGameBtn->OnClick.Remove(this, &P::HandleLottoGameBtnOnClick);
    c.KenoGameBtn->OnClick.Remove(this, &P::HandleKenoGameBtnOnClick);
    c.ScratchCardsBtn->OnClick.Remove(this, &P::HandleScratchCardsBtnOnClick);
    c.SwipeArea->OnDown.Remove(this, &P::HandleSwipeAreaOnPointerDown);
}

void ViewMainMenuController::HandleSwipeAreaOnPointerDown(Engine::Object*, const Args& args) {
    const auto& area = m_Content->SwipeArea;
    using P = ViewMainMenuController;
    // Detached for the length of the press, so another down event can't attach the up and drag
    // handlers twice or move the start position.
    area->OnDown.Remove(this, &P::HandleSwipeAreaOnPointerDown);
    m_CanSwipe = true;
    if (auto* pointer = dynamic_cast<Engine::UI::PointerEventData*>(args.EventData))
        m_StartDragPosition = pointer->position;
    area->OnUp.Add(this, &P::HandleSwipeAreaOnPointerUp);
    area->OnDragging.Add(this, &P::HandleSwipeAreaOnDragging);
}

void ViewMainMenuController::HandleSwipeAreaOnDragging(Engine::Object*, const Args& args) {
    if (!m_CanSwipe || !m_IsGameViewTransitionComplete) return;
    auto* pointer = dynamic_cast<Engine::UI::PointerEventData*>(args.EventData);
    if (!pointer) return;
    const float x = pointer->position.x;
    // A drag to the right leads from keno to lotto, and one to the left from lotto to keno. With a
    // start of 400 and a threshold of 100, x would have to pass 500 or drop below 300; exactly 500
    // does nothing.
    const bool right = x > m_StartDragPosition.x + m_DistanceFromPointer && !m_IsLottoGameView;
    const bool left = x < m_StartDragPosition.x - m_DistanceFromPointer && m_IsLottoGameView;
    if (!right && !left) return;
    // Allows one switch per press, however far the drag goes on, until the pointer is released.
    // The flag below blocks drags until FinishSwitch, even from a new press.
    m_CanSwipe = false;
    m_IsGameViewTransitionComplete = false;
    SwitchGameModes();
}

void ViewMainMenuController::HandleSwipeAreaOnPointerUp(Engine::Object*, const Args&) {
    const auto& area = m_Content->SwipeArea;
    using P = ViewMainMenuController;
    area->OnUp.Remove(this, &P::HandleSwipeAreaOnPointerUp);
    area->OnDragging.Remove(this, &P::HandleSwipeAreaOnDragging);
    m_CanSwipe = true;
    // If RemoveListeners ran during the press, the handler stays off until AddListeners attaches
    // it.
    if (m_Listening) area->OnDown.Add(this, &P::HandleSwipeAreaOnPointerDown);
}

void ViewMainMenuController::HandleLottoGameBtnOnClick() {
    SwitchGameModes();
}

void ViewMainMenuController::HandleKenoGameBtnOnClick() {
    SwitchGameModes();
}

void ViewMainMenuController::HandleScratchCardsBtnOnClick() {
    Engine::Log::Info("SCRATCH CARDS CLICKED!");
}

void ViewMainMenuController::HandleKenoPlayBtnOnClick() {
    // Input is detached before the outro so that another click can't start a second outro or
    // switch panels midway.
    RemoveListeners();
    auto outro = m_Content->KenoGameTransitionManager()->StartOutro();
    // The HUD layer is emptied when the outro starts, and the keno path opens when it completes.
    outro->OnStart(Engine::Bound(this, [] {
        if (const auto& manager = AppContent::Instance()->ContentManager)
            manager->Clear(Data::UIConstants::LAYER_UGUI_HUD);
    }));
    outro->OnComplete(Engine::Bound(this, [] { AppContent::Instance()->StartKenoPath(); }));
}

void ViewMainMenuController::HandleLottoPlayBtnOnClick() {
    RemoveListeners();
    if (m_IsLottoCardAvailable) EnterLottoPath();
}

void ViewMainMenuController::EnterLottoPath() {
    // The fan leaves beside the lotto panel; the callbacks hang on the panel's outro alone.
    m_Content->ScratchCardTransitionManager()->StartOutro();
    auto outro = m_Content->LottoGameTransitionManager()->StartOutro();
    outro->OnStart(Engine::Bound(this, [] {
        if (const auto& manager = AppContent::Instance()->ContentManager)
            manager->Clear(Data::UIConstants::LAYER_UGUI_HUD);
    }));
    outro->OnComplete(Engine::Bound(this, [] { Engine::Log::Info("LOTTO CARDS CLICK"); }));
}

void ViewMainMenuController::ShowLottoPathError() {
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, "CP_LOTTO_PATH_UNAVALABLE_HDR", true);
    Ext::AddMessage(vo, Copy("CP_LOTTO_PATH_UNAVALABLE_BDY"), false);
    Ext::AddButton(vo, "CP_LOTTO_PATH_UNAVALABLE_BTN",
                   Engine::Bound(this,
                                 [this] {
                                     // Pressing the button moves to the other panel, and
                                     // AddListeners brings back the input that
                                     // HandleLottoPlayBtnOnClick took away.
                                     SwitchGameModes();
                                     AddListeners();
                                 }),
                   true, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void ViewMainMenuController::DisposeSelf() {
    // The app content may be gone before this view is, so its existence is tested before it is
    // used.
    if (AppContent::InstanceExists())
        AppContent::Instance()->OnUserChanged.Remove(this, &ViewMainMenuController::HandleUserChanged);
    HookUser(nullptr);
    // Has to run while m_Content is still set, because it returns early without it.
    RemoveListeners();
    // RemoveListeners leaves these two handlers alone. They are attached during a press, and the
    // view can be disposed in the middle of one.
    if (m_Content && m_Content->SwipeArea) {
        m_Content->SwipeArea->OnUp.Remove(this, &ViewMainMenuController::HandleSwipeAreaOnPointerUp);
        m_Content->SwipeArea->OnDragging.Remove(this, &ViewMainMenuController::HandleSwipeAreaOnDragging);
    }
    // Emptying the member before Dispose means that a nested or second call finds nothing left to
    // dispose.
    if (auto command = std::exchange(m_GetMainMenuImageCommand, nullptr)) {
        command->OnComplete().Remove(this, &ViewMainMenuController::HandleMainMenuImageComplete);
        command->Dispose();
    }
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) {
        handle->OnUpdate.Remove(std::exchange(m_ScratchCardUpdateToken, 0));
        handle->OnUpdate.Remove(std::exchange(m_KenoCardUpdateToken, 0));
        handle->OnUpdate.Remove(std::exchange(m_KenoLiveDrawUpdateToken, 0));
        handle->Dispose();
    }
    // Looping over the members' addresses lets the exchange empty the members themselves and not
    // copies of them.
    for (auto* texture : {&m_CardsParticleRenderTexture, &m_KenoBackgroundRenderTexture})
        if (auto t = std::exchange(*texture, nullptr)) t->Release();
    if (m_Content) {
        // The tweens are found through their targets, so they have to be killed before the content
        // is let go. This also ends the color cycle, whose callback uses this controller.
        Tweens::Kill(m_Content->LottoGameBackground);
        Tweens::Kill(m_Content->KenoGameBackground);
        Tweens::Kill(m_Content->KenoBackgroundParticlesRawImage);
        if (const auto& keno = m_Content->KenoGameTransitionManager()) keno->KillSequence();
        if (const auto& lotto = m_Content->LottoGameTransitionManager()) lotto->KillSequence();
        if (const auto& fan = m_Content->ScratchCardTransitionManager()) fan->KillAllSequences();
    }
    m_Content.reset();
    m_MainMenuImage.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
