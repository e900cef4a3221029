/*
 * Plays the gift-pack intro as one long tween sequence, built in full when the play-in completes.
 * BuildAndStart sets the starting pose and inserts the steps at absolute times in seconds, so that
 * steps can overlap. InsertMessages returns the time at which its last message is gone, and the
 * card opening and final fade are placed from there. The sparkle twinkles are endless sequences of
 * their own, which do not stop with the main one and have to be killed. When the main sequence
 * completes, the controller clears itself.
 */
#include "lobby/giftpack/ViewGiftPackLobbyIntroController.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "lobby/giftpack/GiftPackText.h"
#include "lobby/giftpack/ViewGiftPackLobbyIntroContent.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"

namespace Vexlo::Lotto::GiftPack {

using namespace Engine::Tweening;
using Rect = std::shared_ptr<Engine::UI::RectTransform>;

namespace {
constexpr float HALF = 0.5f;
constexpr float MESSAGE_HIDE_SECONDS = 0.01f;
constexpr float MESSAGE_START_Y = -100.0f;
constexpr float MESSAGE_POP_Y = 50.0f;
// Added to each lid's resting y, while BOX_DROP is subtracted from the box's, so lid and box move
// apart by 140 in all.
constexpr float LID_LIFT = 120.0f;
constexpr float BOX_DROP = 20.0f;
constexpr float LID_SWAP_AT = 0.15f;
// After the box starts to open: the first message, then the sparkles.
constexpr float MESSAGES_AFTER_OPEN = 0.1f;
constexpr float SPARKLES_AFTER_OPEN = 0.2f;
// From the card's rise: the ornament goes, its image fades, the ribbons open.
constexpr float ORNAMENT_AFTER_RISE = 0.1f;
constexpr float ORNAMENT_FADE_AFTER_RISE = 0.2f;
constexpr float RIBBONS_AFTER_RISE = 0.3f;
// Used for both the position and the rotation shake, so it stands for layout units in one and
// degrees in the other.
constexpr float SHAKE_STRENGTH = 3.0f;
constexpr int SHAKE_VIBRATO = 20;
constexpr float SHAKE_RANDOMNESS = 45.0f;
constexpr float TWINKLE_ALPHA = 0.5f;
constexpr float TWINKLE_RANDOM_MAX = 0.7f;
// The fade-out starts this long before the card opening ends.
constexpr float FADE_OUT_LEAD = 0.5f;
// Longer than the lead, so the fade outlasts the card: if the card opening ends at 10 s, the fade
// runs from 9.5 to 10.5 s.
constexpr float FADE_OUT_SECONDS = 1.0f;

// The rect must not be null. It reads the position at the moment of the call, which during
// building is the resting one.
float Y(const Rect& rect) {
    return rect->anchoredPosition().y;
}
}  // namespace

ViewGiftPackLobbyIntroController::ViewGiftPackLobbyIntroController()
    : BaseLottoUGUIController(GROUP, PREFAB_ID, {LIBRARY}) {}

void ViewGiftPackLobbyIntroController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewGiftPackLobbyIntroContent>();
    using Data::CopyConstants;
    // Has to be filled before the sequence is built, which reads the first entry directly and
    // loops over the rest.
    m_GiftMessages = {Copy(CopyConstants::CP_GIFT_PACK_LOBBY_INTRO_1),
                      Copy(CopyConstants::CP_GIFT_PACK_LOBBY_INTRO_2),
                      Copy(CopyConstants::CP_GIFT_PACK_LOBBY_INTRO_3)};
}

void ViewGiftPackLobbyIntroController::PlayInComplete() {
    BaseLottoUGUIController::PlayInComplete();
    // Tested after the base call, since that call may have led to disposal.
    if (!IsDisposed() && m_Content) BuildAndStart();
}

