/*
 * Runs the ball-launch board from set-up to submission, for a live and a DS variant that share one
 * template and differ in how they fetch and apply the theme and answer the launch button. Set-up
 * fills the cups, picks the landing cup before anything moves, themes the pictures and prepares
 * the trail. After the play-in come idle loops and button listeners. A press then leads, directly
 * or by way of registration, to a tweened shot, a path into the chosen cup and the landing
 * effects, with OnSubmit raised last. DisposeSelf stops whatever is still running.
 */
#include "games/powerball/ViewPowerBallController.h"

#include <algorithm>
#include <cmath>

#include "assets/caching/LoadLottoCardSpriteAtlasLookupCommand.h"
#include "assets/management/AssetManager.h"
#include "assets/management/LibraryHandle.h"
#include "assets/management/LibraryVO.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/UpdateHandle.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/ballpath/BallPathAnimator.h"
#include "games/lotto/records/PowerBallConfigVO.h"
#include "games/powerball/BallTarget.h"
#include "games/powerball/ViewPowerBallContent.h"
#include "games/powerball/ViewPowerBallInitData.h"
#include "path/data/CachedImageVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/load/PrizeDataVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Game::PowerBall {

namespace Tw = Engine::Tweening;
using Data::PrizeDataVO;
using Data::PrizeType;
using Tw::Ease;
using Tw::LoopType;

// Both draws go through replaceable function objects, so fixed values can be put in to get a
// repeatable board. Range picks the fallback cup in GetTargetIndex; Value picks its side and,
// after the landing, the flicker lengths.
std::function<int32_t(int32_t, int32_t)> PowerBallRandom::Range = [](int32_t min, int32_t max) {
    return Engine::Random::Range(min, max);
};
std::function<float()> PowerBallRandom::Value = [] { return Engine::Random::Value(); };