void ViewGiftPackLobbyIntroController::BuildAndStart() {
    auto& c = *m_Content;
    // These parts are used below without further tests, so they are checked before anything is
    // changed. The other parts are optional and tested where they are used.
    if (!c.CanvasGroup || !c.GiftMessage || !c.GiftBox || !c.GiftBoxLid1 || !c.GiftBoxLid2 ||
        !c.GiftCardPanel)
        return;

    // The preparation: money at the centre, the message small and low, sparkles at scale 0.
    const float layoutAlpha = c.CanvasGroup->alpha();
    // The layout's own alpha, remembered just above, is the target of the fade-in, so a layout
    // that is not fully opaque keeps its look.
    c.CanvasGroup->SetAlpha(0);
    std::vector<std::pair<Rect, float>> money;
    for (const auto& rect : {c.BillsLeft, c.BillsRight, c.CoinsLeft, c.CoinsRight}) {
        if (!rect) continue;
        // The resting x must be saved before it is overwritten. Bills resting at -220 start at 0
        // and later slide back out to -220.
        money.emplace_back(rect, rect->anchoredPosition().x);
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    }
    c.GiftMessage->SetLocalScale(Engine::Vector3::zero());
    c.GiftMessage->SetAnchoredPosition({c.GiftMessage->anchoredPosition().x, MESSAGE_START_Y});
    if (c.GiftMessageTxt) c.GiftMessageTxt->SetText(m_GiftMessages[0]);
    const std::vector<Rect> sparkleLayers{c.BackgroundGlow, c.BackgroundSparkles, c.ForegroundSparkles};
    for (const auto& layer : sparkleLayers)
        if (layer) layer->SetLocalScale(Engine::Vector3::zero());

    // One endless twinkle per sparkle image, each at a period of its own.
    KillTwinkles();
    for (const auto& image : c.SparklesImages) {
        if (!image) continue;
        const float r = Engine::Random::Range(0.0f, TWINKLE_RANDOM_MAX);
        // The time of one fade, between 0.5 and 0.85 of the base duration. With a base of 1 s and
        // r = 0.4 it is (0.4 + 1) * 0.5 = 0.7 s, so a full dim and brighten takes 1.4 s. The
        // random part keeps the images from blinking in step.
        const float d = (r * m_SparklesLoopBaseDuration + m_SparklesLoopBaseDuration) * HALF;
        auto twinkle = Tweens::NewSequence();
        twinkle->Append(Fade(image, TWINKLE_ALPHA, d)->SetEase(Ease::InOutQuad));
        twinkle->Append(Fade(image, 1.0f, d)->SetEase(Ease::InOutQuad));
        // The endless loop is kept out of the main sequence, whose completion ends the intro.
        twinkle->SetLoops(-1);
        twinkle->SetId(TWEEN_ID);
        m_SparklesLoopSequences.push_back(twinkle);
        m_TwinklePeriods.push_back(d);
    }

    auto main = Tweens::NewSequence();
    // The running clock of the sequence. It is advanced by hand, because Insert takes an absolute
    // time and does not move it.
    float at = 0;
    main->Insert(at, Fade(c.CanvasGroup, layoutAlpha, m_AnimDelay));
    at += m_AnimDelay;

    main->Insert(at, ShakePosition(c.GiftBoxLid1, m_LidShakeDuration, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                   SHAKE_RANDOMNESS, false, false)
                         ->SetEase(Ease::InCubic));
    main->Insert(at, ShakeRotation(c.GiftBoxLid1, m_LidShakeDuration, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                   SHAKE_RANDOMNESS, false)
                         ->SetEase(Ease::InCubic));
    at += m_LidShakeDuration;

    // The box opens while the money slides out.
    const float opened = at;
    // Both lids rise by the same amount with the same ease, so the second has covered the same
    // distance as the first when they are swapped.
    main->Insert(at, MoveAnchoredY(c.GiftBoxLid1, Y(c.GiftBoxLid1) + LID_LIFT, m_BoxOpenDuration)
                         ->SetEase(Ease::OutCubic));
    main->Insert(at, MoveAnchoredY(c.GiftBoxLid2, Y(c.GiftBoxLid2) + LID_LIFT, m_BoxOpenDuration)
                         ->SetEase(Ease::OutCubic));
    main->Insert(
        at, MoveAnchoredY(c.GiftBox, Y(c.GiftBox) - BOX_DROP, m_BoxOpenDuration)->SetEase(Ease::OutQuad));
    auto closedLid = c.GiftBoxLid1->sceneObject();
    auto openLid = c.GiftBoxLid2->sceneObject();
    // The lambda holds its own copies of the two objects. It runs long after this method has
    // returned, when the local reference to the content no longer exists.
    main->InsertCallback(at + LID_SWAP_AT, [closedLid, openLid] {
        closedLid->SetActive(false);
        openLid->SetActive(true);
    });
    for (const auto& [rect, x] : money)
        main->Insert(at, MoveAnchoredX(rect, x, m_MoneyRevealDuration)->SetEase(Ease::OutQuad));

    const float messagesEnd = InsertMessages(main, opened + MESSAGES_AFTER_OPEN);

    const float sparklesAt = opened + SPARKLES_AFTER_OPEN;
    if (auto burst = c.SparklesBurst) main->InsertCallback(sparklesAt, [burst] { burst->Play(); });
    for (const auto& layer : sparkleLayers)
        if (layer)
            main->Insert(sparklesAt, Scale(layer, 1.0f, m_SparklesRevealDuration)->SetEase(Ease::OutQuad));

    InsertCardOpening(main, messagesEnd);
    // Repeats the timing of InsertCardOpening up to the end of the right half's swing. A change to
    // the steps there has to be made here too, or the fade-out starts at the wrong moment.
    const float cardEnd = messagesEnd + m_CardRevealDuration / 2 + RIBBONS_AFTER_RISE + m_RibbonOpenDuration +
                          m_CardOpenDuration * 3 / 4 + m_CardOpenDuration;
    main->Insert(cardEnd - FADE_OUT_LEAD,
                 Fade(c.CanvasGroup, 0.0f, FADE_OUT_SECONDS)->SetEase(Ease::InOutQuad));

    // The same value is the delay and the length of the fade-in. With 0.5 s the lid starts to
    // shake 1 s after the start.
    main->SetDelay(m_AnimDelay);
    main->SetId(TWEEN_ID);
    // The member is reset before ClearSelf, so a disposal that follows does not kill the sequence
    // that is just completing.
    main->OnComplete(Engine::Bound(this, [this] {
        m_MainSequence.reset();
        ClearSelf();
    }));
    m_MainSequence = main;
}