namespace {

// Objects in one source file are initialised from top to bottom, so both hooks already hold their
// default functions here. Keep this line below them.
const Engine::RestoredOnReset s_Restored{PowerBallRandom::Range, PowerBallRandom::Value};

// Colour channels run from 0 to 1, so byte values are divided by 255: 0x7b is 123, which gives
// about 0.48.
const Engine::Color BALL_PARTICLE_COLOR{0xff / 255.0f, 0x7b / 255.0f, 0x07 / 255.0f, 1.0f};
// The dark end of the launch button's idle pulse, about 0.47 on each channel. PlayLaunchEffects
// brings the button back to white.
const Engine::Color LAUNCH_IDLE_GREY{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1.0f};

// Switches the whole scene object, not just the component. A null part is passed over.
template <typename T>
void SetShown(const std::shared_ptr<T>& part, bool shown) {
    if (part && part->sceneObject()) part->sceneObject()->SetActive(shown);
}

// Finds the label below the button, as the content has no field for it. A button without a label
// is left as it is.
void SetButtonLabel(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button,
                    const std::string& text) {
    if (!button || !button->sceneObject()) return;
    if (auto label = button->sceneObject()->template GetComponentInChildren<Engine::UI::Label>(true))
        label->SetText(text);
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------

template <typename TContent, typename TInitData, typename TTarget>
std::vector<std::shared_ptr<PrizeDataVO>>
BasicViewPowerBallController<TContent, TInitData, TTarget>::CupTable() {
    // Row order is cup order. Prizes repeat, and GetTargetIndex takes the first match, so cash 500
    // leads to row 0 although row 10 holds it too, and cash 100 to row 3 rather than 7. The single
    // cash 10000 row, index 5, is the middle of the 11.
    const std::pair<PrizeType, uint64_t> rows[] = {
        {PrizeType::Cash, 500},     {PrizeType::Tokens, 1000}, {PrizeType::Tokens, 1000},
        {PrizeType::Cash, 100},     {PrizeType::Tokens, 2000}, {PrizeType::Cash, 10000},
        {PrizeType::Tokens, 2000},  {PrizeType::Cash, 100},    {PrizeType::Tokens, 20000},
        {PrizeType::Tokens, 20000}, {PrizeType::Cash, 500}};
    std::vector<std::shared_ptr<PrizeDataVO>> table;
    for (const auto& [type, value] : rows)
        table.push_back(Make<PrizeDataVO>(value, type, false));
    return table;
}

// Members are initialised in the order the class declares them, so m_ConfigVO has to be declared
// ahead of m_PowerBallInitData: the latter moves initData away, and a later read would find null
// and lose the config. A target index of -1 means that no cup is chosen.
template <typename TContent, typename TInitData, typename TTarget>
BasicViewPowerBallController<TContent, TInitData, TTarget>::BasicViewPowerBallController(
    std::shared_ptr<TInitData> initData, std::string layout, std::string updateHandleName)
    : ViewPathGameController(initData, CONTENT_GROUP, std::move(layout), {AUDIO_LIBRARY, GLOW_LIBRARY}),
      m_ConfigVO(initData ? initData->ConfigVO : nullptr),
      m_PowerBallInitData(std::move(initData)),
      m_CurrentTargetIndex(-1),
      m_CupValues(CupTable()),
      m_UpdateHandleName(std::move(updateHandleName)) {
    // Missing init data or a missing config ends in a default config, so later code such as the DS
    // preload can dereference m_ConfigVO.
    if (!m_ConfigVO) m_ConfigVO = std::make_shared<Data::PowerBallConfigVO>();
}

// ---- Helpers -----------------------------------------------------------------------------------

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::PlaySound(const char* clip) {
    // The manager is looked up at each call and not stored, so a sound asked for after the audio
    // was disposed is simply dropped.
    const auto& audio = AppContent::Instance()->AudioManager;
    if (audio && !audio->IsDisposed()) audio->Play(clip, -1, 0, 0);
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::PlayMusic(const char* track) {
    // Same guard as for sounds: without a live player the request is dropped and the board goes
    // on.
    const auto& music = AppContent::Instance()->MusicPlayer;
    if (music && !music->IsDisposed()) music->PlayTrack(track, 0, Ease::Linear);
}

template <typename TContent, typename TInitData, typename TTarget>
std::string BasicViewPowerBallController<TContent, TInitData, TTarget>::Copy(const std::string& key) {
    // Without a locale manager the key itself is returned, so the label shows the key.
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::SetAlpha(
    const std::shared_ptr<Engine::UI::Image>& image, float alpha) {
    // The colour is copied out, changed and written back, so red, green and blue stay as they
    // were. Null is accepted because callers pass glow list entries unchecked.
    if (!image) return;
    auto c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

template <typename TContent, typename TInitData, typename TTarget>
std::vector<std::shared_ptr<Engine::UI::Image>>
BasicViewPowerBallController<TContent, TInitData, TTarget>::AllGlows() const {
    // Board glows come first, cup glows after them, in a new list. Null entries are kept, so
    // callers must allow for them.
    std::vector<std::shared_ptr<Engine::UI::Image>> glows;
    if (!m_Content) return glows;
    glows.insert(glows.end(), m_Content->GlowElements.begin(), m_Content->GlowElements.end());
    glows.insert(glows.end(), m_Content->BallTargetGlowElements.begin(),
                 m_Content->BallTargetGlowElements.end());
    return glows;
}

// ---- Set-up ------------------------------------------------------------------------------------

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    // Made before the content check, so it exists even when set-up stops early; DisposeSelf drops
    // it either way.
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(m_UpdateHandleName);
    PlayMusic(MUSIC);

    m_Content = GetContent<TContent>();
    // ApplyTheme and SetupBallParticles dereference m_Content without a test and rely on this
    // return. Methods that can run after a failed load test it themselves.
    if (!m_Content) {
        Engine::Log::Error("[" + ClassName() + "] the layout has no power-ball content; nothing is set up");
        return;
    }
    auto& c = *m_Content;
    using Keys = Data::CopyConstants;
    SetButtonLabel(c.RulesBtn, Copy(Keys::CP_RULES_LBL));
    SetButtonLabel(c.FactsBtn, Copy(Keys::CP_FACTS_LBL));
    // Holds pointers to the content's label lists, so no list is copied. One lookup per key serves
    // all labels of its list.
    const std::pair<const std::vector<std::shared_ptr<Engine::UI::Label>>*, const char*> copy[] = {
        {&c.dollars500Lbl, Keys::CP_PWRBALL_500DOLLARS},
        {&c.dollars100Lbl, Keys::CP_PWRBALL_100DOLLARS},
        {&c.dollarsLbl, Keys::CP_PWRBALL_DOLLARS},
        {&c.tokens2000Lbl, Keys::CP_PWRBALL_2000TOKENS},
        {&c.tokens10000Lbl, Keys::CP_PWRBALL_10000DOLLARS},
        {&c.tokens20000Lbl, Keys::CP_PWRBALL_20000TOKENS},
        {&c.tokensLbl, Keys::CP_PWRBALL_TOKENS}};
    for (const auto& [labels, key] : copy) {
        const std::string text = Copy(key);
        for (const auto& label : *labels)
            if (label) label->SetText(text);
    }
    if (c.BallNumber && m_PowerBallInitData) c.BallNumber->SetText(m_PowerBallInitData->ExtraData);

    // Stops at the shorter of the two lists. An empty cup slot still uses up its row, so the cups
    // after it keep their own prizes.
    for (size_t i = 0; i < c.BallTargets.size() && i < m_CupValues.size(); ++i)
        if (const auto& cup = c.BallTargets[i]) {
            cup->m_Data = m_CupValues[i];
            cup->UpdateLabels();
        }

    ResetBall();
    // Has to follow the cup loop: the search reads the prizes just stored, and its fallback
    // overwrites two of them, which a later assignment would undo.
    m_CurrentTargetIndex = GetTargetIndex();
    ApplyTheme();
    // The idle fades swing between full alpha and the value they start from, so the dim level has
    // to be set before they begin.
    for (const auto& glow : AllGlows())
        SetAlpha(glow, DIM_ALPHA);
    SetupBallParticles();
    if (c.TransitionManager) c.TransitionManager->Init();
    // Hook for the concrete board, reached only when set-up went through. The DS board reports its
    // start event from it.
    AfterSetUp();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::ResetBall() {
    // The member is emptied before Kill, so nothing called from Kill can reach the old sequence
    // through it.
    if (m_LaunchSequence) std::exchange(m_LaunchSequence, nullptr)->Kill();
    if (m_BallPathAnimator) m_BallPathAnimator->Stop();
    if (!m_Content) return;
    if (m_Content->Ball) m_Content->Ball->SetAnchoredPosition(m_Content->BallStart());
    // Half height is the loaded spring. RunLaunch releases it by stretching it back to 1.
    if (m_Content->Spring) m_Content->Spring->SetLocalScale({1, 0.5f, 1});
}

template <typename TContent, typename TInitData, typename TTarget>
int32_t BasicViewPowerBallController<TContent, TInitData, TTarget>::GetTargetIndex() {
    // Prizes of one kind are added up, and cash outranks tokens. Cash prizes of 300 and 200 make
    // 500 and lead to cup 0; a token prize won beside them has no say in the choice.
    uint64_t cash = 0, tokens = 0;
    if (m_PowerBallInitData && m_PowerBallInitData->Prizes)
        for (const auto& prize : *m_PowerBallInitData->Prizes) {
            if (!prize) continue;
            // Every type other than cash counts as tokens.
            if (prize->PrizeType == PrizeType::Cash)
                cash += prize->PrizeValue;
            else
                tokens += prize->PrizeValue;
        }
    const PrizeType wantedType = cash != 0 ? PrizeType::Cash : PrizeType::Tokens;
    const uint64_t wanted = cash != 0 ? cash : tokens;
    // RunLaunch takes -1 as having no cup to aim at.
    if (!m_Content || m_Content->BallTargets.empty()) return -1;
    const auto& cups = m_Content->BallTargets;
    for (size_t i = 0; i < cups.size(); ++i) {
        const auto& data = cups[i] ? cups[i]->m_Data : nullptr;
        // Type and value must both match: cash 2000 passes over the cups with 2000 tokens and ends
        // in the fallback below.
        if (data && data->Type() == wantedType && data->Value() == wanted) return static_cast<int32_t>(i);
    }
    // No cup shows the prize: a cup left of the centre and its mirror both take it.
    const int32_t count = static_cast<int32_t>(cups.size());
    // The maximum keeps the range from being empty with a single cup, and the clamp keeps a
    // replaced Range hook inside the list. With 11 cups half is 5, and a draw of 2 gives left 2
    // and mirror 11 - 1 - 2 = 8.
    const int32_t half = std::max(1, count / 2);
    const int32_t left = std::clamp(PowerBallRandom::Range(0, half), 0, count - 1);
    const int32_t mirror = count - 1 - left;
    // Both cups share one new prize object, so the label agrees with the win whichever side the
    // ball takes. The rows in m_CupValues stay as they were.
    auto prize = Make<PrizeDataVO>(wanted, wantedType, false);
    for (int32_t i : {left, mirror})
        if (const auto& cup = cups[static_cast<size_t>(i)]) {
            cup->m_Data = prize;
            cup->UpdateLabels();
        }
    // A draw above 0.5 sends the ball left; exactly 0.5 goes to the mirror.
    return PowerBallRandom::Value() > 0.5f ? left : mirror;
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::ApplyLabelMaterialColors() {
    // Works on the materials that the content made in its InitView. Both boards call this first in
    // ApplyTheme.
    if (!m_Content || !m_ConfigVO) return;
    if (m_Content->PrizeValueLabelMaterial)
        m_Content->PrizeValueLabelMaterial->SetColor("_FaceColor", m_ConfigVO->PrizeLabelFaceColor);
    if (m_Content->BallLabelMaterial) {
        m_Content->BallLabelMaterial->SetColor("_FaceColor", m_ConfigVO->BallNumberLabelFaceColor);
        // The config's outline colour drives the label shader's underlay property.
        m_Content->BallLabelMaterial->SetColor("_UnderlayColor", m_ConfigVO->BallNumberLabelOutlineColor);
    }
}

template <typename TContent, typename TInitData, typename TTarget>
Engine::Color BasicViewPowerBallController<TContent, TInitData, TTarget>::BallParticleColor() const {
    // The default for a board without an override. SetupBallParticles asks through this method, so
    // the DS board can answer from its config.
    return BALL_PARTICLE_COLOR;
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::SetupBallParticles() {
    auto& c = *m_Content;
    if (c.BallParticles) {
        // Kept still until PlayLaunchEffects starts them, so the resting ball has no trail. The
        // colour is set before the first particle appears.
        c.BallParticles->Stop();
        c.BallParticles->SetStartColor(BallParticleColor());
    }
    if (c.BallParticleCamera) {
        SetShown(c.BallParticleCamera, true);
        // The particle camera takes the place of the UI camera, so that the trail picture lines up
        // with the board.
        if (const auto& ui = AppContent::Instance()->Camera2D_UGUI; ui && ui->transform())
            c.BallParticleCamera->transform()->SetPosition(ui->transform()->position());
    }
    if (c.BallParticleRenderRawImage) {
        SetShown(c.BallParticleRenderRawImage, true);
        // Stretches the trail picture to the root's size, so the screen-sized texture covers the
        // whole board. With a root that is not a RectTransform, the picture keeps its size from
        // the layout.
        if (auto root = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.transform()))
            c.BallParticleRenderRawImage->rectTransform()->SetSizeDelta(
                {root->rect().width, root->rect().height});
    }
    // The trail goes from the particles through their camera into this texture, and from there to
    // the raw image. The texture has the screen's pixel size and a 24-bit depth buffer. The
    // controller owns it and releases it in DisposeSelf.
    m_BallParticleRenderTexture = Make<Engine::RenderTexture>(
        Engine::Screen::width(), Engine::Screen::height(), 24, Engine::RenderTextureFormat::ARGB32);
    m_BallParticleRenderTexture->Create();
    if (c.BallParticleCamera) c.BallParticleCamera->SetTargetTexture(m_BallParticleRenderTexture);
    if (c.BallParticleRenderRawImage) c.BallParticleRenderRawImage->SetTexture(m_BallParticleRenderTexture);
    // One render by hand fills the texture at once instead of at the camera's next turn. The
    // target has to be set first.
    if (c.BallParticleCamera) c.BallParticleCamera->Render();
}

// ---- Play-in, idle, play-out -------------------------------------------------------------------

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::PlayIn() {
    // Without content or a manager there is no animation to wait for, so completion is called at
    // once and the flow is not left hanging.
    auto manager = m_Content ? m_Content->TransitionManager : nullptr;
    if (!manager) {
        PlayInComplete();
        return;
    }
    manager->PlayIn()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::PlayOut() {
    // Same rule on the way out: no manager means immediate completion.
    auto manager = m_Content ? m_Content->TransitionManager : nullptr;
    if (!manager) {
        PlayOutComplete();
        return;
    }
    manager->PlayOut()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::PlayOutComplete() {
    // Both branches of PlayOut end in this method, so the menu track replaces the board's own
    // however the board is left.
    PlayMusic(MENU_MUSIC);
    ViewPathGameController::PlayOutComplete();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::InitAfterPlayInComplete() {
    ViewPathGameController::InitAfterPlayInComplete();
    if (!m_Content) return;
    auto& c = *m_Content;
    if (c.LaunchButtonImage) {
        // The old tween goes first, so a repeated call cannot leave two endless tweens pulling at
        // one colour. The new one runs until PlayLaunchEffects or DisposeSelf kills it.
        Tw::Tweens::Kill(c.LaunchButtonImage);
        Tw::ColorTo(c.LaunchButtonImage, LAUNCH_IDLE_GREY, 0.5f)
            ->SetEase(Ease::InOutQuad)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    // Each slot starts 0.15 s after the one before, which makes a wave: glow 0 starts at once,
    // glow 3 after 0.45 s.
    for (size_t i = 0; i < c.GlowElements.size(); ++i)
        if (const auto& glow = c.GlowElements[i]) {
            Tw::Tweens::Kill(glow);
            Tw::Fade(glow, 1.0f, 0.5f)->SetDelay(static_cast<float>(i) * 0.15f)->SetLoops(-1, LoopType::Yoyo);
        }
    StartCupChase(0);
    // The buttons are wired only now, so a press during the entry animation does nothing.
    AddListeners();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::StartCupChase(size_t index) {
    // Lights one cup glow at a time, 0.2 s up and 0.2 s down, then calls itself for the next.
    // Eleven glows take 11 x 0.4 = 4.4 s a round. Each step starts from the completion of the
    // last, so PlayLaunchEffects ends the chase by killing the fade in progress.
    if (!m_Content || m_Content->BallTargetGlowElements.empty()) return;
    const auto& glows = m_Content->BallTargetGlowElements;
    // Wraps the index, so the last glow is followed by the first: with 11 glows, (10 + 1) % 11 is
    // 0. The empty list is ruled out above because a remainder by zero is undefined.
    index %= glows.size();
    const auto glow = glows[index];
    const size_t next = (index + 1) % glows.size();
    if (!glow) return;
    Tw::Tweens::Kill(glow);
    // Capturing glow by value keeps the image alive for the fade back down, whatever happens to
    // the list meanwhile.
    Tw::Fade(glow, 1.0f, 0.2f)->OnComplete(Engine::Bound(this, [this, glow, next] {
        Tw::Fade(glow, DIM_ALPHA, 0.2f)->OnComplete(Engine::Bound(this, [this, next] {
            StartCupChase(next);
        }));
    }));
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::AddListeners() {
    // Removing first lets this be called again: no button gets a second handler, and no token is
    // overwritten while its handler is still attached.
    RemoveListeners();
    if (!m_Content) return;
    auto& c = *m_Content;
    // The path-game base's handlers play the button sound.
    if (c.RulesBtn) m_RulesToken = c.RulesBtn->OnClick.Add(this, [this] { HandleRulesBtnOnClick(); });
    if (c.FactsBtn) m_FactsToken = c.FactsBtn->OnClick.Add(this, [this] { HandleFactsBtnOnClick(); });
    if (c.LaunchBtn) m_LaunchToken = c.LaunchBtn->OnClick.Add(this, [this] { HandleLaunchBtnOnClick(); });
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::RemoveListeners() {
    if (!m_Content) return;
    auto& c = *m_Content;
    if (c.RulesBtn) c.RulesBtn->OnClick.Remove(m_RulesToken);
    if (c.FactsBtn) c.FactsBtn->OnClick.Remove(m_FactsToken);
    if (c.LaunchBtn) c.LaunchBtn->OnClick.Remove(m_LaunchToken);
    // The tokens are zeroed so that a second call no longer names subscriptions that are gone.
    m_RulesToken = m_FactsToken = m_LaunchToken = 0;
}

// ---- Launch ------------------------------------------------------------------------------------

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::HandleLaunchBtnOnClick() {
    // All three buttons go quiet first, so a second press cannot start another launch while
    // registration or the ball is under way. A failed registration puts them back.
    RemoveListeners();
    // With IsFromPathController set, the ball goes at once. Otherwise the launch waits for
    // HandlePostRegistrationSuccess.
    if (m_PowerBallInitData && m_PowerBallInitData->IsFromPathController)
        LaunchBall();
    else
        DispatchOnRequiresRegistration();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::HandlePostRegistrationSuccess() {
    // The second half of a launch that had to wait; the press has already removed the listeners.
    LaunchBall();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::HandlePostRegistrationFailure() {
    // Nothing has moved and the idle loops still run, so listening again is enough for another
    // try.
    AddListeners();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::LaunchBall() {
    // The effects come first because they end the idle loops. The DS board calls the same two
    // steps from its own success handler.
    PlayLaunchEffects();
    RunLaunch();
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::PlayLaunchEffects() {
    PlaySound(SPRING_SOUND);
    if (!m_Content) return;
    auto& c = *m_Content;
    if (c.BallParticles) c.BallParticles->Play();
    if (c.LaunchButtonImage) {
        // The idle pulse never ends by itself and would keep pulling the colour back to grey, so
        // it is killed before the fade to white.
        Tw::Tweens::Kill(c.LaunchButtonImage);
        Tw::ColorTo(c.LaunchButtonImage, Engine::Color::white(), 0.5f)->SetEase(Ease::InOutQuad);
    }
    // Takes in the cup glows too, so the idle wave and the cup chase both end here and the board
    // dims within half a second.
    for (const auto& glow : AllGlows()) {
        if (!glow) continue;
        Tw::Tweens::Kill(glow);
        Tw::Fade(glow, DIM_ALPHA, 0.5f)->SetEase(Ease::InOutQuad);
    }
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::RunLaunch() {
    // HandleBallPathComplete uses Ball without a test and relies on this one.
    if (!m_Content || !m_Content->Ball) return;
    auto& c = *m_Content;
    auto path = m_BallPathManager.GetPathForCupIndex(m_CurrentTargetIndex);
    // An index of -1 or past the list sets no target, and the landing then has no label to raise.
    if (m_CurrentTargetIndex >= 0 && static_cast<size_t>(m_CurrentTargetIndex) < c.BallTargets.size())
        m_CurrentTarget = c.BallTargets[static_cast<size_t>(m_CurrentTargetIndex)];
    const Engine::Vector2 start = c.BallStart(), stop = c.BallStop();
    const float dx = stop.x - start.x, dy = stop.y - start.y;
    // The shot's length times m_ShootinSpeed, which therefore counts seconds per unit: a larger
    // value makes a slower shot. An offset of (300, 400) is 500 units long and takes 500 times
    // that value.
    m_LaunchTime = std::sqrt(dx * dx + dy * dy) * m_ShootinSpeed;

    if (path) {
        // The animator is given the area the path is laid over. Without a ScaleContainer the
        // design size stands in.
        const Engine::Rect view = c.ScaleContainer ? c.ScaleContainer->rect()
                                                   : Engine::Rect{0, 0, BallPathAnimator::DESIGN_WIDTH,
                                                                  BallPathAnimator::DESIGN_HEIGHT};
        m_BallPathAnimator = Make<BallPathAnimator>(c.Ball, path, view);
        // Attached before the sequence can call Start, so the completion cannot be missed.
        m_PathToken = m_BallPathAnimator->OnComplete.Add(this, [this] { HandleBallPathComplete(); });
    } else {
        Engine::Log::Error("[" + ClassName() + "] no ball path ends in cup " +
                           std::to_string(m_CurrentTargetIndex) +
                           "; the ball lands where the launch leaves it");
    }

    m_LaunchSequence = Tw::Tweens::NewSequence();
    m_LaunchSequence->SetTarget(shared_from_this());
    m_LaunchSequence->Append(Tw::MoveAnchored(c.Ball, stop, m_LaunchTime)->SetEase(Ease::Linear));
    // Inserted at time 0, so the spring opens alongside the shot; appended, it would wait until
    // the ball had left. It stretches from the 0.5 set in ResetBall to 1.
    if (c.Spring) m_LaunchSequence->Insert(0.0f, Tw::ScaleY(c.Spring, 1.0f, 0.3f)->SetEase(Ease::OutElastic));
    // Follows the shot, so the path starts from the stop point. Without a path the landing is
    // handled right here, and OnSubmit is still raised.
    m_LaunchSequence->AppendCallback(Engine::Bound(this, [this] {
        if (m_BallPathAnimator)
            m_BallPathAnimator->Start();
        else
            HandleBallPathComplete();
    }));
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::HandleBallPathComplete() {
    // Reached from the animator's event or straight from the launch sequence. The token is zeroed
    // as it is used, so the handler is removed once.
    if (m_BallPathAnimator) m_BallPathAnimator->OnComplete.Remove(std::exchange(m_PathToken, 0));
    PlaySound(LANDING_SOUND);
    if (!m_Content) return;
    auto& c = *m_Content;
    if (c.Stars && c.StarsContainer) c.Stars->SetParent(c.StarsContainer, true);
    // Null without a chosen cup or without a glow on it; then no cup glow is left out of the
    // flicker.
    const auto winningGlow = m_CurrentTarget ? m_CurrentTarget->BallTargetGlow : nullptr;
    auto flicker = [](const std::shared_ptr<Engine::UI::Image>& glow) {
        if (!glow) return;
        Tw::Tweens::Kill(glow);
        // One way takes a random 0.1 to 0.2 s, which keeps the glows out of step: a draw of 0.5
        // gives 0.15 s.
        Tw::Fade(glow, 1.0f, 0.1f + 0.1f * PowerBallRandom::Value())->SetLoops(-1, LoopType::Yoyo);
    };
    for (const auto& glow : c.GlowElements)
        flicker(glow);
    for (const auto& glow : c.BallTargetGlowElements)
        if (glow != winningGlow) flicker(glow);
    // The winning cup stands out by holding still: its running fade is killed and its glow stays
    // dim while the others flicker.
    if (winningGlow) {
        Tw::Tweens::Kill(winningGlow);
        SetAlpha(winningGlow, DIM_ALPHA);
    }
    if (c.BallParticles) c.BallParticles->Stop();
    if (c.WinParticles) {
        // Moves the burst to where the ball came to rest, and has to happen before it plays.
        c.WinParticles->transform()->SetPosition(c.Ball->position());
        c.WinParticles->Play();
    }
    const auto label = m_CurrentTarget ? m_CurrentTarget->LabelContainer : nullptr;
    // No label means no animation to wait for, so the result is submitted at once.
    if (!label) {
        DispatchOnSubmit();
        return;
    }
    Tw::Tweens::Kill(label);
    // The goal is the label's present height plus LABEL_RISE. OnSubmit waits for the end of the
    // rise, so a listener does not cut the animation short.
    Tw::MoveAnchoredY(label, label->anchoredPosition().y + LABEL_RISE, LABEL_RISE_SECONDS)
        ->SetEase(Ease::InQuad)
        ->OnComplete(Engine::Bound(this, [this] { DispatchOnSubmit(); }));
}

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::DispatchOnSubmit() {
    Dispatch(OnSubmit, this);
}

// ---- Disposal ----------------------------------------------------------------------------------

template <typename TContent, typename TInitData, typename TTarget>
void BasicViewPowerBallController<TContent, TInitData, TTarget>::DisposeSelf() {
    // Handlers go first, so neither a press nor a submission gets through while the board is taken
    // apart.
    RemoveListeners();
    OnSubmit.Clear();
    if (m_Content) {
        auto& c = *m_Content;
        if (c.TransitionManager) c.TransitionManager->KillSequence();
        if (m_BallParticleRenderTexture) {
            // The camera has to let go of the texture before it is released below. The comparison
            // leaves alone a target that was set by someone else since.
            if (c.BallParticleCamera && c.BallParticleCamera->targetTexture() == m_BallParticleRenderTexture)
                c.BallParticleCamera->SetTargetTexture(nullptr);
        }
        // Endless loops and running fades would go on working on these parts, so each tweened
        // target is killed. The label's rise would also still end in DispatchOnSubmit.
        if (c.LaunchButtonImage) Tw::Tweens::Kill(c.LaunchButtonImage);
        if (c.Ball) Tw::Tweens::Kill(c.Ball);
        if (c.Spring) Tw::Tweens::Kill(c.Spring);
        if (m_CurrentTarget && m_CurrentTarget->LabelContainer)
            Tw::Tweens::Kill(m_CurrentTarget->LabelContainer);
        for (const auto& glow : AllGlows())
            if (glow) Tw::Tweens::Kill(glow);
    }
    // From here on come things the controller holds itself, so they are let go even when the
    // layout gave no content. Each member is emptied first, so a second disposal finds nothing to
    // do.
    if (auto texture = std::exchange(m_BallParticleRenderTexture, nullptr)) texture->Release();
    if (m_LaunchSequence) std::exchange(m_LaunchSequence, nullptr)->Kill();
    if (auto animator = std::exchange(m_BallPathAnimator, nullptr)) {
        animator->Stop();
        animator->Dispose();
    }
    if (auto handle = std::exchange(m_UpdateHandle, nullptr)) handle->Dispose();
    m_CurrentTarget.reset();
    // The base comes last, as the steps above still use the content.
    ViewPathGameController::DisposeSelf();
}

// The template bodies are in this source file, so other files can link against these two boards
// only. A further board needs its own line here.
template class BasicViewPowerBallController<ViewPowerBallContent, ViewPowerBallInitData, BallTarget>;
template class BasicViewPowerBallController<ViewPowerBallDSContent, ViewPowerBallDSInitData, BallTargetDS>;

// ---- The live board ----------------------------------------------------------------------------

ViewPowerBallController::ViewPowerBallController(std::shared_ptr<ViewPowerBallInitData> initData)
    : BasicViewPowerBallController(std::move(initData), LAYOUT, "ViewPowerBallContent") {}

// Queues what ApplyTheme reads later. A library already registered under the same key replaces the
// one from the init data.
void ViewPowerBallController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) {
    auto library = m_PowerBallInitData ? m_PowerBallInitData->LibraryVO : nullptr;
    // The record the asset manager holds under the library's key is the one whose bundle hashes it
    // trusts (the provider keeps a record registered before its own).
    if (const auto manager = Tarsil::AssetManagement::AssetManager::ExistingInstance(); library && manager)
        if (auto registered = manager->GetLibraryVO(library->Key)) library = registered;
    if (library && libraryHandle) libraryHandle->AddLibraries(std::vector{library});
    // Made even when there is no library, so ApplyTheme has to cope with missing lookups. Kept as
    // a member because its results are read after the preload.
    m_SpriteLookupCommand = Make<Command::LoadLottoCardSpriteAtlasLookupCommand>(library);
    if (preload) preload->AppendCommand(m_SpriteLookupCommand);
}

// Takes the background from one lookup and the other pictures from the second. swap leaves a
// picture either with a sprite and enabled, or with none and disabled, so a name the theme lacks
// hides that part instead of showing the layout's picture.
void ViewPowerBallController::ApplyTheme() {
    ApplyLabelMaterialColors();
    auto& c = *m_Content;
    const auto bg = m_SpriteLookupCommand ? m_SpriteLookupCommand->BGLookup() : nullptr;
    const auto ui = m_SpriteLookupCommand ? m_SpriteLookupCommand->UILookup() : nullptr;
    auto swap = [](const std::shared_ptr<Tarsil::UGUI::AssetManagement::SpriteAtlasLookup>& lookup,
                   const char* name, const std::shared_ptr<Engine::UI::Image>& image) {
        if (!image) return;
        if (lookup && lookup->HasSpriteByName(name)) {
            image->SetSprite(lookup->GetSpriteByName(name));
            image->SetEnabled(true);
        } else {
            image->SetSprite(nullptr);
            image->SetEnabled(false);
        }
    };
    const auto& cash = AppContent::Instance()->IWECashImage();
    // A winner with a cash picture at hand sees it as the ball in place of the theme's. The sprite
    // spans the whole texture and turns about its centre: a 200 x 100 picture gives the rectangle
    // 0, 0, 200, 100.
    if (m_PowerBallInitData && m_PowerBallInitData->IsWinner && cash && c.BallImage) {
        c.BallImage->SetSprite(Make<Engine::Sprite>(
            cash, Engine::Rect{0, 0, static_cast<float>(cash->width()), static_cast<float>(cash->height())},
            Engine::Vector2{0.5f, 0.5f}));
        c.BallImage->SetEnabled(true);
    } else {
        swap(ui, "ball", c.BallImage);
    }
    swap(bg, "background", c.BackgroundImage);
    swap(ui, "tube_fg", c.TubeForegroundImage);
    swap(ui, "tube_bg", c.TubeBackgroundImage);
    swap(ui, "btn_launch", c.LaunchButtonImage);
    swap(ui, "spring", c.SpringImage);
    swap(ui, "logo", c.LogoImage);
    swap(ui, "big_prize", c.BigPrizeImage);
    swap(ui, "big_prize_starburst", c.BigPrizeStarburstImage);
    swap(ui, "big_prize_cup_stroke", c.BigPrizeCupOutlineImage);
    swap(ui, "bumper_large_line", c.BumperImage_0);
    // Nine bumpers share four pictures. The groups have to name each index once, or a bumper is
    // left with the layout's picture.
    for (const auto& image : {c.BumperImage_1, c.BumperImage_3, c.BumperImage_7})
        swap(ui, "bumper_triangle", image);
    for (const auto& image : {c.BumperImage_4, c.BumperImage_5, c.BumperImage_6})
        swap(ui, "bumper_small_line", image);
    for (const auto& image : {c.BumperImage_2, c.BumperImage_8})
        swap(ui, "bumper_med_line", image);
    for (const auto& image : c.StarImages)
        swap(ui, "small_star", image);
    for (const auto& cup : c.BallTargets)
        if (cup) swap(ui, "ball_target", cup->BallTargetImage);
}

// The shared part first stops the tweens on the themed pictures; only then is the command that
// supplied their sprites disposed.
void ViewPowerBallController::DisposeSelf() {
    BasicViewPowerBallController::DisposeSelf();
    if (auto command = std::exchange(m_SpriteLookupCommand, nullptr)) command->Dispose();
}

// ---- The DS board ------------------------------------------------------------------------------

ViewPowerBallDSController::ViewPowerBallDSController(std::shared_ptr<ViewPowerBallDSInitData> initData)
    : BasicViewPowerBallController(std::move(initData), LAYOUT, "ViewPowerBallDSContent") {}

// The order is a contract: PreloadContentHook pairs key i with path i, 17 of each, so a new key
// needs its path at the same place there. ApplyTheme finds the images by the same strings.
const std::vector<std::string>& ViewPowerBallDSController::ThemeKeys() {
    static const std::vector<std::string> keys = {"theme_ball_image_key",
                                                  "theme_background_image_key",
                                                  "theme_tube_foreground_image_key",
                                                  "theme_tube_background_image_key",
                                                  "theme_launch_button_image_key",
                                                  "theme_spring_image_key",
                                                  "theme_big_prize_image_key",
                                                  "theme_big_prize_starburst_image_key",
                                                  "theme_big_prize_cup_outline_image_key",
                                                  "theme_logo_image_key",
                                                  "theme_splash_image_key",
                                                  "theme_bumper_large_line_key",
                                                  "theme_bumper_triangle_key",
                                                  "theme_bumper_small_line_key",
                                                  "theme_bumper_med_line_key",
                                                  "theme_small_star_key",
                                                  "theme_ball_target_key"};
    return keys;
}

// Fetches single images by key, where the live board loads a sprite library, so the library handle
// is not used.
void ViewPowerBallDSController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    const auto& k = ThemeKeys();
    const auto& v = *m_ConfigVO;
    // Must keep the order of ThemeKeys. An unset path is passed on as an empty optional.
    const std::optional<std::string>* paths[] = {&v.BallImagePath,
                                                 &v.BackgroundImagePath,
                                                 &v.TubeForegroundImagePath,
                                                 &v.TubeBackgroundImagePath,
                                                 &v.LaunchButtonImagePath,
                                                 &v.SpringImagePath,
                                                 &v.BigPrizeImagePath,
                                                 &v.BigPrizeStarburstImagePath,
                                                 &v.BigPrizeCupOutlineImagePath,
                                                 &v.LogoImagePath,
                                                 &v.SplashImagePath,
                                                 &v.BumperLargeLine,
                                                 &v.BumperTriangle,
                                                 &v.BumperSmallLine,
                                                 &v.BumperMedLine,
                                                 &v.SmallStar,
                                                 &v.BallTarget};
    // Bounded by the keys alone, so a path list shorter than the key list would be read past its
    // end.
    for (size_t i = 0; i < k.size(); ++i)
        FetchCachedImage(preload, k[i], *paths[i]);
}

// As on the live board, a picture that cannot be supplied is hidden, but here the disabled image
// keeps its old texture.
void ViewPowerBallDSController::ApplyTheme() {
    ApplyLabelMaterialColors();
    auto& c = *m_Content;
    auto swap = [this](const char* key, const std::shared_ptr<Engine::UI::RawImage>& image) {
        if (!image) return;
        // An entry can exist without a picture, so both the entry and its Image are tested.
        const auto cached = HasCachedImage(key) ? RetrieveCachedImage(key) : nullptr;
        if (cached && cached->Image()) {
            image->SetTexture(cached->Image());
            image->SetEnabled(true);
        } else {
            image->SetEnabled(false);
        }
    };
    swap("theme_ball_image_key", c.BallImage);
    swap("theme_background_image_key", c.BackgroundImage);
    swap("theme_tube_foreground_image_key", c.TubeForegroundImage);
    swap("theme_tube_background_image_key", c.TubeBackgroundImage);
    swap("theme_launch_button_image_key", c.LaunchButtonImage);
    swap("theme_spring_image_key", c.SpringImage);
    swap("theme_logo_image_key", c.LogoImage);
    swap("theme_big_prize_image_key", c.BigPrizeImage);
    swap("theme_big_prize_starburst_image_key", c.BigPrizeStarburstImage);
    swap("theme_big_prize_cup_outline_image_key", c.BigPrizeCupOutlineImage);
    swap("theme_bumper_large_line_key", c.BumperImage_0);
    // The bumper indices are grouped as on the live board.
    for (const auto& image : {c.BumperImage_1, c.BumperImage_3, c.BumperImage_7})
        swap("theme_bumper_triangle_key", image);
    for (const auto& image : {c.BumperImage_4, c.BumperImage_5, c.BumperImage_6})
        swap("theme_bumper_small_line_key", image);
    for (const auto& image : {c.BumperImage_2, c.BumperImage_8})
        swap("theme_bumper_med_line_key", image);
}

// The trail follows the theme by taking the ball number's outline colour. Black stands in without
// a config.
Engine::Color ViewPowerBallDSController::BallParticleColor() const {
    return m_ConfigVO ? m_ConfigVO->BallNumberLabelOutlineColor : Engine::Color::black();
}

// Sends the start event once set-up is through; a load without content returns earlier and sends
// none.
void ViewPowerBallDSController::AfterSetUp() {
    const auto& tracking = AppContent::Instance()->TrackingManager;
    if (!tracking) return;
    auto parameters = Make<::Vexlo::Common::Tracking::TrackingParams>();
    (*parameters)["Time"] = int32_t{0};
    tracking->TrackEvent(START_EVENT, parameters, Data::TrackingConstants::SDK_LOTTO_SET);
}

// There is no direct launch here: whatever IsFromPathController says, the ball waits for
// HandlePostRegistrationSuccess.
void ViewPowerBallDSController::HandleLaunchBtnOnClick() {
    RemoveListeners();
    DispatchOnRequiresRegistration();
}

void ViewPowerBallDSController::HandlePostRegistrationSuccess() {
    // Repeats the removal done at the press, in case the listeners were attached again while
    // registration ran.
    RemoveListeners();
    PlayLaunchEffects();
    RunLaunch();
}

}  // namespace Vexlo::Lotto::Game::PowerBall