// Inserts the messages one after another and returns the end of the last. With a first reveal of
// 0.4 s, later reveals of 0.2 s, 1 s on screen and 0.3 s to disappear, the first takes 1.7 s and
// each other 1.51 s. Three messages thus end 4.72 s after the given time.
float ViewGiftPackLobbyIntroController::InsertMessages(const std::shared_ptr<Sequence>& sequence, float at) {
    auto& c = *m_Content;
    const auto message = c.GiftMessage;
    const auto label = c.GiftMessageTxt;
    const float halfReveal = m_GiftFirstMessageRevealDuration / 2;
    if (label) {
        const std::string first = m_GiftMessages[0];
        sequence->InsertCallback(at, [label, first] { label->SetText(first); });
    }
    // The first message overshoots: it rises to 50 at three quarters of its size, then settles at
    // 0 while growing to full size.
    sequence->Insert(at, MoveAnchoredY(message, MESSAGE_POP_Y, halfReveal)->SetEase(Ease::OutQuad));
    sequence->Insert(at, Scale(message, 0.75f, halfReveal)->SetEase(Ease::OutQuad));
    at += halfReveal;
    sequence->Insert(at, MoveAnchoredY(message, 0.0f, halfReveal)->SetEase(Ease::InQuad));
    sequence->Insert(at, Scale(message, 1.0f, halfReveal)->SetEase(Ease::InQuad));
    at += halfReveal + m_GiftMessageOnScreenDuration;
    sequence->Insert(at, Scale(message, 2.0f, m_GiftMessageDisappearDuration)->SetEase(Ease::OutQuad));
    if (label)
        sequence->Insert(at, Fade(label, 0.0f, m_GiftMessageDisappearDuration)->SetEase(Ease::OutQuad));
    at += m_GiftMessageDisappearDuration;

    const float halfPop = m_GiftOtherMessagesRevealDuration / 2;
    for (size_t i = 1; i < m_GiftMessages.size(); ++i) {
        // The previous message ended at scale 2, so it is shrunk to 0 almost at once and the new
        // text can pop up from nothing.
        sequence->Insert(at, Scale(message, 0.0f, MESSAGE_HIDE_SECONDS));
        at += MESSAGE_HIDE_SECONDS;
        if (label) {
            const std::string text = m_GiftMessages[i];
            // The last fade left the label at alpha 0; without this reset the next text would stay
            // invisible. The change happens at scale 0, where it is not seen.
            sequence->InsertCallback(at, [label, text] {
                auto color = label->color();
                color.a = 1;
                label->SetColor(color);
                label->SetText(text);
            });
        }
        sequence->Insert(at, Scale(message, 1.1f, halfPop)->SetEase(Ease::InQuad));
        at += halfPop;
        sequence->Insert(at, Scale(message, 1.0f, halfPop)->SetEase(Ease::OutQuad));
        at += halfPop + m_GiftMessageOnScreenDuration;
        sequence->Insert(at, Scale(message, 2.0f, m_GiftMessageDisappearDuration)->SetEase(Ease::OutQuad));
        if (label)
            sequence->Insert(at, Fade(label, 0.0f, m_GiftMessageDisappearDuration)->SetEase(Ease::OutQuad));
        at += m_GiftMessageDisappearDuration;
    }
    return at;
}

// Times build on each other. With at = 10, a reveal of 1 s, ribbons of 0.5 s and an opening of 2
// s, the card peaks at 10.5, the ribbons start at 10.8, the left half at 11.3 and the right at
// 12.8, ending at 14.8.
void ViewGiftPackLobbyIntroController::InsertCardOpening(const std::shared_ptr<Sequence>& sequence,
                                                         float at) {
    auto& c = *m_Content;
    const auto panel = c.GiftCardPanel;
    const float half = m_CardRevealDuration / 2;
    if (auto burst = c.SparklesBurst) sequence->InsertCallback(at, [burst] { burst->Play(); });
    sequence->Insert(at, MoveAnchoredY(panel, 300.0f, half)->SetEase(Ease::OutQuad));
    sequence->Insert(at, Scale(panel, 0.5f, half)->SetEase(Ease::OutQuad));
    const float rise = at + half;
    // The last sibling is drawn on top, so the card goes up at its old depth and comes down in
    // front of its siblings.
    sequence->InsertCallback(rise, [panel] { panel->SetAsLastSibling(); });
    sequence->Insert(rise, MoveAnchoredY(panel, 100.0f, half)->SetEase(Ease::InQuad));
    sequence->Insert(rise, Scale(panel, 1.2f, half)->SetEase(Ease::InOutQuad));
    sequence->Insert(rise, RotateLocal(panel, {0, 0, 0}, half)->SetEase(Ease::InOutQuad));
    if (c.GiftCardLogo)
        sequence->Insert(rise, Fade(c.GiftCardLogo, 0.0f, m_LogoFadeDuration)->SetEase(Ease::InQuad));
    if (const auto ornament = c.GiftCardOrnament) {
        const float from = rise + ORNAMENT_AFTER_RISE;
        sequence->Insert(
            from,
            MoveAnchoredY(ornament, Y(ornament) + 100.0f, m_OrnamentHideDuration)->SetEase(Ease::InQuad));
        sequence->Insert(from,
                         RotateLocal(ornament, {0, 0, 45}, m_OrnamentHideDuration)->SetEase(Ease::InQuad));
        // The fade starts 0.1 s after the ornament begins to move and lasts as long, so it also
        // ends 0.1 s later.
        if (auto image = ornament->sceneObject()->GetComponent<Engine::UI::Image>())
            sequence->Insert(rise + ORNAMENT_FADE_AFTER_RISE,
                             Fade(image, 0.0f, m_OrnamentHideDuration)->SetEase(Ease::InQuad));
    }
    const float ribbons = rise + RIBBONS_AFTER_RISE;
    // The sign mirrors the two ribbons: the top one moves up 20 and turns 10 degrees, the bottom
    // one moves down 20 and turns -10.
    const std::pair<Rect, float> sides[] = {{c.GiftCardRibbonTop, 1.0f}, {c.GiftCardRibbonBottom, -1.0f}};
    for (const auto& [ribbon, side] : sides) {
        if (!ribbon) continue;
        sequence->Insert(ribbons, ScaleY(ribbon, 0.0f, m_RibbonOpenDuration)->SetEase(Ease::InQuad));
        sequence->Insert(ribbons,
                         RotateLocal(ribbon, {0, 0, 10 * side}, m_RibbonOpenDuration)->SetEase(Ease::InQuad));
        sequence->Insert(
            ribbons,
            MoveAnchoredY(ribbon, Y(ribbon) + 20 * side, m_RibbonOpenDuration)->SetEase(Ease::InQuad));
    }
    // The halves swing open: the left three quarters of the way, the right, then the left's last quarter.
    const float open = ribbons + m_RibbonOpenDuration;
    // With an opening of 2 s the left half turns to 90 degrees in 1.5 s and to 120 in the
    // remaining 0.5 s. The right half starts together with that second part and takes the full 2 s
    // to reach -120.
    const float leftFirst = m_CardOpenDuration * 3 / 4;
    if (c.GiftCardLeft) sequence->Insert(open, RotateLocal(c.GiftCardLeft, {0, 90, 0}, leftFirst));
    if (c.GiftCardRight)
        sequence->Insert(open + leftFirst, RotateLocal(c.GiftCardRight, {0, -120, 0}, m_CardOpenDuration));
    if (c.GiftCardLeft)
        sequence->Insert(open + leftFirst,
                         RotateLocal(c.GiftCardLeft, {0, 120, 0}, m_CardOpenDuration - leftFirst));
}

// Counts the loops still active; after KillTwinkles the list is empty and the result is 0.
size_t ViewGiftPackLobbyIntroController::RunningTwinkles() const {
    size_t running = 0;
    for (const auto& twinkle : m_SparklesLoopSequences)
        if (twinkle && twinkle->IsActive()) ++running;
    return running;
}

// Endless loops do not complete by themselves, so this is what ends them. The list is emptied,
// which makes a repeated call harmless and lets BuildAndStart begin with a fresh set.
void ViewGiftPackLobbyIntroController::KillTwinkles() {
    for (const auto& twinkle : m_SparklesLoopSequences)
        if (twinkle) twinkle->Kill();
    m_SparklesLoopSequences.clear();
}

// Completes directly, with no closing animation of its own.
void ViewGiftPackLobbyIntroController::PlayOut() {
    PlayOutComplete();
    KillTwinkles();
}

void ViewGiftPackLobbyIntroController::DisposeSelf() {
    KillTwinkles();
    // Already null after a normal end, because the completion callback resets it. Otherwise the
    // sequence is stopped before the content it animates is released.
    if (auto main = std::exchange(m_MainSequence, nullptr)) main->Kill();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
